/*
 * Gives tests an input module, a camera, a display size and touches. Resize and Finger step a
 * frame, since the widgets see the change only then.
 */
#include "tests/support/CanvasTest.h"

namespace Nimbo {

CanvasTest::CanvasTest()
{
    AddObject("Input").Add<StandardInputModule>();
}

Camera& CanvasTest::AddCamera()
{
    auto& camera = AddObject("Camera").Add<Camera>();
    camera.transform().SetPosition({0, 0, -50});
    return camera;
}

void CanvasTest::Resize(int width, int height)
{
    Runtime::Service<Screen>().SetDisplay({.size = {width, height}});
    Step();
}

void CanvasTest::Finger(int id, TouchPhase phase, Vec2 position, float pressure)
{
    Runtime::Service<Input>().QueueTouch(id, phase, position, pressure);
    Step();
}

} // namespace Nimbo
