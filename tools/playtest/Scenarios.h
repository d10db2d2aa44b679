// What the scripted player can do. A scenario throws when the game lets it down.
#pragma once

namespace Nimbo::Content {

class Playtest;

// Leaves a fully bought and automated airport to itself.
void PlayIdle(Playtest& test);

} // namespace Nimbo::Content
