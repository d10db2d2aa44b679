// The rules that an airport's tuning must keep for the airport to run. Each fails on `json`, the place in the file from
// which the checked value was read.
#pragma once

#include "platform/base/Json.h"

namespace Nimbo {
class CountAttribute;
class ExposedAttribute;
class ScalableAttribute;
class TerminalSectionConfig;
class VehicleConfig;
} // namespace Nimbo

namespace Nimbo::Content {

// It starts at `fewest` or more, and each level opens one more of the children that the layout places.
void CheckCount(const CountAttribute& count, const Json& json, int fewest, std::size_t placed);

// A speed, a rate, a delay or a size. At zero, whoever waits for it would wait for ever.
void CheckPositive(const ExposedAttribute& attribute, const Json& json);
void CheckVehicle(const VehicleConfig& vehicle, const Json& json);
void CheckHall(const TerminalSectionConfig& section, const Json& json);

// The price list of a row of desks or vehicles, which is read from index 0.
void CheckStaffPrices(const ScalableAttribute& prices, const Json& json);

// A section only names the boosters that its page sells. One acts where the attribute lists it too.
void CheckBoosts(const Json& boosterName, const Json& attribute);

} // namespace Nimbo::Content
