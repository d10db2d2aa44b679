// Proofreads whatever is on the screen now.
#pragma once

#include <string>
#include <vector>

namespace Nimbo::Content {

// One line for each raw term, stray tag or placeholder, text that spills out of its place or has shrunk too far, and
// button too small for a finger.
std::vector<std::string> FindBlemishes();

} // namespace Nimbo::Content
