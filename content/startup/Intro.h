// What a new player sees before the first airport.
#pragma once

#include <string>

namespace Nimbo {
class Scene;
}

namespace Nimbo::Content {

// Shows the globe, dives into its clouds, and comes out of them over that scene.
void PlayIntro(Scene& current, const std::string& airportScene);

} // namespace Nimbo::Content
