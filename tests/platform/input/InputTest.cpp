/*
 * Queues input events and polls the resulting state after each Step(), which counts as one frame.
 * Events queued together may be spread over several steps, because one that would hide an earlier
 * event waits for a later step. The order of queueing and the number of steps before a check
 * therefore decide what is seen.
 */
#include "platform/input/Input.h"

#include "tests/support/RuntimeTest.h"

namespace Nimbo {
namespace {

class InputTest : public RuntimeTest
{
protected:
    Input& input = Runtime::Service<Input>();
};

TEST_F(InputTest, AClickQuickerThanAFrameIsSeenAsAPressAndThenAReleaseWhereItHappened)
{
    input.QueueMouseMove({10, 20});
    input.QueueMouseButton(MouseButton::Left, true);
    input.QueueMouseButton(MouseButton::Left, false);
    // Queued behind the release, this move must wait for the third step, or the click would be
    // reported at (300, 300).
    input.QueueMouseMove({300, 300});

    Step();
    EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Left));
    EXPECT_TRUE(input.GetMouseButton(MouseButton::Left));
    Step();
    EXPECT_TRUE(input.GetMouseButtonUp(MouseButton::Left));
    EXPECT_EQ(input.mousePosition(), Vec2(10, 20));
    Step();
    EXPECT_FALSE(input.GetMouseButtonUp(MouseButton::Left));
    EXPECT_EQ(input.mousePosition(), Vec2(300, 300));
}

TEST_F(InputTest, TheWheelAndAHeldKeyCountForOneFrame)
{
    input.QueueScroll({0, 1});
    input.QueueScroll({0, 2});
    input.QueueKey(Key::Escape, true);
    Step();
    EXPECT_FLOAT_EQ(input.mouseWheelAxis(), 0.3f);
    EXPECT_TRUE(input.GetKeyDown(Key::Escape));

    // Pressing a key that is already down must not count as a new press.
    input.QueueKey(Key::Escape, true);
    Step();
    EXPECT_EQ(input.mouseWheelAxis(), 0);
    EXPECT_FALSE(input.GetKeyDown(Key::Escape));
}

TEST_F(InputTest, EachFingerGoesThroughItsOwnPhases)
{
    using enum TouchPhase;
    const auto nextPhases = [this] {
        Step();
        std::vector<TouchPhase> phases;
        std::ranges::transform(input.touches(), std::back_inserter(phases), &Touch::phase);
        return phases;
    };
    input.QueueTouch(0, Began, {0, 0});
    input.QueueTouch(1, Began, {50, 50});
    input.QueueTouch(1, Moved, {52, 50});
    input.QueueTouch(1, Moved, {55, 51});
    EXPECT_THAT(nextPhases(), testing::ElementsAre(Began, Began));
    EXPECT_THAT(nextPhases(), testing::ElementsAre(Stationary, Moved));
    // Both moves are merged into one step and measured from where the finger began: (55, 51) less
    // (50, 50).
    EXPECT_EQ(input.FindTouch(1)->deltaPosition, Vec2(5, 1));

    input.QueueTouch(0, Ended, {0, 0});
    // The same finger lands again at once, so its end has to be shown for a step before the new
    // touch begins.
    input.QueueTouch(0, Began, {9, 9});
    EXPECT_THAT(nextPhases(), testing::ElementsAre(Ended, Stationary));
    EXPECT_THAT(nextPhases(), testing::ElementsAre(Stationary, Began));
}

} // namespace
} // namespace Nimbo
