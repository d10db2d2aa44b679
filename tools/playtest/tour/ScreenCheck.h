// Proofreads whatever is on the screen now.
#pragma once

#include <string>
#include <vector>

namespace Nimbo::Content {

// One line for each raw term, stray tag or placeholder, count past its whole, text that spills out of its place, has
// shrunk too far, runs off the screen or lies over another text of its window, and button too small for a finger.
// Sizes are also weighed in pixels of this screen, and whatever floats over the airport must lie clear of the HUD and
// wholly on the screen.
std::vector<std::string> FindBlemishes();

} // namespace Nimbo::Content
