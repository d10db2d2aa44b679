// The shop window. It decides which special offer is on show, what its coins are, and which items are still free.
#pragma once

#include "ui/framework/Panel.h"

namespace Nimbo {
class AdCoinsBonusController;
class GameData;
class IAPDefinition;
class PrestigeController;
} // namespace Nimbo

namespace Nimbo::UI {

class SpeedUpTimeButton;
class TimeTravelButton;

class IAPShopPanel final : public Panel
{
public:
    struct Pack
    {
        IAPDefinition& product;
        SceneObject& button;
    };

    struct Parts
    {
        GameData& gameData;
        // The special offers.
        Pack professionalPack;
        Pack welcomePack;
        SceneObject& specialOffersHeader;
        std::vector<const IAPDefinition*> permanentIAPs;
        SceneObject& permanentIAPHeader;
        // At least one of each. The first is free once.
        std::vector<SpeedUpTimeButton*> speedUpBoosterButtons;
        std::vector<TimeTravelButton*> timeTravelButtons;
    };

    IAPShopPanel(Parts parts, Settings settings);

    // Changes the offers' definitions themselves, so what is paid is what was shown.
    void RefreshCoinsRewardValues();

    Resolve<PrestigeController> prestige;
    Resolve<AdCoinsBonusController> controller;

private:
    void OnWake() override;
    void OnEnable() override { RefreshCoinsRewardValues(); }
    void ApplyContext(const PanelContext& context) override;
    void UpdateSelf() override;

    void ShowOffers();
    void PriceFreeItems();
    void OnFreeItemTaken(bool GameData::*flag);

    Parts _parts;
};

} // namespace Nimbo::UI
