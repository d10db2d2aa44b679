// The sky that the loading screen and the intro are painted on, and the endless motions of the things in it.
#pragma once

#include "platform/widgets/Widgets.h"

#include <functional>

namespace Nimbo::Content {

// A root object with a canvas that covers everything in an airport, and stops pointers once it has a box.
SceneObject& AddFullScreenCanvas(Scene& scene, std::string name, int sortingOrder);

// `pose` gets a progress from 0 to 1, over and over.
void Loop(SceneObject& object, float seconds, std::function<void(SceneObject&, float)> pose);
// Clockwise, or with negative seconds the other way.
void Spin(SceneObject& object, float secondsPerTurn);

Image& AddCloud(SceneObject& parent, const Anchoring& anchoring, float alpha = 1);

// The picture that the game starts with: the logo, an aircraft over drifting clouds, and a tip.
struct LoadingScreen
{
    SceneObject& canvas;
    // What a window would cover.
    SceneObject& foreground;
};

LoadingScreen AddLoadingScreen(Scene& scene);

// Shows the globe, dives into its clouds, and comes out of them over that scene.
void PlayIntro(Scene& current, const std::string& airportScene);

} // namespace Nimbo::Content
