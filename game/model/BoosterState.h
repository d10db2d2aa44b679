// The saved records of boosters and technologies, each filed under its booster's name.
#pragma once

#include "game/model/AttributeState.h"
#include "platform/base/DateTime.h"

#include <string>

namespace Nimbo {

struct BoosterState
{
    BoosterState() = default;
    BoosterState(const BoosterState&) = default;
    BoosterState& operator=(const BoosterState&) = default;
    virtual ~BoosterState() = default;

    // An empty state is not restored.
    virtual bool isEmpty() const { return false; }

    std::string name;
};

struct AttributeBoosterState : BoosterState, ScalableAttributeState
{
    bool isEmpty() const override { return level == 0; }
};

struct TimedBoosterState : BoosterState
{
    bool isEmpty() const override { return timeEnd == DateTime(); }

    DateTime timeEnd;
};

struct TechnologyState : AttributeBoosterState
{
    bool isEmpty() const override { return level == 0 && researchStartedTime == DateTime(); }

    DateTime researchStartedTime;
};

} // namespace Nimbo
