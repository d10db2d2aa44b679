/*
 * Sends taps, holds and drags to things in the scene and to buttons on a canvas, and compares what
 * their listeners heard. Things append their names to one shared story, so its text shows who was
 * clicked, in what order and how often. Told hands the story over and empties it, which lets a
 * test check one stage at a time. The button tests count clicks or watch the scale instead.
 */
#include "platform/render/Collider.h"
#include "tests/support/CanvasTest.h"
#include "ui/framework/ButtonTransition.h"
#include "ui/framework/ClickableComponent.h"
#include "ui/framework/InputModule.h"

namespace Nimbo::UI {
namespace {

using enum TouchPhase;
using Mode = GameObjectClickHandler::Mode;

// The ground is a wall at z = 10, across the camera's view.
class ClickTest : public CanvasTest
{
protected:
    ClickTest()
    {
        AddObject().Add<InputModule>();
        // Centred at 10.5 and 1 thick, which puts the near face at 10.
        AddObject("Ground").Add<BoxCollider>(Vec3(0, 0, 10.5f), Vec3(500, 500, 1));
    }

    GameObjectClickHandler& AddThing(const std::string& name, const Vec3& position, Mode mode = Mode::Default)
    {
        SceneObject& thing = AddObject(name);
        thing.transform().SetPosition(position);
        // A NoCollider thing gets no box and has to be found without one.
        if (mode == Mode::Default)
            thing.Add<BoxCollider>(Vec3(0), Vec3(4));
        auto& handler = thing.Add<GameObjectClickHandler>(mode, 1.0f);
        handler.onClick.Bind(*this, [this, name] { story += name + " "; });
        handler.onLongClick.Bind(*this, [this, name] { story += "long-" + name + " "; });
        return handler;
    }

    void Touch(int id, Vec2 position, TouchPhase end = Ended)
    {
        Finger(id, Began, position);
        Finger(id, end, position);
    }

    std::string Told() { return std::exchange(story, ""); }

    Camera& camera = AddCamera();
    std::string story;
    const Vec2 middle{270, 480};
    const Vec2 above{270, 720}; // Over (0, 5).
};

TEST_F(ClickTest, ATapClicksButADragAHoldOrACancelledTouchDoesNot)
{
    AddThing("desk", Vec3(0));
    host.Tap(middle);
    Touch(0, middle);
    EXPECT_EQ(Told(), "desk desk ");

    // Four ways to spoil a tap: dragging, cancelling, lifting 40 pixels away, and leaving and
    // coming back. The last finger then rests on the desk for a second, which shows that a touch
    // that has strayed earns no long click either.
    host.Drag(middle, middle + Vec2(40, 0));
    Touch(0, middle, Canceled);
    Finger(0, Began, middle);
    Finger(0, Ended, middle + Vec2(40, 0));
    Finger(0, Began, middle);
    Finger(0, Moved, middle + Vec2(40, 0));
    Finger(0, Moved, middle);
    RunFor(1s);
    Finger(0, Ended, middle);
    EXPECT_EQ(Told(), "");

    host.Press(middle);
    // Half a second is too early for the long click and 0.7 s is enough. The release must not add
    // a plain click to it.
    RunFor(500ms);
    EXPECT_TRUE(ClickableComponent::isDetectingLongClick());
    EXPECT_EQ(Told(), "");
    RunFor(200ms);
    host.Release();
    EXPECT_EQ(Told(), "long-desk ");

    Finger(0, Began, middle);
    RunFor(250ms);
    Finger(0, Moved, middle + Vec2(1, 0), 3);
    // Read before the finger lifts, so this long click cannot have waited for the release.
    EXPECT_EQ(Told(), "long-desk ");
}

TEST_F(ClickTest, OnlyTheFirstFingerCountsUntilItsObjectIsGone)
{
    GameObjectClickHandler& desk = AddThing("desk", Vec3(0));
    AddThing("bus", {0, 5, 0});
    Finger(0, Began, middle);
    Touch(1, above);
    Finger(0, Ended, middle);
    EXPECT_EQ(Told(), "desk ");

    Finger(0, Began, middle);
    // The desk goes while finger 0 still holds it. Lifting that finger then tells nothing, and
    // finger 1, ignored a moment ago, reaches the bus.
    desk.object().Destroy();
    Step();
    Finger(0, Ended, middle);
    Touch(1, above);
    EXPECT_EQ(Told(), "bus ");
}

TEST_F(ClickTest, WhatCannotTakeATapPassesItToItsParent)
{
    GameObjectClickHandler& hall = AddThing("hall", {50, 0, 0});
    GameObjectClickHandler& desk = AddThing("desk", Vec3(0));
    // The hall stands 50 units aside, and Keep::World leaves the desk under the finger. The hall
    // can therefore hear of the tap only as the desk's parent.
    desk.object().SetParent(&hall.object(), Keep::World);
    desk.SetInteractable(false);
    Touch(0, middle);
    EXPECT_EQ(Told(), "hall ");
}

TEST_F(ClickTest, AnObjectWithoutAColliderTakesTheTapFromWhatLiesBehindIt)
{
    AddThing("desk", Vec3(0));
    GameObjectClickHandler& bag = AddThing("bag", {0, 0, -5}, Mode::NoCollider);
    Touch(0, middle);
    host.Tap(middle);
    Touch(0, middle, Canceled);
    RunFor(1s);
    EXPECT_EQ(Told(), "bag bag ");

    // From 5 in front of the desk to 5 behind it: the nearer of the two takes the tap, with or
    // without a collider.
    bag.transform().SetPosition({0, 0, 5});
    Touch(0, middle);
    EXPECT_EQ(Told(), "desk ");

    // On the ground at the edge of a wide view, and then under the interface.
    camera.SetOrthographicSize(48);
    // The view is 48 units high from its middle to its top, which is 480 pixels. A tap at y = 930
    // is 450 pixels above the middle, and 450 * 48 / 480 = 45.
    bag.transform().SetPosition({0, 45, 10});
    host.Tap({270, 930});
    EXPECT_EQ(Told(), "bag ");
    EXPECT_FALSE(InputModule::HasUIInput(kMousePointerId));
    AddBox(root, "Bar", Anchoring::Top(200), {});
    host.Tap({270, 930});
    EXPECT_EQ(Told(), "");
    EXPECT_TRUE(InputModule::HasUIInput(kMousePointerId));
}

TEST_F(ClickTest, AHeldButtonRepeatsFasterUntilItIsLeftOrMayNotBeUsed)
{
    Button& button = AddButton(root, "Upgrade", Anchoring::Sized(200, 200), {});
    button.object().Add<ButtonAccelerator>();
    int clicks = 0;
    button.onClick.Bind(*this, [&] { ++clicks; });
    // Zeroes the count first, so a click that falls between two spans, such as while the finger
    // moves away, is left out.
    const auto clicksIn = [&](TimeSpan span) {
        clicks = 0;
        RunFor(span);
        return clicks;
    };

    Finger(0, Began, middle);
    EXPECT_EQ(clicksIn(550ms), 0);
    EXPECT_EQ(clicksIn(600ms), 3); // At 0.6, 0.85 and 1.05 s.
    RunFor(2s);
    // About 18 a second is one click every 0.055 s, against gaps of 0.25 and 0.2 s at the start.
    EXPECT_NEAR(clicksIn(1s), 18, 3);
    button.SetInteractable(false);
    EXPECT_EQ(clicksIn(1s), 0);
    button.SetInteractable(true);
    Finger(0, Moved, above);
    EXPECT_EQ(clicksIn(1s), 0);
}

TEST_F(ClickTest, AButtonGivesWayBouncesBackAndGoesOnPulsing)
{
    Button& button = AddButton(root, "Claim", Anchoring::Sized(200, 200), {});
    auto& transition = button.object().Add<ButtonTransition>();
    const auto scale = [&] { return button.transform().localScale().x; };
    const auto reaches = [&](float target) { return RunUntil([&] { return std::abs(scale() - target) < 1e-4f; }, 2s); };

    host.Press(middle);
    EXPECT_TRUE(reaches(0.8f));
    host.Release();
    // The operands run in order, so the scale must overshoot to 1.1 before it rests at 1. The next
    // line waits two seconds for a second rise, which may not come while the pulse is off.
    EXPECT_TRUE(reaches(1.1f) && reaches(1));
    EXPECT_FALSE(reaches(1.1f));

    transition.SetPulseEnabled(true);
    host.Tap(middle);
    EXPECT_TRUE(reaches(1.1f) && reaches(1) && reaches(1.1f));
    transition.SetPulseEnabled(false);
    button.SetInteractable(false);
    host.Press(middle);
    RunFor(1s);
    EXPECT_FLOAT_EQ(scale(), 1);
}

TEST_F(ClickTest, AThrowingListenerDoesNotLoseTheOtherFingersOrTheBackKey)
{
    InputModule::events().onInputStart.Add(*this, [&](int id) {
        story += std::to_string(id);
        if (id == 0)
            throw std::runtime_error("Broken listener");
    });
    InputModule::events().onBackPressed.Add(*this, [&] { story += "back"; });
    auto& input = Runtime::Service<Input>();
    // The key and the first touch wait for the frame that Finger runs, so all three inputs arrive
    // together. Finger 0 is written down before its listener throws, and the key is told last
    // although it was queued first.
    input.QueueKey(Key::Escape, true);
    input.QueueTouch(0, Began, middle);
    Finger(1, Began, above);
    EXPECT_EQ(Told(), "01back");
    EXPECT_EQ(log.Take(LogLevel::Exception).size(), 1U);
}

} // namespace
} // namespace Nimbo::UI
