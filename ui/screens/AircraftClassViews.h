// The class of aircraft that a stand takes, and the offer of the next one.
#pragma once

#include "game/config/AircraftConfig.h"
#include "game/model/ExposedAttribute.h"
#include "platform/scene/Component.h"

namespace Nimbo {
class Image;
class LocalizedText;
} // namespace Nimbo

namespace Nimbo::UI {

class CurrencyButton;

struct AircraftClassSprites
{
    struct Item
    {
        AirportClass aircraftClass;
        Sprite sprite;
    };

    std::vector<Item> items;
};

class AircraftClassDisplay final : public Component
{
public:
    AircraftClassDisplay(AircraftClassSprites sprites, Image& image, LocalizedText* name = nullptr)
        : _sprites(std::move(sprites)), _image(image), _name(name)
    {}

    int currentClass() const { return _currentClass; }
    void DisplayClass(int aircraftClass);

private:
    AircraftClassSprites _sprites;
    Image& _image;
    LocalizedText* _name;
    int _currentClass = 0;
};

// Its button takes the money. The upgrade itself is left to whoever is bound to onAttributeUpgrade.
class AircraftClassUpgradeView final : public Component
{
public:
    AircraftClassUpgradeView(AircraftClassDisplay& currentClass, AircraftClassDisplay& nextClass,
                             CurrencyButton& upgradeButton)
        : _currentClass(currentClass), _nextClass(nextClass), _upgradeButton(upgradeButton)
    {}

    AttributeEvent onAttributeUpgrade;

    CurrencyButton& upgradeButton() const { return _upgradeButton; }
    void Display(Level& level);

private:
    void OnWake() override;
    void OnCurrencySpent();

    AircraftClassDisplay& _currentClass;
    AircraftClassDisplay& _nextClass;
    CurrencyButton& _upgradeButton;
    Handle<Level> _attribute;
};

} // namespace Nimbo::UI
