// Motions that an object makes by itself, from the moment it is enabled.
#pragma once

#include "platform/animation/Animation.h"

namespace Nimbo {

// Poses the object for a progress from 0 to 1.
using Motion = std::function<void(SceneObject& object, float progress)>;

Animation& PlayOnce(SceneObject& object, float seconds, Motion motion);
Animation& Loop(SceneObject& object, float seconds, Motion motion);
// About Z: clockwise on a canvas, or with negative seconds the other way.
void Spin(SceneObject& object, float secondsPerTurn);

// A sine with a period of 1.
float Wave(float turns);

} // namespace Nimbo
