// The two small windows that the UIController shows by itself, outside the window queue.
#pragma once

#include "engine/core/Currency.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <array>
#include <string_view>

namespace Nimbo {
class Label;
}

namespace Nimbo::UI {

class UnlockStandPanel final : public Component
{
public:
    UnlockStandPanel(Label& priceText, Label& standsUnlockedText)
        : _priceText(priceText), _standsUnlockedText(standsUnlockedText)
    {}

    // The term names what is unlocked: "Security lanes unlocked: {0}/{1}".
    void Apply(Action callback, currency price, int standsUnlocked, int standsMax, std::string_view countTerm);
    currency price() const { return _price; }
    void Unlock();
    void Close();

private:
    Label& _priceText;
    Label& _standsUnlockedText;
    Action _callback;
    currency _price;
};

class HappinessInfoPanel final : public Component
{
public:
    // For a bonus below -10%, and then for each further 10% up to 40%.
    using Colors = std::array<Color, 6>;

    HappinessInfoPanel(Label& happinessBonusValue, const Colors& colors)
        : _happinessBonusValue(happinessBonusValue), _colors(colors)
    {}

    void Apply(float bonus);
    void Close();

private:
    Label& _happinessBonusValue;
    Colors _colors;
};

} // namespace Nimbo::UI
