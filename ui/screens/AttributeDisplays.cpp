/*
 * Fills the rows for attributes and boosters and passes their clicks on as events. An attribute
 * row shows level, value and the next gain, and swaps its upgrade button for the maximum one when
 * no upgrade is left. Once the currency is spent it raises its event and then draws itself again,
 * so the handler has to apply the upgrade before returning for the new level to show. A booster
 * row shows a title or a boost, depending on its level.
 */
#include "ui/screens/AttributeDisplays.h"

#include "platform/base/Format.h"
#include "platform/widgets/LocalizedText.h"
#include "ui/framework/ButtonTransition.h"
#include "ui/framework/ProgressBars.h"
#include "ui/hud/CurrencyButton.h"

namespace Nimbo::UI {

void AttributeDisplay::Display(ExposedAttribute& attribute)
{
    // Stored first, because RefreshButtons asks CanUpgrade, which reads it.
    _attribute = &attribute;
    _parts.upgradeButton.SetAmount(attribute.upgradeCost());
    _parts.levelBar.SetProgress(attribute.levelProgress());
    _parts.levelBar.SetValue(attribute.levelDisplay());
    // The curve goes on past the last level, but nobody can buy that gain.
    const std::string gain = attribute.canUpgrade() ? attribute.upgradeGainDisplay() : std::string();
    _parts.valueText.SetText(FormatText(_parts.valueFormat, attribute.valueDisplay(), gain));
    RefreshButtons();
}

void AttributeDisplay::OnWake()
{
    _parts.upgradeButton.onCurrencySpent.Add(*this, &AttributeDisplay::OnCurrencySpent);
    _parts.upgradeButton.canInteract = {*this, &AttributeDisplay::CanUpgrade};
    // Before the first Display there is no attribute, so CanUpgrade is false and the maximum
    // button shows.
    RefreshButtons();
}

void AttributeDisplay::RefreshButtons()
{
    _parts.upgradeButton.object().SetActive(CanUpgrade());
    _parts.maxUpgradeButton.object().SetActive(!CanUpgrade());
}

void AttributeDisplay::OnCurrencySpent()
{
    onAttributeUpgrade.Raise(*_attribute);
    Display(*_attribute);
}

MultipliedAttributeDisplay::MultipliedAttributeDisplay(const Parts& parts)
    : AttributeDisplay(parts), _bar(dynamic_cast<MultiplierProgressBar&>(parts.levelBar))
{}

void MultipliedAttributeDisplay::Display(ExposedAttribute& attribute)
{
    // Cast before the base draws, so an attribute of the wrong kind throws with the row still
    // unchanged.
    const auto& boosted = dynamic_cast<const LevelBoostedAttribute&>(attribute);
    AttributeDisplay::Display(attribute);
    _bar.SetMultiplierBonusText(boosted.nextLevelBoostDisplay());
    _bar.SetTargetLevelText(boosted.nextBoostLevelDisplay());
}

void BoosterAttributeDisplay::Display(Booster* booster)
{
    // A null booster and one of another type both become null here, and both hide the row.
    _booster = dynamic_cast<AttributeBooster*>(booster);
    object().SetActive(static_cast<bool>(_booster));
    if (!_booster)
        return;

    const int level = _booster->level();
    _parts.localizedText.SetTerm(level <= 0 ? _booster->titleLocalizationTerm() : std::string());
    if (level > 0)
    {
        // Only the plus has to be added, as a negative number brings its own minus. A boost of
        // 0.25 with a positive next step reads "+25.0%".
        const char* sign = _booster->nextBoostValue() > 0 ? "+" : "";
        _parts.localizedText.label().SetText(FormatText("{0}{1:N1}%", sign, _booster->boostValue() * 100));
        _parts.levelText.SetText(std::to_string(level));
    }
    _parts.description.SetText(_booster->GetDescription());
    _parts.boosterIcon.SetSprite(_booster->boosterIcon());
    SetLocked(level == 0);
}

void BoosterAttributeDisplay::SetLocked(bool locked)
{
    _parts.buttonTransition.SetLocked(locked);
    _parts.lockedIcon.SetActive(locked);
    _parts.levelIndicator.SetActive(!locked);
    // Changing the lock also clears the upgrade mark. Display ends with this call, so
    // SetUpgradeAvailable has to come after Display.
    SetUpgradeAvailable(false);
}

void BoosterAttributeDisplay::SetUpgradeAvailable(bool available)
{
    _parts.upgradeAvailableIcon.SetActive(available);
}

void BoosterAttributeDisplay::OnItemClicked()
{
    if (_booster)
        onClicked.Raise(*_booster);
}

} // namespace Nimbo::UI
