/*
 * Tests clips, the animator's state machine and tweens by watching one number. Ramp clips and
 * tween setters write to the fixture's value, so each expected number shows how far an animation
 * has come. The tests move time on with Step and RunFor and then compare. Step sizes are chosen to
 * land before, on or past an end.
 */
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/RuntimeTest.h"

namespace Nimbo {
namespace {

class AnimationTest : public RuntimeTest
{
protected:
    // One second long; takes `value` from `from` to one more.
    AnimationClipPtr Ramp(std::string name, float from, bool loop = false)
    {
        // The clip keeps a pointer to the fixture, so it must not be played after the test has
        // ended.
        return MakeClip({std::move(name), 1, loop, [this, from](SceneObject&, float t) { value = from + t; }});
    }

    SceneObject& object = AddObject();
    // No ramp here gives -1, so it means that nothing has been posed yet.
    float value = -1;
};

TEST_F(AnimationTest, AClipPosesAtOnceAndEndsOnItsLastPoseUnlessItLoops)
{
    auto& animation = object.Add<Animation>(Animation::Settings{.clips = {Ramp("Show", 0), Ramp("Idle", 10, true)}});
    animation.Play();
    EXPECT_EQ(value, 0);
    // Four steps make 1.2 s, past the end of the clip, so the pose is held at 1.
    Step(4, 0.3f);
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(animation.isPlaying());

    animation.PlayClip("Idle");
    // 1.25 s wraps round to 0.25 s, hence 10.25.
    Step(5, 0.25f);
    EXPECT_EQ(value, 10.25f);
    object.SetActive(false);
    EXPECT_FALSE(animation.isPlaying());
    // Rewinding poses the first frame even though the object is inactive.
    animation.Rewind();
    EXPECT_EQ(value, 10);
}

TEST_F(AnimationTest, AnAnimatorFollowsFlagsTriggersAndTheEndsOfClips)
{
    auto& animator = object.Add<Animator>();
    animator.AddState("Parked");
    animator.AddState("Driving", Ramp("Rumble", 0, true));
    animator.AddState("Honking", Ramp("Honk", 10));
    animator.AddTransition({.from = "Parked", .to = "Driving", .parameter = "isMoving"});
    animator.AddTransition({.from = "Driving", .to = "Parked", .parameter = "isMoving", .value = false});
    // Without a source state, the transition may start from whichever state is current.
    animator.AddTransition({.to = "Honking", .parameter = "Honk"});
    // Without a parameter, it waits for the clip to end. After 1.5 s the one-second honk is over,
    // and its last pose, 11, remains.
    animator.AddTransition({.from = "Honking", .to = "Parked"});
    EXPECT_THROW(animator.AddTransition({.to = "Flying"}), std::invalid_argument);

    animator.SetBool("isMoving", true);
    RunFor(2s);
    EXPECT_EQ(animator.state(), "Driving");
    animator.SetBool("isMoving", false);
    Step();
    EXPECT_EQ(animator.state(), "Parked");

    animator.SetTrigger("Honk");
    RunFor(500ms);
    EXPECT_EQ(animator.state(), "Honking");
    RunFor(1s);
    EXPECT_EQ(animator.state(), "Parked");
    EXPECT_EQ(value, 11);
}

TEST_F(AnimationTest, AStatePlayedWhileHiddenIsThereWhenTheAnimatorIsShown)
{
    object.SetActive(false);
    auto& animator = object.Add<Animator>();
    animator.AddState("Out");
    animator.AddState("In", Ramp("In", 0));
    animator.Play("In");
    object.SetActive(true);
    EXPECT_EQ(animator.state(), "In");
}

TEST_F(AnimationTest, ATweenWaitsEasesAndGivesWayToTheNext)
{
    auto& owner = object.Add<Component>();
    const auto set = [this](float to) { value = to; };
    Tween tween;
    tween.Start(owner, {.from = 0, .to = 8, .duration = 1, .delay = 0.5f, .ease = Ease::InOutCubic}, set);
    Step(1, 0.25f);
    EXPECT_EQ(value, -1);
    // 0.75 s less the delay of 0.5 s is a quarter of the way: 4 * 0.25^3 = 0.0625, times 8 is 0.5.
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);

    // Starting again drops the first tween, which would otherwise have gone on to 8.
    tween.Start(owner, {.from = value, .to = 0.1f, .duration = 0.2f}, set);
    RunFor(2s);
    EXPECT_EQ(value, 0.1f);
    EXPECT_FALSE(tween.isRunning());
}

} // namespace
} // namespace Nimbo
