/*
 * Builds two dialogs on one canvas, a countdown for the local ad service and a payment sheet for
 * the local store. Both take their first state from their service and then follow its change
 * event, while their buttons call straight back into it. The dialogs decide nothing about rewards
 * or purchases themselves. The canvas is switched off as a whole during a simulation, apart from
 * the dialogs' own visibility.
 */
#include "content/windows/shop/TestDialogs.h"

#include "content/startup/AirportCore.h"
#include "content/windows/kit/Buttons.h"
#include "content/windows/kit/Displays.h"
#include "game/core/Utils.h"
#include "game/progression/GameSimulator.h"
#include "platform/scene/Runtime.h"
#include "platform/services/LocalAdService.h"
#include "platform/services/LocalStore.h"

namespace Nimbo::Content {
namespace {

using namespace Theme;

// Only the loading screen is in front of them.
constexpr int kSortingOrder = 90;

// Reads the remaining time from the service on each update and keeps no clock of its own, so text,
// bar, aircraft and buttons cannot drift apart.
class AdCountdown final : public Component
{
public:
    struct Parts
    {
        const LocalAdService& ads;
        Label& text;
        Slider& bar;
        // It flies along the bar.
        RectTransform& aircraft;
        SceneObject& closeEarly;
        SceneObject& collect;
    };

    explicit AdCountdown(const Parts& parts) : _parts(parts) {}

private:
    // Brings the display up to date at once, so that a new ad does not start with the end state of
    // the previous one.
    void OnEnable() override { OnUpdate(); }

    void OnUpdate() override
    {
        const double left = _parts.ads.secondsLeft();
        // Runs from 0 at the start to 1 at the end: with a quarter of the time left it is 0.75.
        const auto progress = static_cast<float>(1 - left / LocalAdService::kAdSeconds);
        // Rounding up keeps the last number at 1 until the time is over: 0.2 seconds left still
        // reads as 1, and 0 gives way to the closing text.
        _parts.text.SetText(left > 0 ? Utils::Translate("Ad.Countdown", SaturatingCast<int>(std::ceil(left)))
                                     : Utils::Translate("Ad.Done"));
        _parts.bar.SetValue(progress);
        // Moving both anchors shifts the aircraft by a share of its parent, the bar. At 0.25 on a
        // width of 720 it stands 180 from the left end, still 90 above the anchor.
        _parts.aircraft.SetAnchors({progress, 1}, {progress, 1});
        // The two conditions exclude each other, so there is one way out at a time and the player
        // is never left without a button.
        _parts.closeEarly.SetActive(left > 0);
        _parts.collect.SetActive(left <= 0);
    }

    Parts _parts;
};

void AddTestStamp(SceneObject& parent, const std::string& term, const Anchoring& anchoring)
{
    Image& stamp = AddBox(parent, "Stamp", anchoring, {.fill = kGold.light, .radius = 24, .border = {6, kInk}});
    AddLocalizedLabel(stamp.object(), term, Anchoring::Fill(Insets::Axes(24, 10)), Sized(kHeading, 60));
}

void AddCloud(SceneObject& sky, Vec2 position, float size)
{
    // The puffs are placed in fractions of this box, so a cloud keeps its shape at any size; a
    // size of 340 gives a height of about 190.
    SceneObject& cloud = AddElement(sky, "Cloud", Anchoring::At(Anchor::kCenter, position, {size, size * 0.56f}));
    const BoxStyle puff{.fill = kWhite, .radius = BoxStyle::kRound};
    AddBox(cloud, "Base", Anchoring::Between({0, 0}, {1, 0.55f}), puff);
    AddBox(cloud, "Large", Anchoring::Between({0.34f, 0.14f}, {0.82f, 1}), puff);
    AddBox(cloud, "Small", Anchoring::Between({0.14f, 0.2f}, {0.46f, 0.77f}), puff);
}

void AddTestAd(SceneObject& canvas, LocalAdService& ads)
{
    SceneObject& sky =
        AddBox(canvas, "TestAd", Anchoring::Fill(), {.fill = kBlue.dark, .fillBottom = kBlue.light}).object();
    AddCloud(sky, {-300, 700}, 340);
    AddCloud(sky, {340, 560}, 240);
    AddCloud(sky, {300, -640}, 400);
    AddTestStamp(sky, "Ad.Title", Anchoring::At(Anchor::kCenter, {0, 380}, {420, 130}));
    AddLocalizedLabel(sky, "Ad.Explanation", Anchoring::At(Anchor::kCenter, {0, 190}, {820, 190}),
                      Tinted(Sized(kBody, 44), kWhite));

    Slider& bar = AddTrack(sky, "Countdown", Anchoring::At(Anchor::kCenter, {0, -150}, {720, 40}), kGold);
    Image& aircraft = AddPicture(bar.object(), Sprite("flight"), {.position = {0, 90}, .sizeDelta = {150, 150}});
    aircraft.transform().SetLocalRotation(Euler(0, 0, -90));
    Label& text = AddLabel(sky, "", Anchoring::At(Anchor::kCenter, {0, -250}, {820, 90}), kTitle);

    // Apart, so that a tap meant for the one cannot land on the other.
    const TextButton collect = AddTextButton(sky, "Ad.Collect", Anchoring::At(Anchor::kCenter, {0, -420}, {640, 140}));
    const TextButton closeEarly =
        AddTextButton(sky, "Ad.CloseEarly", Anchoring::At(Anchor::kBottom, {0, 90}, {640, kTapSize}), kSnow);
    // Both buttons make the same call. Nothing tells the service which was pressed, so it has to
    // judge from its own state whether the ad was watched to the end.
    collect.button.onClick.Bind(sky, [&ads] { ads.Close(); });
    closeEarly.button.onClick.Bind(sky, [&ads] { ads.Close(); });

    sky.Add<AdCountdown>(
        AdCountdown::Parts{ads, text, bar, aircraft.rectTransform(), closeEarly.object, collect.object});
    // An ad may already be running when the interface is built, and the event would not report it
    // again.
    sky.SetActive(ads.isShowing());
    ads.onShowingChanged.Bind(sky, &SceneObject::SetActive);
}

void AddTestStore(SceneObject& canvas, LocalStore& store)
{
    SceneObject& dim = AddBox(canvas, "TestStore", Anchoring::Fill(), {.fill = kDim}).object();
    SceneObject& sheet = AddBox(dim, "Sheet", Anchoring::Sized(860, 720), kSheet).object();
    AddTestStamp(sheet, "Store.Title", Anchoring::At(Anchor::kTop, {0, 50}, {500, 120}));
    SceneObject& card = AddCard(sheet, "Product", Anchoring::Top(250, Insets::Axes(40, 110)));
    LocalizedText& title = AddLocalizedLabel(card, "", Anchoring::Top(80, Insets::All(26)), Sized(kHeading, 54));
    Label& price = AddLabel(card, "", Anchoring::Bottom(110, Insets::All(26)), Sized(kHeading, 88));
    AddLocalizedLabel(sheet, "Store.Explanation", Anchoring::Top(120, Insets::Axes(60, 390)), Tinted(kBody, kSoftInk));

    // Two buttons of 378 and margins of 40 on both sides take 836 of the sheet's 860, which leaves
    // 24 between them.
    const Vec2 size(378, kButtonHeight);
    AddTextButton(sheet, "Button.CancelPurchase", Anchoring::At(Anchor::kBottomLeft, {40, 50}, size), kSnow)
        .button.onClick.Bind(dim, [&store] { store.Cancel(); });
    AddTextButton(sheet, "Button.Buy", Anchoring::At(Anchor::kBottomRight, {-40, 50}, size))
        .button.onClick.Bind(dim, [&store] { store.Buy(); });

    // A null product means that there is nothing to sell and closes the sheet; the old texts stay
    // until the next product replaces them.
    const auto show = [&dim, &title, &price](const StoreProduct* product) {
        if (product != nullptr)
        {
            // Follows the same pattern as TitleTermOf in the shop, so both places draw on the same
            // kind of term.
            title.SetTerm("Product." + product->id);
            price.SetText(product->localizedPrice);
        }
        dim.SetActive(product != nullptr);
    };
    show(store.offered());
    store.onDialogChanged.Bind(dim, show);
}

} // namespace

void AddTestDialogs(const AirportCore& core)
{
    SceneObject& canvas = AddFullScreenCanvas(core.scene, "TestDialogs", kSortingOrder);
    AddTestAd(canvas, Runtime::Service<LocalAdService>());
    AddTestStore(canvas, Runtime::Service<LocalStore>());

    // After an absence in mid-ad, a reward collected during the simulation would be scaled up as income.
    core.simulator.onSimulationStarted.Bind(canvas, &SceneObject::SetActive, false);
    // Switching the canvas leaves the dialogs' own active flags alone, so an ad that was open
    // before the simulation is visible again after it, if it is still showing.
    core.simulator.onSimulationFinished.Bind(canvas, &SceneObject::SetActive, true);
}

} // namespace Nimbo::Content
