// The running game's frame clock and real clock. Its wall clock is DateTime::Now().
#pragma once

#include <cstdint>

namespace Nimbo::Time {

// The length of this frame in seconds; 0 before the first.
float deltaTime();
// The sum of all frames' lengths. Stands still while the application is paused.
double frameTime();
std::int64_t frameCount();
// Seconds since the application started.
double realTime();

} // namespace Nimbo::Time
