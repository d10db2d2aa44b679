/*
 * Checks when an invoker's delayed, repeating, conditional and coroutine calls fire, and when
 * their keys stop counting as armed. The tests let the runtime's clock run and then compare rings,
 * the seconds from the fixture's construction to each ring, with the expected moments.
 */
#include "game/core/MonoInvoker.h"

#include "platform/base/Time.h"
#include "tests/support/RuntimeTest.h"

namespace Nimbo {
namespace {

using testing::DoubleNear;
using testing::IsEmpty;
using testing::Pointwise;

class MonoInvokerTest : public RuntimeTest
{
public:
    void Ring() { rings.push_back(Time::frameTime() - start); }

    void RingTwice()
    {
        // A single call gives up its key before it runs, which is what lets RingTwice arm the same
        // key from inside itself.
        EXPECT_FALSE(invoker.IsInvoked({*this, &MonoInvokerTest::RingTwice}));
        Ring();
        if (rings.size() < 2)
            invoker.Invoke({*this, &MonoInvokerTest::RingTwice}, 1);
    }

    Task RingInASecond()
    {
        co_await Seconds(1);
        Ring();
    }

protected:
    // Made afresh each time, as callers do.
    Action ring() { return {*this, &MonoInvokerTest::Ring}; }
    void ExpectRingsAt(const std::vector<double>& seconds) { EXPECT_THAT(rings, Pointwise(DoubleNear(0.06), seconds)); }

    MonoInvoker& invoker = AddObject().Add<MonoInvoker>();
    double start = Time::frameTime();
    std::vector<double> rings;
};

TEST_F(MonoInvokerTest, ArmingAKeyAgainReplacesThePendingCall)
{
    invoker.Invoke(ring(), 2);
    RunFor(1s);
    invoker.Invoke(ring(), 5);
    RunFor(10s);
    // Armed again at 1 s for 5 s more, so 1 + 5 = 6; the ring due at 2 s is gone.
    ExpectRingsAt({6});
}

TEST_F(MonoInvokerTest, NoDelayCallsAtOnceAndLeavesThePendingCall)
{
    invoker.Invoke(ring(), 2);
    invoker.Invoke(ring(), 0);
    EXPECT_TRUE(invoker.IsInvoked(ring()));
    RunFor(3s);
    ExpectRingsAt({0, 2});
}

TEST_F(MonoInvokerTest, ACallCanArmItselfAgain)
{
    invoker.Invoke({*this, &MonoInvokerTest::RingTwice}, 1);
    RunFor(4s);
    ExpectRingsAt({1, 2});
}

TEST_F(MonoInvokerTest, OnlyAnUnscaledDelayCountsTheTimeSpentPaused)
{
    bool rangUnscaled = false;
    invoker.Invoke(ring(), 30);
    invoker.Invoke([&] { rangUnscaled = true; }, 30, true);
    clock.Advance(1min);
    // One frame after the minute's jump is enough for the unscaled 30 s, but not for the scaled
    // ones.
    Step();
    EXPECT_TRUE(rangUnscaled);
    EXPECT_THAT(rings, IsEmpty());
}

TEST_F(MonoInvokerTest, ARepeatingCallGoesOnUntilCancelled)
{
    invoker.InvokeRepeating(ring(), 1, 0.5f);
    RunFor(2200ms);
    EXPECT_TRUE(invoker.IsInvoked(ring()));
    invoker.CancelInvoke(ring());
    RunFor(2s);
    // Cancelled at 2.2 s, before the ring due at 2.5 s.
    ExpectRingsAt({1, 1.5, 2});
}

TEST_F(MonoInvokerTest, AConditionIsFirstTestedAfterOneWait)
{
    invoker.RunNextFrame(ring());
    EXPECT_THAT(rings, IsEmpty());
    Step();
    invoker.RunWhen(
        ring(), [this] { return Time::frameTime() - start > 1.3; }, 1);
    RunFor(4s);
    // The 0 is the next-frame ring. The condition is tested at 1 s, where 1 > 1.3 fails, and
    // passes at 2 s.
    ExpectRingsAt({0, 2});
}

TEST_F(MonoInvokerTest, ARoutineRestartsAndKeepsItsKeyAfterItEnds)
{
    const MonoInvoker::Routine routine(*this, &MonoInvokerTest::RingInASecond);
    invoker.Run(routine);
    RunFor(500ms);
    invoker.Run(routine);
    RunFor(3s);
    // The restart at 0.5 s drops the first run, so there is no ring at 1 s and the second run
    // rings at 0.5 + 1.
    ExpectRingsAt({1.5});
    EXPECT_TRUE(invoker.IsInvoked({*this, &MonoInvokerTest::RingInASecond}));
    invoker.CancelRun(routine);
    EXPECT_FALSE(invoker.IsInvoked(routine.key));
}

} // namespace
} // namespace Nimbo
