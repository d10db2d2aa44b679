// The game's scenes: the loading screen, and one for each airport.
#pragma once

namespace Nimbo {
class Scene;
}

namespace Nimbo::Content {

struct GameAssets;

void BuildLoadingScene(Scene& scene, GameAssets& assets);
void BuildAirportScene(Scene& scene, GameAssets& assets, int airportIndex);

} // namespace Nimbo::Content
