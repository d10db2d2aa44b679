// The rows of a section's page: an attribute with its upgrade button, and a booster.
#pragma once

#include "game/model/ExposedAttribute.h"
#include "game/progression/Booster.h"
#include "platform/scene/Component.h"

namespace Nimbo {
class Button;
class Image;
class Label;
class LocalizedText;
} // namespace Nimbo

namespace Nimbo::UI {

class AbsProgressBar;
class ButtonTransition;
class CurrencyButton;
class MultiplierProgressBar;

// Its button takes the money. The upgrade itself is left to whoever is bound to onAttributeUpgrade.
class AttributeDisplay : public Component
{
public:
    struct Parts
    {
        AbsProgressBar& levelBar;
        CurrencyButton& upgradeButton;
        // Takes the upgrade button's place at the last level.
        Button& maxUpgradeButton;
        Label& valueText;
        // Gets the value, and what the next level adds.
        std::string valueFormat = "{0}<br><style=\"paramValue\">{1}</style>";
    };

    explicit AttributeDisplay(Parts parts) : _parts(std::move(parts)) {}

    AttributeEvent onAttributeUpgrade;

    CurrencyButton& upgradeButton() const { return _parts.upgradeButton; }
    virtual void Display(ExposedAttribute& attribute);
    bool CanUpgrade() const { return _attribute && _attribute->canUpgrade(); }

private:
    void OnWake() override;
    void RefreshButtons();
    void OnCurrencySpent();

    Parts _parts;
    Handle<ExposedAttribute> _attribute;
};

// Also shows the next milestone of a LevelBoostedAttribute. Throws for another kind of attribute or bar.
class MultipliedAttributeDisplay final : public AttributeDisplay
{
public:
    explicit MultipliedAttributeDisplay(const Parts& parts);

    void Display(ExposedAttribute& attribute) override;

private:
    MultiplierProgressBar& _bar;
};

class BoosterAttributeDisplay final : public Component
{
public:
    struct Parts
    {
        ButtonTransition& buttonTransition;
        Image& boosterIcon;
        // The title until the booster is bought, and then its boost.
        LocalizedText& localizedText;
        Label& description;
        SceneObject& lockedIcon;
        SceneObject& upgradeAvailableIcon;
        SceneObject& levelIndicator;
        Label& levelText;
    };

    explicit BoosterAttributeDisplay(const Parts& parts) : _parts(parts) {}

    AttributeBoosterEvent onClicked;

    const AttributeBooster* booster() const { return _booster.get(); }
    // Hides itself for anything but an AttributeBooster.
    void Display(Booster* booster);
    void SetLocked(bool locked);
    void SetUpgradeAvailable(bool available);
    bool IsUpgradeAvailable() const { return _booster && _booster->canUpgrade(); }
    void OnItemClicked();

private:
    Parts _parts;
    Handle<AttributeBooster> _booster;
};

} // namespace Nimbo::UI
