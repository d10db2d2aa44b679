/*
 * Plays taps, drags and scrolls on a canvas and checks which object is hit, which handlers hear of
 * it and in what order, and what the widgets make of it. Gestures go in through the fixture's
 * Finger or its host, and the results come back through a Recorder, the click counter or the
 * widgets' own values. Positions are in screen pixels, sizes in canvas units, and a pixel is two
 * units.
 */
#include "platform/render/Collider.h"
#include "tests/support/CanvasTest.h"

namespace Nimbo {
namespace {

struct Recorder final : Component,
                        IPointerDownHandler,
                        IPointerUpHandler,
                        IPointerClickHandler,
                        IPointerExitHandler,
                        ICancelHandler
{
    void OnPointerDown(PointerEventData&) override { heard += "down "; }
    void OnPointerUp(PointerEventData&) override { heard += "up "; }
    void OnPointerClick(PointerEventData&) override { heard += "click "; }
    void OnPointerExit(PointerEventData&) override { heard += "exit "; }
    void OnCancel(PointerEventData&) override { heard += "cancel "; }

    // Empties the record as it reads it, so that each gesture is checked on its own.
    std::string Take() { return std::exchange(heard, ""); }

    // In order of arrival, each name followed by a space, which is why the expected strings end in
    // one.
    std::string heard;
};

class PointerTest : public CanvasTest
{
protected:
    Button& AddCountingButton(SceneObject& parent, const Anchoring& anchoring)
    {
        Button& button = AddButton(parent, "Button", anchoring, {});
        button.onClick.Bind(*this, [this] { ++clicks; });
        return button;
    }

    // A bare pointer, so that a hit is compared by identity with the address of the expected
    // object.
    static SceneObject* HitAt(Vec2 position) { return EventSystem::Raycast(position).object.get(); }

    // Half of 540 by 960. Elements made with Anchoring::Sized are centred here, so an offset from
    // it is an offset from their centre.
    const Vec2 middle{270, 480};
    int clicks = 0;
};

// In pixels the card reaches 100 from the middle each way, the strip 200 sideways and 25 up and
// down. So 50 up is past the strip but on the card, and 150 to the right is on the strip alone,
// though it is the card's child.
TEST_F(PointerTest, TheFrontmostVisibleTargetIsHitAndThenTheWorld)
{
    AddCamera();
    SceneObject& ground = AddObject().Add<BoxCollider>(Vec3(0), Vec3(100, 100, 1)).object();
    SceneObject& card = AddBox(root, "Card", Anchoring::Sized(400, 400), {}).object();
    SceneObject& strip = AddBox(card, "Strip", Anchoring::Sized(800, 100), {}).object();
    AddLabel(card, "Not in the way", Anchoring::Fill(), {});

    EXPECT_EQ(HitAt(middle), &strip);
    EXPECT_EQ(HitAt(middle + Vec2(0, 50)), &card);
    EXPECT_EQ(HitAt(middle + Vec2(150, 0)), &strip);
    // The strip now reaches 200 up and down but only 25 sideways, so the point 150 to the right
    // falls through to the collider in the world.
    strip.transform().SetLocalRotation(Euler(0, 0, 90));
    EXPECT_EQ(HitAt(middle + Vec2(150, 0)), &ground);
    EXPECT_EQ(HitAt(middle + Vec2(0, 150)), &strip);
    // The mask cuts the strip off at the card's edge, 100 from the middle, for hits as well as for
    // the eye.
    card.Add<RectMask>();
    EXPECT_EQ(HitAt(middle + Vec2(0, 150)), &ground);

    SceneObject& behind = AddObject().Add<Canvas>(Canvas::Settings{.sortingOrder = -1}).object();
    SceneObject& backdrop = AddBox(behind, "Backdrop", Anchoring::Fill(), {}).object();
    EXPECT_EQ(HitAt(middle), &strip);
    // Takes the card and its children out of the way, so the canvas sorted behind them is hit,
    // still before the world.
    card.Add<CanvasGroup>().SetBlocksRaycasts(false);
    EXPECT_EQ(HitAt(middle), &backdrop);
}

// The card has no graphic of its own: the face that fills it is hit, and the events climb from
// there to the recorder.
TEST_F(PointerTest, EventsBubbleToTheNearestHandlerInOrder)
{
    SceneObject& card = AddElement(root, "Card", Anchoring::Sized(400, 400));
    auto& recorder = card.Add<Recorder>();
    AddBox(card, "Face", Anchoring::Fill(), {});

    Finger(0, TouchPhase::Began, middle);
    Finger(0, TouchPhase::Ended, middle);
    EXPECT_EQ(recorder.Take(), "down up click exit ");

    Finger(0, TouchPhase::Began, middle);
    Finger(0, TouchPhase::Canceled, middle);
    EXPECT_EQ(recorder.Take(), "down up cancel exit ");

    // The finger leaves the card before it lifts, so exit comes ahead of up and there is no click.
    host.Drag(middle, {10, 10});
    EXPECT_EQ(recorder.Take(), "down exit up ");
}

TEST_F(PointerTest, AButtonClicksOnlyWhileItMayBeUsed)
{
    auto& group = AddElement(root, "Group").Add<CanvasGroup>();
    Button& button = AddCountingButton(group.object(), Anchoring::Sized(200, 200));
    group.SetInteractable(false);
    host.Tap(middle);
    group.SetInteractable(true);
    button.SetInteractable(false);
    host.Tap(middle);
    button.SetInteractable(true);
    // The button is usable when pressed but can no longer be hit on release, which must not count
    // as a click either.
    host.Press(middle);
    group.SetBlocksRaycasts(false);
    host.Release();
    EXPECT_EQ(clicks, 0);

    group.SetBlocksRaycasts(true);
    // Destroys the button from within its own click. The second tap then finds nothing, so the
    // count stays at 1.
    button.onClick.Add(*this, [&] { group.object().Destroy(); });
    host.Tap(middle);
    host.Tap(middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AButtonThatShrinksUnderTheFingerStillClicks)
{
    Button& button = AddCountingButton(root, Anchoring::Sized(400, 200));
    // Five pixels inside the right edge, which is 100 from the middle. At a scale of 0.8 the edge
    // moves in to 80, and the finger is outside when it lifts.
    host.Press(middle + Vec2(95, 0));
    button.transform().SetLocalScale(Vec3(0.8f));
    Step();
    host.Release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AListScrollsWithoutClickingGlidesAndSettlesWithinItsEnds)
{
    // The view shows 800 of 2000 units, so the scroll runs from 0 to 1200. The button fills the
    // content, so every drag here starts on it.
    ScrollView& list = AddScrollView(root, "List", Anchoring::Sized(800, 800));
    list.content().SetSizeDelta({0, 2000});
    AddCountingButton(list.content().object(), Anchoring::Fill());
    const auto scrolled = [&] { return list.content().anchoredPosition().y; };

    // 150 pixels up are 300 units, of which more than 270 must arrive. The 30 sideways must not
    // move the content at all.
    host.Drag(middle, middle + Vec2(30, 150));
    EXPECT_GT(scrolled(), 270);
    const float atRelease = scrolled();
    Step(5);
    EXPECT_GT(scrolled(), atRelease + 50);
    host.Tap(middle); // Only stops it.
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(list.content().anchoredPosition().x, 0);

    // 900 units back is more than was scrolled, so the content is pulled past its start and has to
    // return to 0 by itself.
    host.Drag(middle, middle - Vec2(0, 450));
    EXPECT_LT(scrolled(), 0);
    RunFor(2s);
    EXPECT_NEAR(scrolled(), 0, 0.01);

    host.Tap(middle);
    EXPECT_EQ(clicks, 1);
    Runtime::Service<Input>().QueueScroll({0, -50});
    RunFor(2s);
    EXPECT_NEAR(scrolled(), 1200, 0.01);
}

TEST_F(PointerTest, TogglesAndSlidersReportChanges)
{
    Image& box = AddBox(root, "Toggle", Anchoring::Top(200), {});
    SceneObject& mark = AddElement(box.object(), "Mark");
    auto& toggle = box.object().Add<Toggle>(&box, &mark);
    std::vector<bool> changes;
    toggle.onValueChanged.Add(*this, [&](bool on) { changes.push_back(on); });
    host.Tap(CenterOf(box));
    EXPECT_TRUE(mark.activeSelf());
    // Already on from the tap, so this reports nothing: the changes are one true and one false.
    toggle.SetIsOn(true);
    host.Tap(CenterOf(box));
    EXPECT_THAT(changes, testing::ElementsAre(true, false));

    Slider& slider = AddBar(root, "Slider", Anchoring::Sized(800, 100), {}, {});
    slider.SetInteractable(true);
    slider.object().Get<Image>()->SetRaycastTarget(true);
    // The bar is 400 pixels wide and starts at x 70. The finger ends at 370, and 300 / 400 is
    // 0.75, though it has long left the bar upwards. The fill is then 0.75 of 800 units wide.
    host.Drag(middle, middle + Vec2(100, 200));
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
    EXPECT_FLOAT_EQ(slider.object().child(0).Get<RectTransform>()->size().x, 600);
}

} // namespace
} // namespace Nimbo
