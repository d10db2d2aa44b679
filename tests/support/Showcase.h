// A scene that uses the whole platform at once, about as heavily as a busy airport does: lit and shadowed scenery,
// figures crossing a hall, vehicles on a spline, and a page of interface.
#pragma once

#include "platform/scene/SceneObject.h"

namespace Nimbo {

class Button;
class Camera;
class ScrollView;

struct Showcase
{
    Camera& camera;
    SceneObject& bus;
    std::vector<SceneObject*> figures;
    ScrollView& list;
    // One for each row of the list.
    std::vector<Button*> buttons;
};

// `root` must be active.
Showcase BuildShowcase(SceneObject& root);

} // namespace Nimbo
