/*
 * Loads an empty scene, drives clock and runtime together frame by frame, and replaces the scene
 * at the end.
 */
#include "tests/support/RuntimeTest.h"

#include <cmath>

namespace Nimbo {

RuntimeTest::RuntimeTest()
{
    runtime.scenes().Register("Test", [](Scene&) {});
    runtime.scenes().LoadAsync("Test", LoadMode::Single);
    // Loading completes within a frame; a length of 0 keeps the clock still.
    Step(1, 0);
}

void RuntimeTest::TearDown()
{
    runtime.scenes().LoadAsync("Test", LoadMode::Single);
    Step(1, 0);
    log.ExpectNoFailures();
}

SceneObject& RuntimeTest::AddObject(std::string name)
{
    return runtime.scenes().active().AddObject(std::move(name));
}

SceneObject& RuntimeTest::AddInactiveObject(std::string name)
{
    SceneObject& object = AddObject(std::move(name));
    object.SetActive(false);
    return object;
}

void RuntimeTest::Step(int frames, float deltaTime)
{
    for (int i = 0; i < frames; ++i)
    {
        // Before the step, so that the frame sees its own time.
        clock.Advance(TimeSpan::FromSeconds(deltaTime));
        runtime.Step(deltaTime);
    }
}

void RuntimeTest::RunFor(TimeSpan span)
{
    // Rounds, as 1/60 is inexact in a float: 2 s must give 120 frames, not 119.
    Step(static_cast<int>(std::lround(span.totalSeconds() / kFrame)));
}

bool RuntimeTest::RunUntil(const std::function<bool()>& condition, TimeSpan limit)
{
    // Checked before each frame and once after the last: 1 s allows 60 frames and 61 checks.
    for (auto frames = std::lround(limit.totalSeconds() / kFrame); !condition(); --frames)
    {
        if (frames <= 0)
            return false;
        Step();
    }
    return true;
}

} // namespace Nimbo
