// The window that upgrades one booster, and the list of them all.
#pragma once

#include "game/progression/Booster.h"
#include "ui/framework/ListPanel.h"
#include "ui/hud/CurrencyButton.h"

namespace Nimbo {
class CanvasGroup;
class LocalizedText;
} // namespace Nimbo

namespace Nimbo::UI {

// Its context is an AttributeBooster.
class BoosterWindow final : public Panel
{
public:
    struct Parts
    {
        Image& boosterIcon;
        Label& titleText;
        Label& nameText;
        LocalizedText& descriptionText;
        Label& boostValueText;
        Button& maxUpgradeButton;
        CurrencyButton& upgradeButton;
    };

    BoosterWindow(const Parts& parts, Settings settings);

    AttributeBoosterEvent onBeforeUpgrade;
    // Bind Refresh to it.
    AttributeBoosterEvent onUpgradeComplete;

    // For the upgrade button, once it has spent its price.
    void UpgradeBooster();

private:
    void ApplyContext(const PanelContext& context) override;
    void Display();

    Parts _parts;
    Handle<AttributeBooster> _booster;
};

class BoosterListItem final : public RecyclerItem
{
public:
    struct Parts
    {
        Image& icon;
        Label& name;
        Label& description;
        // Its parent shows only with a timer.
        Label& timerText;
        CanvasGroup& canvasGroup;
    };

    explicit BoosterListItem(const Parts& parts) : _parts(parts) {}

    Image& icon() const { return _parts.icon; }
    Label& boosterName() const { return _parts.name; }
    Label& boosterDescription() const { return _parts.description; }

    void SetTimerValue(const std::optional<std::string>& value);
    // Whether the row is lit; the component's own switch is left alone.
    void SetEnabled(bool enabled);

private:
    Parts _parts;
};

class BoosterListPanel final : public ListPanel
{
public:
    BoosterListPanel(const BoosterSet& boosters, Settings settings)
        : ListPanel(std::move(settings)), _boosters(boosters)
    {}

    int GetDataCount() const override { return static_cast<int>(_boosters.boosters().size()); }
    void OnCreateItem(RecyclerItem& /*item*/) override {}
    void OnUpdateItem(RecyclerItem& item) override;

private:
    const BoosterSet& _boosters;
};

} // namespace Nimbo::UI
