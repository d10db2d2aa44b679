// Everything between the airport and the player: what can be tapped, what floats over it, and how it answers.
#pragma once

namespace Nimbo::Content {

struct AirportCore;
struct AirportParts;
struct Interface;

void WireWorld(const AirportCore& core, const AirportParts& airport, const Interface& interface);

} // namespace Nimbo::Content
