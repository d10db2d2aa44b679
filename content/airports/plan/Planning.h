// The steps of `AirportPlan::From`, and the measures that they share.
#pragma once

#include "content/airports/plan/AirportPlan.h"

namespace Nimbo::Content {

// How far east of a stand's centre line passengers leave the pier, and where arrivals come in beside them.
constexpr float kBoardingDoorOffset = 10;
constexpr float kArrivalsDoorOffset = 12.4f;

inline float StandX(const AirportLayout& layout, int gate)
{
    return layout.firstStandOffset + static_cast<float>(gate) * layout.standSpacing;
}

// The X of one of a row of places about zero. The first is in the middle, so that a half-bought row looks balanced.
float CentreOutX(int index, int count, float pitch);

TerminalPlan PlanTerminal(const AirportLayout& layout);
AirsidePlan PlanAirside(const AirportLayout& layout, const TerminalPlan& terminal);
ForecourtPlan PlanForecourt(const AirportLayout& layout, const TerminalPlan& terminal);

} // namespace Nimbo::Content
