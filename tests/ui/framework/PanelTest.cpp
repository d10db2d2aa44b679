/*
 * Opens windows through openers that share one connector, and checks which of them MainCanvas
 * shows, in what order and with what context. Window writes its callbacks into the fixture's
 * story: "+name" when it shows, "-name" when it is dismissed, and its context text in between.
 * Told returns that text and clears it, so an expectation covers what happened since the last one.
 * The later tests add what surrounds the queue: closing animations, notifications, badges, and a
 * carousel that steers the camera.
 */
#include "game/core/ControllerBase.h"
#include "platform/animation/Animation.h"
#include "platform/render/Collider.h"
#include "tests/support/CanvasTest.h"
#include "ui/camera/CameraController.h"
#include "ui/framework/MainCanvas.h"
#include "ui/framework/Notices.h"
#include "ui/framework/PanelCarousel.h"

namespace Nimbo::UI {
namespace {

using testing::ElementsAre;

// Writes what happens to it into a story that several windows share.
class Window : public Panel
{
public:
    Window(std::string& story, Settings settings) : Panel(std::move(settings)), _story(story) {}

private:
    void OnBeforeShow() override { _story += "+" + name() + " "; }
    void OnContextChanged(const PanelContext&, const PanelContext&) override { _story += "changed "; }
    void OnDismiss() override { _story += "-" + name() + " "; }
    void UpdateSelf() override { _story += "update "; }
    void ApplyContext(const PanelContext& context) override
    {
        if (context.text())
            _story += *context.text() + " ";
        // Dismisses the window from inside its own opening. The text is written first, so the
        // story still shows that the context arrived.
        if (context.text() == "void")
            Dismiss();
    }

    std::string& _story;
};

// The least a controller can be: ready at once, with nothing to initialize. The carousel test uses
// it as the subject of a page.
struct Section final : ControllerBase
{
    bool IsReadyToInitialize() const override { return true; }
    void Initialize() override {}
};

// Ties a page to one Section by address, so two sections with equal contents would still have
// separate pages. The same section is handed out as the focus context, which is what the camera is
// to frame.
struct SectionPage final : Window, PanelCarousel::Page
{
    SectionPage(std::string& story, Section& shown) : Window(story, {}), section(shown) {}
    bool MatchContext(const PanelContext& context) const override { return context.As<Section>() == &section; }
    PanelContext GetFocusContext() const override { return section; }

    Section& section;
};

class PanelTest : public CanvasTest
{
protected:
    PanelTest()
    {
        dim.SetActive(false);
        // The tag and the inactive dim are in place before MainCanvas is added and given its
        // parts.
        root.SetTag(std::string(MainCanvas::kTag));
        root.Add<MainCanvas>(MainCanvas::Parts{.dim = &dim, .focusFrame = &focus});
    }

    PanelOpener& AddOpener(const Template<Panel>& window)
    {
        SceneObject& object = AddObject("Opener");
        // Every opener made here joins the same connector, so a test can open a panel through the
        // connector without naming the opener.
        return object.Add<PanelOpener>(object.Add<PanelInstantiator>(window), connector);
    }

    // The window is one big button that pays and closes it.
    PanelOpener& AddWindow(const std::string& name, const Panel::Settings& settings = {})
    {
        // The settings are captured by copy because the template builds its window later, when the
        // caller's temporary is gone.
        return AddOpener(Template<Window>(name, [this, settings](SceneObject& window) {
            MakeElement(window, Anchoring::Fill());
            window.Add<Animation>();
            auto& panel = window.Add<Window>(story, settings);
            Button& pay = AddButton(window, "Pay", Anchoring::Fill(), {});
            // Bound before Dismiss, and the story shows the same order: "paid " and then "-name ".
            pay.onClick.Bind(*this, [this] { story += "paid "; });
            pay.onClick.Bind(panel, &Panel::Dismiss);
        }));
    }

    std::string Told() { return std::exchange(story, ""); }

    std::string story;
    SceneObject& dim = AddElement(root, "Dim");
    RectTransform& focus = MakeElement(root.AddChild("Focus"), Anchoring::Top(960));
    PanelCarouselConnector& connector = runtime.MakeAsset<PanelCarouselConnector>();
    const Vec2 middle{270, 480};
};

TEST_F(PanelTest, WindowsTakeTurnsByPriorityAndAPreemptedOneIsDropped)
{
    AddWindow("first", {.priority = 5}).OpenPanel();
    AddWindow("low", {.priority = 1, .dimBackground = false}).OpenPanel();
    AddWindow("equal", {.priority = 5}).OpenPanel();
    EXPECT_EQ(Told(), "+first ");
    // 7 beats the 5 of the window on show, while "equal" with the same 5 had to wait. "first" is
    // closed for good and does not appear again below.
    AddWindow("urgent", {.priority = 7}).OpenPanel();
    EXPECT_EQ(Told(), "-first +urgent ");

    // Each tap pays and closes the top window, which lets the next one in. After the first tap
    // "equal" is up and dims the background; after the second it is "low", which asked for no
    // dimming. The fourth tap finds no window and adds nothing.
    host.Tap(middle);
    EXPECT_TRUE(dim.activeSelf());
    host.Tap(middle);
    EXPECT_FALSE(dim.activeSelf());
    host.Tap(middle);
    host.Tap(middle);
    EXPECT_EQ(Told(), "paid -urgent +equal paid -equal +low paid -low ");
    EXPECT_EQ(MainCanvas::currentPanel(), nullptr);
}

TEST_F(PanelTest, AWaitingWindowShowsOncePerRequestWithTheLatestContext)
{
    PanelOpener& current = AddWindow("current");
    PanelOpener& waiting = AddWindow("waiting");
    int relayed = 0;
    waiting.events().onShow.Bind(*this, [&] { ++relayed; });
    current.OpenPanelWithContext("x");
    waiting.OpenPanelWithContext("a");
    waiting.OpenPanelWithContext("b");
    // Repeating the context of the window on show applies it again without a change; "y" differs
    // and so reports "changed" first.
    current.OpenPanelWithContext("x");
    current.OpenPanelWithContext("y");
    EXPECT_EQ(Told(), "+current x x changed y ");

    for (int i = 0; i < 3; ++i)
        MainCanvas::currentPanel()->Dismiss();
    // Two requests give two showings, both with "b", since the later context replaced "a" before
    // the window first appeared.
    EXPECT_EQ(Told(), "-current +waiting b -waiting +waiting b -waiting ");
    // The listener bound to the opener hears of one of the two showings.
    EXPECT_EQ(relayed, 1);
    EXPECT_FALSE(dim.activeSelf());
}

TEST_F(PanelTest, AWindowThatClosesItselfOnOpeningDoesNotBlockTheQueue)
{
    AddWindow("first").OpenPanel();
    AddWindow("next").OpenPanel();
    // Priority 9 pushes "first" out, and the context "void" makes the window close itself while it
    // is still being opened. The queue has to move on from within that call, and "next" follows
    // with no further input.
    AddWindow("empty", {.priority = 9}).OpenPanelWithContext("void");
    EXPECT_EQ(Told(), "+first -first +empty void -empty +next ");
    EXPECT_EQ(MainCanvas::currentPanel()->name(), "next");
}

TEST_F(PanelTest, AClosingWindowCannotBePaidAgainButCanComeBack)
{
    PanelOpener& opener =
        AddWindow("shop", {.animationSet = {.dismissPanelClip = MakeClip({.name = "Out", .length = 1})}});
    opener.OpenPanel();
    Panel& shop = *opener.GetCreatedInstance();
    // The first tap pays and starts the closing clip of one second. The second lands while the
    // window is still active and must not pay again.
    host.Tap(middle);
    host.Tap(middle);
    EXPECT_EQ(Told(), "+shop paid -shop ");
    EXPECT_TRUE(shop.object().activeSelf());

    // Shown again in the middle of its closing. The two seconds outlast the interrupted clip, so
    // the tap would miss if the end of that clip still hid the window.
    shop.Show({});
    RunFor(2s);
    host.Tap(middle);
    EXPECT_EQ(Told(), "+shop paid -shop ");
    RunFor(2s);
    EXPECT_FALSE(shop.object().activeSelf());
}

// Its card hides what is behind it only while the window stands still in front of it.
TEST_F(PanelTest, AWindowsCardOccludesOnlyWhileTheWindowIsAtRest)
{
    Image* card = nullptr;
    const Panel::Settings settings{.animationSet = {.showPanelClip = MakeClip({.name = "In", .length = 1}),
                                                    .dismissPanelClip = MakeClip({.name = "Out", .length = 1})}};
    PanelOpener& opener = AddOpener(Template<Window>("carded", [&](SceneObject& window) {
        MakeElement(window, Anchoring::Fill());
        window.Add<Animation>();
        auto& panel = window.Add<Window>(story, settings);
        card = &AddBox(window, "Card", Anchoring::Fill(), {});
        panel.SetCover(*card);
    }));
    // Hidden behind only once the opening animation has ended.
    const auto open = [&] {
        // The first opening builds the window and sets `card`, so the pointer is checked after
        // this call. A failed ASSERT leaves just this lambda, not the test.
        opener.OpenPanel();
        ASSERT_NE(card, nullptr);
        EXPECT_FALSE(card->occludes());
        RunFor(0.5s);
        EXPECT_FALSE(card->occludes());
        // Adds up to 1.2 s, past the end of the one second clip.
        RunFor(0.7s);
        EXPECT_TRUE(card->occludes());
    };
    open();
    MainCanvas::currentPanel()->Dismiss();
    EXPECT_FALSE(card->occludes());
    // Opened again straight after the dismissal, with the closing clip barely begun. The card must
    // count as moving from the start once more.
    open();
    MainCanvas::currentPanel()->DismissImmediately();
    EXPECT_FALSE(card->occludes());
}

TEST_F(PanelTest, ANotificationComesAndGoesBesideTheQueue)
{
    AddWindow("window", {.autoUpdate = true, .updateInterval = 2}).OpenPanel();
    PanelOpener& opener =
        AddOpener(Template<NotificationPanel>("Note", [](SceneObject& note) { note.Add<NotificationPanel>(); }));
    connector.OpenPanel(); // The opener that connected last.
    // The notification is still there after 2.9 s and gone by 3.1 s. In the same time the window
    // updates twice at an interval of 2, so its first update does not wait a full interval.
    RunFor(2900ms);
    EXPECT_TRUE(opener.GetCreatedInstance()->isShown());
    RunFor(200ms);
    EXPECT_FALSE(opener.GetCreatedInstance()->isShown());
    // No "-window " here: the notification neither closes the window nor takes its turn.
    EXPECT_EQ(Told(), "+window update update ");
    EXPECT_TRUE(dim.activeSelf());
}

TEST_F(PanelTest, ABadgeReportsOnlyChanges)
{
    auto& dispatch = runtime.MakeAsset<BoolDispatch>();
    SceneObject& badge = AddObject();
    auto& button = AddObject().Add<NotificationButton>(dispatch, NotificationButton::Badge{.icon = &badge});
    std::vector<bool> changes;
    button.onNotifyChanged.Bind(*this, [&](bool on) { changes.push_back(on); });
    dispatch.Dispatch(true);
    dispatch.Dispatch(true);
    // Switching the button off counts as a change to false, while the second true above reported
    // nothing.
    button.object().SetActive(false);
    EXPECT_THAT(changes, ElementsAre(true, false));
    EXPECT_FALSE(badge.activeSelf());
}

TEST_F(PanelTest, TheCarouselPagesRoundWhileTheCameraFramesTheSection)
{
    AddObject().Add<DependencyResolver>();
    Camera& camera = AddCamera();
    camera.SetOrthographicSize(30);
    camera.transform().SetPosition({0, 100, -100});
    camera.transform().LookAt(Vec3(0));
    camera.AddToStack(AddObject().Add<Camera>(Camera::Settings{.layer = RenderLayer::Foreground}));
    auto& ground = AddObject().Add<BoxCollider>(Vec3(0), Vec3(1000, 0, 1000));
    // Zooming in must not tilt it.
    auto& rig = camera.object().Add<CameraController>(
        CameraController::Settings{.bounds = {&ground}, .maxInclination = 0.477f});
    const std::array sections{&AddObject("a").Add<Section>(), &AddObject("b").Add<Section>(),
                              &AddObject("c").Add<Section>()};
    sections[2]->transform().SetPosition({40, 0, 25});
    PanelOpener& opener = AddOpener(Template<PanelCarousel>("Carousel", [&](SceneObject& window) {
        auto& carousel = window.Add<PanelCarousel>();
        // Pages are added as a, b, c, and Next and Previous follow that order.
        for (Section* section : sections)
            carousel.AddPage(window.AddChild(section->name()).Add<SectionPage>(story, *section));
    }));
    RunFor(1s);
    // Taken before the carousel opens, as the zoom to return to when it closes.
    const float zoom = rig.zoom();

    connector.OpenPanelWithContext(*sections[2]);
    RunFor(5s);
    EXPECT_GT(rig.zoom(), zoom);
    // The section is framed 240 pixels above the middle of the screen, not at the middle itself.
    EXPECT_LT(glm::distance(Vec2(camera.WorldToScreenPoint({40, 0, 25})), Vec2(270, 720)), 5);

    auto& carousel = dynamic_cast<PanelCarousel&>(*opener.GetCreatedInstance());
    // The carousel opened on c, the last page, so Next wraps round to a and Previous wraps back to
    // c.
    carousel.Next();
    carousel.Previous();
    connector.ShowPage(*sections[1]);
    carousel.Dismiss();
    EXPECT_EQ(Told(), "+c -c +a -a +c -c +b -b ");
    // No frame runs between the dismissal and this check, so the old zoom has to be back at once.
    EXPECT_NEAR(rig.zoom(), zoom, 1e-4);

    // With no context given, the carousel opens on b, the page it last showed.
    connector.OpenPanel();
    EXPECT_EQ(Told(), "+b ");
}

} // namespace
} // namespace Nimbo::UI
