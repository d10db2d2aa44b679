// What greets a returning player in an airport, the settings, and the game's two requests.
#pragma once

namespace Nimbo::Content {

struct AirportCore;
struct Interface;
struct ProgressionParts;

void AddWelcome(const AirportCore& core, const ProgressionParts& progression, const Interface& interface);

} // namespace Nimbo::Content
