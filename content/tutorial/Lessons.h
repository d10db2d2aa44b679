// What the tutorial teaches, in order.
#pragma once

#include "content/tutorial/Directions.h"

namespace Nimbo::Content {

struct AirportParts;
struct ProgressionParts;

// One scene of the tutorial. It asks the game how things stand instead of listening for a tap, so it is passed over
// when the player has done it early, and is the same after a restart.
struct Lesson
{
    std::string name;
    std::function<bool()> isDone;
    std::function<Hint()> hint;
    // Optional. Again after a restart.
    std::function<void()> begin;
};

// Everything here belongs to the airport's scene.
struct Classroom
{
    const AirportCore& core;
    const AirportParts& airport;
    const ProgressionParts& progression;
    const Chores& chores;
    const Directions& directions;
    Guide& guide;
};

// The act in which the first aircraft is handled.
inline constexpr int kAircraftAct = 2;

// The acts before this one are the basics, through which the player is led by the hand. This one waits in the
// background until they can afford it.
inline constexpr int kGrowthAct = 5;

// The lessons of each act. They refer to `room`.
std::vector<std::vector<Lesson>> PlanLessons(const Classroom& room);

} // namespace Nimbo::Content
