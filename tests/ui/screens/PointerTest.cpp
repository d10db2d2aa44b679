/*
 * Follows a pointer through opening, tapping and leaving. The opener builds the pointer from a
 * template, and the fixture binds its callbacks to add a word each to one story, so a test can
 * compare both the number and the order of events.
 */
#include "ui/screens/Pointer.h"

#include "platform/animation/Animation.h"
#include "platform/widgets/Widgets.h"
#include "tests/support/CanvasTest.h"

namespace Nimbo::UI {
namespace {

void BuildPointer(SceneObject& root)
{
    MakeElement(root, Anchoring::Sized(200, 200));
    root.Add<Image>(BoxStyle());
    root.Add<Animation>();
    // The half-second way out gives the second test time to open the pointer while it is still
    // leaving.
    root.Add<Pointer>(PanelAnimationSet{.dismissPanelClip = MakeClip({.name = "Out", .length = 0.5f})});
}

class PointerTest : public CanvasTest
{
protected:
    PointerTest()
    {
        opener.events().onShow.Bind([this] { story += "show "; });
        opener.events().onDismiss.Bind([this] { story += "dismiss "; });
        opener.defaultClick.Bind([this] { story += "click "; });
    }

    SceneObject& anchor = AddElement(canvas.object(), "Anchor");
    PointerOpener& opener = AddObject().Add<PointerOpener>(Template<Pointer>("Pointer", BuildPointer), &anchor);
    std::string story;
};

TEST_F(PointerTest, OpeningItTwiceShowsItOnceAndATapActsOnce)
{
    // With its anchor inactive the opener must not even build the pointer.
    anchor.SetActive(false);
    opener.Open();
    opener.Dismiss();
    EXPECT_FALSE(opener.isInstantiated());

    anchor.SetActive(true);
    opener.Open();
    opener.Open();
    Step();
    host.Tap(CenterOf(*opener.GetInstance()));
    opener.Dismiss();
    opener.Dismiss();
    EXPECT_EQ(story, "show click dismiss ");
}

TEST_F(PointerTest, OpeningItWhileItLeavesBringsItBackAndLeavingForgetsTheCallback)
{
    opener.OpenWith([this] { story += "old "; }, anchor.transform().position());
    opener.Dismiss();
    Step(5);
    opener.Open();
    Step(60);
    // After 60 frames the interrupted dismissal would have ended, so it must no longer hide the
    // pointer.
    EXPECT_TRUE(opener.GetInstance()->object().activeSelf());

    opener.Dismiss();
    Step(60);
    EXPECT_FALSE(opener.GetInstance()->object().activeSelf());
    opener.OpenAfter(0.5f);
    Step(60);
    host.Tap(CenterOf(*opener.GetInstance()));
    // The tap tells "click" and not "old": the callback given to OpenWith does not survive a
    // dismissal.
    EXPECT_EQ(story, "show dismiss show dismiss show click ");
}

} // namespace
} // namespace Nimbo::UI
