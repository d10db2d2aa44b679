// The picture that the game starts with: the logo, an aircraft over drifting clouds, and a tip.
#pragma once

namespace Nimbo {
class Scene;
class SceneObject;
} // namespace Nimbo

namespace Nimbo::Content {

struct LoadingScreen
{
    SceneObject& canvas;
    // What a window would cover.
    SceneObject& foreground;
};

LoadingScreen AddLoadingScreen(Scene& scene);

} // namespace Nimbo::Content
