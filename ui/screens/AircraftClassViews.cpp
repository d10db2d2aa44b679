/*
 * Shows an aircraft class as a sprite with an optional name, and pairs two such displays with a
 * button that sells the next class. Display binds a level, and each purchase raises the upgrade
 * event and then displays the same level again.
 */
#include "ui/screens/AircraftClassViews.h"

#include "platform/base/Format.h"
#include "platform/widgets/LocalizedText.h"
#include "ui/hud/CurrencyButton.h"

namespace Nimbo::UI {

void AircraftClassDisplay::DisplayClass(int aircraftClass)
{
    _currentClass = aircraftClass;
    const AirportClass shown{aircraftClass};
    const auto item = std::ranges::find(_sprites.items, shown, &AircraftClassSprites::Item::aircraftClass);
    // A class without an entry gets an empty sprite, so that the picture of the class shown before
    // does not remain.
    _image.SetSprite(item != _sprites.items.end() ? item->sprite : Sprite());
    if (_name != nullptr)
        _name->SetTerm(FormatText("AircraftClass.{0}", NameOf(shown)));
}

void AircraftClassUpgradeView::Display(Level& level)
{
    _attribute = &level;
    // Levels count from 1 and classes from 0, so level 1 is shown as class 0.
    const int current = level.intValue() - 1;
    _currentClass.DisplayClass(current);
    if (AirportClass{current} > AirportClass::International)
        return;
    _nextClass.DisplayClass(current + 1);
    _upgradeButton.SetAmount(level.upgradeCost());
}

void AircraftClassUpgradeView::OnWake()
{
    _upgradeButton.onCurrencySpent.Add(*this, &AircraftClassUpgradeView::OnCurrencySpent);
    // The handle is empty until the first Display. Refusing until then also keeps OnCurrencySpent
    // from dereferencing it.
    _upgradeButton.canInteract = {*this, [this] { return _attribute && _attribute->canUpgrade(); }};
}

void AircraftClassUpgradeView::OnCurrencySpent()
{
    // Listeners must carry out the upgrade before Raise returns, since Display reads the level
    // straight afterwards and would otherwise show the old class and price again.
    onAttributeUpgrade.Raise(*_attribute);
    Display(*_attribute);
}

} // namespace Nimbo::UI
