// A scene that uses the whole platform at once, about as heavily as a busy airport does: lit and shadowed scenery,
// figures crossing a hall, vehicles on a spline, and a page of interface.
#pragma once

#include "platform/scene/SceneObject.h"

namespace Nimbo {

class Camera;

struct Showcase
{
    Camera& camera;
    SceneObject& bus;
    std::vector<SceneObject*> figures;
};

// `root` must be active.
Showcase BuildShowcase(SceneObject& root, int figureCount);

} // namespace Nimbo
