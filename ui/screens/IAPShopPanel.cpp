/*
 * Brings the shop in line with the saved game whenever a context is applied: first the offers,
 * then the prices of the free items, then the buttons' interactability. Taking a free item comes
 * back through OnFreeItemTaken, which records it in GameData and prices both items again. Those
 * two flags alone decide between a zero price and the normal one, so the panel keeps no copy of
 * its own.
 */
#include "ui/screens/IAPShopPanel.h"

#include "game/model/GameData.h"
#include "game/monetisation/AdCoinsBonusController.h"
#include "game/monetisation/Products.h"
#include "game/progression/Prestige.h"
#include "ui/screens/ConsumableButtons.h"

namespace Nimbo::UI {
namespace {

constexpr int kWelcomePackPrestige = 2;

void Price(ConsumableProductButton& button, bool free)
{
    // Zero is given in the currency type of the product's own price, so only the amount differs.
    if (free)
        button.SetAmount(currency(0, button.consumableProduct().price().type()));
    else
        button.ResetPrice();
}

} // namespace

IAPShopPanel::IAPShopPanel(Parts parts, Settings settings)
    : Panel(std::move(settings)), prestige(*this), controller(*this), _parts(std::move(parts))
{}

void IAPShopPanel::RefreshCoinsRewardValues()
{
    for (IAPDefinition* offer : {&_parts.professionalPack.product, &_parts.welcomePack.product})
        offer->ScaleCoinRewards(controller->GetIapPackReward());
}

void IAPShopPanel::OnWake()
{
    Panel::OnWake();
    // The flag's member pointer is bound to the subscription, so one handler serves both items. An
    // empty list throws here, at at(0).
    _parts.speedUpBoosterButtons.at(0)->onProductConsumed.Add(*this, &IAPShopPanel::OnFreeItemTaken,
                                                              &GameData::usedFreeSpeedUpBooster);
    _parts.timeTravelButtons.at(0)->onProductConsumed.Add(*this, &IAPShopPanel::OnFreeItemTaken,
                                                          &GameData::usedFreeTimeTravelItem);
}

void IAPShopPanel::ApplyContext(const PanelContext& /*context*/)
{
    ShowOffers();
    PriceFreeItems();
    UpdateSelf();
}

void IAPShopPanel::UpdateSelf()
{
    for (SpeedUpTimeButton* button : _parts.speedUpBoosterButtons)
    {
        button->Refresh();
        button->UpdateInteractability();
    }
    for (TimeTravelButton* button : _parts.timeTravelButtons)
        button->UpdateInteractability();
}

void IAPShopPanel::ShowOffers()
{
    // The header goes once every permanent product is active, and also when the list is empty,
    // since all_of is then true.
    _parts.permanentIAPHeader.SetActive(!std::ranges::all_of(_parts.permanentIAPs, &IAPDefinition::isActive));

    const bool firstAirport = prestige->currentAirportIndex() == 0;
    // The two offers exclude each other by airport. At index 0 with prestige 2 only the welcome
    // pack can show; from index 1 on only the professional pack can, whatever the prestige.
    const bool professional = !firstAirport && !_parts.professionalPack.product.isActive() &&
                              std::ranges::none_of(_parts.permanentIAPs, &IAPDefinition::isActive);
    const bool welcome =
        firstAirport && prestige->currentPrestige() >= kWelcomePackPrestige && !_parts.welcomePack.product.isActive();
    _parts.professionalPack.button.SetActive(professional);
    _parts.welcomePack.button.SetActive(welcome);
    _parts.specialOffersHeader.SetActive(professional || welcome);
}

void IAPShopPanel::PriceFreeItems()
{
    Price(*_parts.speedUpBoosterButtons.at(0), !_parts.gameData.usedFreeSpeedUpBooster);
    Price(*_parts.timeTravelButtons.at(0), !_parts.gameData.usedFreeTimeTravelItem);
}

void IAPShopPanel::OnFreeItemTaken(bool GameData::*flag)
{
    // Set before pricing, because PriceFreeItems reads the flag.
    _parts.gameData.*flag = true;
    PriceFreeItems();
}

} // namespace Nimbo::UI
