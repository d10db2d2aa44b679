/*
 * Puts buttons on the interface that lead to the shop and the ad windows, and ties their looks to
 * game events. Buttons reach their windows through panel openers, which are given a template with
 * a builder function. The shop's opener is made first, together with the shop connector that the
 * advertisement button opens. Offer buttons follow their controllers' enabled and disabled events,
 * and share one delayed hide with the dismissal of the offer's window.
 */
#include "content/windows/shop/ShopAndOffers.h"

#include "content/airports/AirportParts.h"
#include "content/interface/Interface.h"
#include "content/monetisation/Monetisation.h"
#include "content/monetisation/MonetisationAssets.h"
#include "content/sounds/GameSounds.h"
#include "content/startup/AirportCore.h"
#include "content/windows/kit/WindowFrame.h"
#include "content/windows/shop/OfferWindows.h"
#include "content/windows/shop/ShopWindow.h"
#include "content/windows/shop/TestDialogs.h"
#include "game/monetisation/AdCoinsBonusController.h"
#include "game/monetisation/AdPassengerBonusController.h"
#include "game/monetisation/PurchaseListeners.h"
#include "game/progression/QuickCollectibles.h"
#include "platform/scene/Runtime.h"
#include "ui/screens/AdWindows.h"
#include "ui/screens/IAPButtons.h"

namespace Nimbo::Content {
namespace {

// One passenger ends a stall, usually before the player has noticed the offer.
constexpr float kExpressGraceSeconds = 30;

void AddShop(const Interface& interface)
{
    // The connector is handed over with the opener, so that AddAdvertisement can open the same
    // window without holding this opener.
    UI::PanelOpener& shop = AddOpener(interface.openers, {"ShopWindow", BuildShopWindow}, &interface.connectors.shop);
    interface.hud.menu(Hud::Menu::Shop).button.onClick.Bind(shop, &UI::PanelOpener::OpenPanel);
    for (const Hud::Counter& counter : interface.hud.counters)
        counter.button.onClick.Bind(shop, &UI::PanelOpener::OpenPanel);
}

void AddDoubleIncome(const Interface& interface, const TimedAdBooster& booster)
{
    const HudButton entry = AddRailButton(interface.hud.rightRail, "DoubleIncome", Sprite("double_income"));
    Label& timer = AddTimerTag(entry.object);
    SceneObject& idle =
        AddPicture(entry.object, Sprite("video_ad"), Anchoring::At(Anchor::kBottomLeft, {-10, -12}, {60, 60})).object();
    auto& button = entry.object.Add<UI::AdDoubleIncomeButton>(booster, timer, idle, entry.badge);

    // The label sits inside the tag, and it is the parent that is switched, so the whole tag goes
    // while the button is notifying and not just its text.
    SceneObject& tag = *timer.object().parent();
    button.onNotifyChanged.Bind(tag, [&tag](bool notifying) { tag.SetActive(!notifying); });
    entry.button.onClick.Bind(AddOpener(interface.openers, {"AdDoubleIncomeWindow", BuildAdDoubleIncomeWindow}),
                              &UI::PanelOpener::OpenPanel);
}

// It leads to the shop, until its product has been bought.
void AddAdvertisement(const Interface& interface, const ShopItem& item)
{
    const HudButton entry = AddRailButton(interface.hud.rightRail, "Advertisement", Sprite(item.icon));
    // A shine is enough: a badge that only money puts out would nag.
    auto& button = entry.object.Add<UI::IAPNotificationButton>(*item.product, UI::NotificationButton::Badge());
    button.onNotifyChanged.Bind(entry.transition, &UI::ButtonTransition::SetShineEnabled);
    // Comes after the binding above, so that the shine starts in the right state; later changes
    // arrive through onConsumed.
    button.Refresh();
    item.product->onConsumed.Bind(button, &UI::IAPNotificationButton::Refresh);
    entry.button.onClick.Bind(interface.connectors.shop, &UI::PanelConnector::OpenPanel);
}

// The button is there for as long as the offer is, and `graceSeconds` longer unless its window has been seen.
template <class Offer>
void AddOffer(const Interface& interface, Offer& offer, const Sprite& icon, const Template<UI::Panel>& window,
              float graceSeconds = 0)
{
    const HudButton entry = AddRailButton(interface.hud.rightRail, offer.name(), icon);
    AddPicture(entry.object, Sprite("video_ad"), Anchoring::At(Anchor::kBottomLeft, {-10, -12}, {60, 60}));
    entry.object.SetActive(false);
    offer.onBonusEnabled.Bind(entry.object, &SceneObject::SetActive, true);
    offer.onBonusEnabled.Bind(entry.transition, &UI::ButtonTransition::SetPulseEnabled, true);

    const Action hide(entry.object, &SceneObject::SetActive, false);
    // An offer that returns within the grace time must drop the pending hide. If it ends at second
    // 100 with 30 seconds of grace and returns at 110, the old hide would take the button away at
    // 130, in the middle of the new offer.
    offer.onBonusEnabled.Bind(entry.object, [&offer, hide] { offer.CancelInvoke(hide); });
    // Nothing is scheduled when the button is already hidden, as it is once its window has been
    // dismissed, or when a hide is already pending, so a repeated event does not start a second
    // wait.
    offer.onBonusDisabled.Bind(entry.object, [&offer, &button = entry.object, hide, graceSeconds] {
        if (button.activeSelf() && !offer.IsInvoked(hide))
            offer.Invoke(hide, graceSeconds);
    });

    UI::PanelOpener& opener = AddOpener(interface.openers, window);
    entry.button.onClick.Bind(opener, &UI::PanelOpener::OpenPanel);
    // This hides the button at once, even if the offer is still on or in its grace time; the next
    // onBonusEnabled shows it again.
    opener.events().onDismiss.Bind(hide);
}

} // namespace

void AddShopAndOffers(const AirportCore& core, const AirportParts& airport, const MonetisationParts& monetisation,
                      const Interface& interface)
{
    const auto& assets = Runtime::Service<MonetisationAssets>();
    AddShop(interface);
    AddDoubleIncome(interface, assets.doubleIncome);
    // The first permanent product is the one advertised, so the order of the catalogue decides it,
    // and that list must not be empty.
    AddAdvertisement(interface, assets.shop.permanent.front());
    AddOffer(interface, monetisation.coinOffer, Sprite("investor"), {"AdCoinsWindow", BuildAdCoinsWindow});
    // The express arrives where the other transporters do, so it is a train at a station.
    const Sprite express(airport.landside.forecourt.spots.front().train != nullptr ? "train" : "bus");
    AddOffer(interface, monetisation.passengerOffer, express,
             {"AdPassengersWindow", [express](SceneObject& root) { BuildAdPassengersWindow(root, express); }},
             kExpressGraceSeconds);
    AddTestDialogs(core);
    monetisation.lostBag.onCollected.Bind(Sounds().reward, &UI::SoundDefinition::Play);
}

} // namespace Nimbo::Content
