// What the scripted player can do. A scenario throws when the game lets it down.
#pragma once

namespace Nimbo::Content {

class Playtest;

// Leaves a fully bought and automated airport to itself.
void PlayIdle(Playtest& test);
// Plays from a new game to the last airport, and holds the time of each milestone against its target.
void PlayCareer(Playtest& test);

} // namespace Nimbo::Content
