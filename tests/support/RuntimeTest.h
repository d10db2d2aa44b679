// A fixture with an empty running game on a fake clock. An error or exception that the test does not take from the log
// fails it.
#pragma once

#include "platform/base/Clock.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Nimbo {

using namespace std::chrono_literals;

class RuntimeTest : public testing::Test, public Trackable
{
protected:
    static constexpr float kFrame = 1.0f / 60;

    RuntimeTest();
    // Ends the scenes here, while the members of a derived fixture that they may refer to still exist.
    void TearDown() override;

    // An active object in the loaded test scene: its components wake as they are added.
    SceneObject& AddObject(std::string name = "Object");
    // One to wire first and activate afterwards.
    SceneObject& AddInactiveObject(std::string name = "Object");

    void Step(int frames = 1, float deltaTime = kFrame);
    void RunFor(TimeSpan span);
    // Whether the condition came to hold within the time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, TimeSpan limit);

    LogCapture log;
    FakeClock clock;
    Runtime runtime{clock, {.lockstep = true}};
};

} // namespace Nimbo
