// The window that buys the next prestige level, and the list of airports that leads to it.
#pragma once

#include "game/progression/Prestige.h"
#include "ui/framework/ListPanel.h"
#include "ui/hud/CurrencyButton.h"

namespace Nimbo {
class CanvasGroup;
}

namespace Nimbo::UI {

class PanelConnector;
class PointerOpener;
class StarProgressBar;

class PrestigeWindow final : public Panel
{
public:
    struct Parts
    {
        Label& currentBoostValueText;
        Label& nextBoostValueText;
        CurrencyButton& upgradeButton;
        // Optional: what opens in this window's place at the maximum.
        PanelConnector* maxPrestigePanelOpener = nullptr;
    };

    PrestigeWindow(const Parts& parts, Settings settings);

    Resolve<PrestigeController> prestige{*this};

    // For the upgrade button, once it has spent its price.
    void UpgradePrestige();

private:
    void ApplyContext(const PanelContext& /*context*/) override { Display(); }
    void OnAfterShow() override;
    void Display();

    Parts _parts;
};

class AirportListItem final : public RecyclerItem
{
public:
    struct Parts
    {
        Image& image;
        Label& name;
        SceneObject& starBar;
        StarProgressBar& stars;
        Button& upgradeButton;
        // Takes the upgrade button's place at the maximum prestige.
        Button& maxPrestigeButton;
        // Outside `selectables`, which is switched off for an airport that is for sale.
        CurrencyButton& buyButton;
        SceneObject& lockedView;
        SceneObject& completedView;
        SceneObject& comingSoonView;
        CanvasGroup& selectables;
    };

    explicit AirportListItem(const Parts& parts) : _parts(parts) {}

    Image& image() const { return _parts.image; }
    Label& airportName() const { return _parts.name; }
    StarProgressBar& progressBar() const { return _parts.stars; }
    Button& upgradeButton() const { return _parts.upgradeButton; }
    Button& maxPrestigeButton() const { return _parts.maxPrestigeButton; }
    CurrencyButton& buyButton() const { return _parts.buyButton; }
    SceneObject& lockedView() const { return _parts.lockedView; }
    SceneObject& completedView() const { return _parts.completedView; }
    bool prestigeUpgradeAvailable() const { return _prestigeUpgradeAvailable; }
    void SetPrestigeUpgradeAvailable(bool available) { _prestigeUpgradeAvailable = available; }

    // Whether the row is lit; the component's own switch is left alone.
    void SetEnabled(bool enabled);
    // Between them these two undo each other, for a row that is recycled.
    void SetComingSoon();
    void SetPlayable();

private:
    Parts _parts;
    bool _prestigeUpgradeAvailable = false;
};

class AirportListPanel final : public ListPanel
{
public:
    // The pointer, which is optional, is kept on the upgrade button.
    AirportListPanel(const AirportSet& airports, PointerOpener* pointerOpener, Settings settings);

    Event<> onUpgradeClick;
    // Only reports the price: the buy button has spent it.
    CurrencyEvent airportUpgradeEvent;
    Resolve<PrestigeController> prestige{*this};

    int GetDataCount() const override { return _airports.airportCount(); }
    void OnCreateItem(RecyclerItem& item) override;
    void OnUpdateItem(RecyclerItem& item) override;

    void OnAirportPurchased();
    void OnUpgradeClick();

private:
    bool IsForSale(int index) const;

    const AirportSet& _airports;
    Handle<PointerOpener> _pointerOpener;
};

} // namespace Nimbo::UI
