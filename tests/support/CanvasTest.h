// A fixture with a screen of 540 by 960, a canvas of 1080 by 1920 units on it, and a hand to play it with.
#pragma once

#include "platform/host/HeadlessHost.h"
#include "platform/render/Camera.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Widgets.h"
#include "tests/support/RuntimeTest.h"

namespace Nimbo {

class CanvasTest : public RuntimeTest
{
protected:
    CanvasTest();

    static Vec2 CenterOf(const SceneObject& element) { return element.Get<RectTransform>()->ScreenRect().center(); }
    static Vec2 CenterOf(const Component& widget) { return CenterOf(widget.object()); }

    // Looks along +Z from 50 m before the origin; a metre is 48 pixels.
    Camera& AddCamera();
    void Resize(int width, int height);
    // Steps one frame.
    void Finger(int id, TouchPhase phase, Vec2 position, float pressure = 1);

    HeadlessHost host{runtime, clock};
    SceneObject& root = AddObject("Canvas");
    CanvasScaler& scaler = root.Add<CanvasScaler>();
    Canvas& canvas = root.Add<Canvas>();
};

} // namespace Nimbo
