/*
 * Matches boosters to saved records by name and copies state both ways: from record to booster on
 * restore, from booster to record on each change. Restoring and saving only log a warning when a
 * name has no record, so Init has to fill the gaps first.
 */
#include "game/model/BoostersData.h"

#include "game/progression/Booster.h"
#include "platform/base/Log.h"

namespace Nimbo {
namespace {

// Null when no record has the name. The pointer leads into the vector itself, so it must not be
// kept while records are added or removed.
auto* FindState(auto& states, const Booster& booster)
{
    const auto found = std::ranges::find(states, booster.name(), &BoosterState::name);
    return found != states.end() ? &*found : nullptr;
}

} // namespace

template <class State>
void AbsBoostersData<State>::Init()
{
    for (const Booster* booster : _boosters)
    {
        if (FindState(states, *booster) == nullptr)
            states.emplace_back().name = booster->name();
    }
}

template <class State>
void AbsBoostersData<State>::RestoreState()
{
    for (Booster* booster : _boosters)
    {
        State* state = FindState(states, *booster);
        if (state == nullptr)
            Log::Warning("No booster state found to apply with name {0}", booster->name());
        else if (!state->isEmpty())
        {
            booster->Restore(*state);
            // What a damaged save held beyond the booster's range is not saved again.
            booster->Persist(*state);
        }
    }
}

template <class State>
void AbsBoostersData<State>::OnBoosterStateChanged(const Booster& booster)
{
    State* state = FindState(states, booster);
    if (state == nullptr)
    {
        Log::Warning("No booster state found to persist with name {0}", booster.name());
        return;
    }
    booster.Persist(*state);
    onChanged.Raise();
}

// The method bodies are in this source file, so another kind of state needs its own line here to
// link.
template class AbsBoostersData<AttributeBoosterState>;
template class AbsBoostersData<TimedBoosterState>;
template class AbsBoostersData<TechnologyState>;

} // namespace Nimbo
