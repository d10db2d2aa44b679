// What the scripted player can do. A scenario throws when the game lets it down.
#pragma once

namespace Nimbo::Content {

class Playtest;

// Leaves a fully bought and automated airport to itself.
void PlayIdle(Playtest& test);
// Plays from a new game to the last airport, and holds the time of each milestone against its target.
void PlayCareer(Playtest& test);
// A new player opens every page and window and uses every paying button, by pointer input alone.
void PlayTour(Playtest& test);
// Looks through the screens at the end of the game, when the numbers on them are largest.
void PlayLateTour(Playtest& test);
// Seeded random input of every kind. Fails on a crash, a logged error, a negative balance, a promise left unpaid or a
// window that cannot be closed.
void PlayMonkey(Playtest& test);
// A new player taps only where the tutorial points. Reports the second at which each lesson ended. At the human pace
// the player reads each new card before acting on it, and the run also reports how many of the first two aircraft left
// after their target time, which fails it unless none did.
void PlayTutorial(Playtest& test);
// Leaves the largest airport, fully bought and automated, to itself for a day, reloading its scene or restarting the
// program now and then. Fails on a stall, on anything lost, or when memory or the counts of objects, figures, bags or
// tasks grow after the first hour.
void PlaySoak(Playtest& test);
// Reports by how many percent each upgrade, booster and technology raises the income, and fails if one does not.
void PlayUpgrades(Playtest& test);

} // namespace Nimbo::Content
