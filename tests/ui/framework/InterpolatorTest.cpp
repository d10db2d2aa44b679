/*
 * Runs tweens in frames of a quarter second and checks the exact values they write. Transform
 * takes its first step at once, so a tween of one second writes one value in the call itself and
 * three in the frames after it. CountTo collects the values in order, which exposes runs that
 * overlap or go on too long.
 */
#include "tests/support/RuntimeTest.h"
#include "ui/framework/Interpolators.h"
#include "ui/framework/Trackers.h"

namespace Nimbo::UI {
namespace {

using testing::ElementsAre;

class InterpolatorTest : public RuntimeTest
{
protected:
    static constexpr float kQuarter = 0.25f;

    // Gives the first step inside Transform a frame time of a quarter second. The expected values
    // below depend on it.
    InterpolatorTest() { Step(1, kQuarter); }

    ValueInterpolator::Steps CountTo(float end)
    {
        return {std::make_shared<ValueInterpolator::NumberInterpolation>(
            0, end, [this](float value) { values.push_back(value); })};
    }

    Component& owner = AddObject().Add<Component>();
    std::vector<float> values;
};

TEST_F(InterpolatorTest, ARestartedTweenRunsOnceAndEndsAFrameAfterItsLastStep)
{
    ValueInterpolator tween(AccelerateInterpolator(1), 1);
    int ends = 0;
    tween.onTransformationEnd().Add(*this, [&] { ++ends; });
    tween.Transform(owner, CountTo(160));
    tween.Transform(owner, CountTo(16));
    Step(3, kQuarter);
    // The interpolator squares the progress. The replaced run leaves 160 * 0.25 * 0.25 = 10, and
    // the new one writes 16 times 1/16, 4/16, 9/16 and 1.
    EXPECT_THAT(values, ElementsAre(10, 1, 4, 9, 16));
    EXPECT_EQ(ends, 0);
    Step(1, kQuarter);
    EXPECT_EQ(ends, 1);

    tween.Transform(owner, {});
    Step(9, kQuarter);
    EXPECT_EQ(ends, 1);
}

TEST_F(InterpolatorTest, ATweenRestartedByItsOwnStepGoesOnWithTheNewRunAlone)
{
    ValueInterpolator tween(AccelerateInterpolator(1), 1);
    int ends = 0;
    tween.onTransformationEnd().Add(*this, [&] { ++ends; });
    bool restarted = false;
    tween.onTransformationStep.Add(*this, [&](float progress) {
        // Progress is the plain share of time: 0.5 comes with the value 4, a quarter of 16. The
        // flag limits this to one restart, or the new run would restart itself halfway too.
        if (progress >= 0.5f && !std::exchange(restarted, true))
            tween.Transform(owner, CountTo(32));
    });
    tween.Transform(owner, CountTo(16));
    Step(6, kQuarter);
    EXPECT_THAT(values, ElementsAre(1, 4, 2, 8, 18, 32));
    EXPECT_EQ(ends, 1);
}

TEST_F(InterpolatorTest, StopLeavesTheValueAndFinishCompletesIt)
{
    TransformInterpolator tween(owner.transform(), DecelerateInterpolator(2), 0.5f);
    tween.Transform(owner, Vec3(16, 0, 0));
    tween.Stop();
    Step(4, kQuarter);
    // Half of the 0.5 s had passed at the stop, and 16 * (1 - 0.5^4) = 15.
    EXPECT_EQ(owner.transform().position().x, 15);

    tween.TransformScale(owner, Vec3(3));
    owner.transform().SetPosition(Vec3(7));
    // Completes the scaling alone; the position is not pulled to the 16 of the stopped run.
    tween.Finish();
    EXPECT_EQ(owner.transform().localScale(), Vec3(3));
    EXPECT_EQ(owner.transform().position(), Vec3(7));
}

TEST_F(InterpolatorTest, ATweenMayBeDestroyedByItsOwnStep)
{
    auto tween = std::make_unique<ValueInterpolator>(BounceInterpolator(), 1);
    tween->onTransformationStep.Add(*this, [&](float progress) {
        if (progress >= 0.5f)
            tween.reset();
    });
    tween->Transform(owner, CountTo(1));
    Step(4, kQuarter);
    // One value from Transform and one from the frame that destroyed the tween.
    EXPECT_EQ(values.size(), 2U);
}

TEST_F(InterpolatorTest, LookAtEndsBeyondTheTargetFacingThePivot)
{
    SceneObject& target = AddObject();
    target.transform().SetPosition({6, 8, 0});
    auto& tween = AddObject().Add<LookAtTween>(AddObject("Pivot"), 2.0f, 5.0f);
    tween.transform().SetPosition({0, 0, -10});
    tween.Begin(target);
    RunFor(15s);
    // The target is 10 from the pivot at the origin, and 5 more along that line is (6, 8) * 1.5 =
    // (9, 12).
    EXPECT_LT(glm::distance(tween.transform().position(), Vec3(9, 12, 0)), 0.01f);
    EXPECT_LT(glm::distance(tween.transform().forward(), Vec3(-0.6f, -0.8f, 0)), 0.01f);
}

} // namespace
} // namespace Nimbo::UI
