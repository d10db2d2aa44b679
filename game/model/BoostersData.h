// The saved states of one family of boosters, kept up to date as the boosters change.
#pragma once

#include "game/model/BoosterState.h"
#include "platform/base/Event.h"

#include <vector>

namespace Nimbo {

class Booster;

template <class State>
class AbsBoostersData final : public Trackable
{
public:
    // Makes the booster one of the family. Its state is written whenever `changed` is raised.
    template <class... Args>
    void Track(Booster& booster, Event<Args...>& changed)
    {
        _boosters.push_back(&booster);
        changed.Add(*this, [this, &booster] { OnBoosterStateChanged(booster); });
        Init();
    }

    // Gives an empty state to every booster that has none.
    void Init();
    // Sets each booster from its state, unless that is empty.
    void RestoreState();
    void Reset() { states.clear(); }

    // At most one for each name. Those of boosters that the game no longer has stay.
    std::vector<State> states;
    Event<> onChanged;

private:
    void OnBoosterStateChanged(const Booster& booster);

    // Assets, which last as long as the game.
    std::vector<Booster*> _boosters;
};

using AttributeBoostersData = AbsBoostersData<AttributeBoosterState>;
using TimedBoostersData = AbsBoostersData<TimedBoosterState>;
using TechnologiesData = AbsBoostersData<TechnologyState>;

} // namespace Nimbo
