/*
 * Fills the two windows and hides them. Apply only sets the contents; showing the object is left
 * to the caller, while Close hides both the object and the dim behind it.
 */
#include "ui/screens/InfoPanels.h"

#include "game/core/Utils.h"
#include "platform/widgets/Label.h"
#include "ui/framework/UIController.h"

namespace Nimbo::UI {

void UnlockStandPanel::Apply(Action callback, currency price, int standsUnlocked, int standsMax,
                             std::string_view countTerm)
{
    _price = price;
    _priceText.SetText(price.ToString());
    _standsUnlockedText.SetText(Utils::Translate(countTerm, standsUnlocked, standsMax));
    _callback = std::move(callback);
}

void UnlockStandPanel::Unlock()
{
    // Needs an earlier Apply. The callback runs while the window is still open, and Close follows
    // it.
    _callback();
    Close();
}

void UnlockStandPanel::Close()
{
    object().SetActive(false);
    UIController::HideDim();
}

void HappinessInfoPanel::Apply(float bonus)
{
    constexpr std::array kBandEnds{-0.1f, 0.0f, 0.1f, 0.2f, 0.3f, 0.4f};
    constexpr std::size_t kNeutralBand = 2;
    // Counts the ends that are not above the bonus: -0.2 gives band 0, 0.05 gives 2, and exactly
    // 0.1 already gives 3.
    const auto band = static_cast<std::size_t>(std::ranges::upper_bound(kBandEnds, bonus) - kBandEnds.begin());
    _happinessBonusValue.SetText(Utils::Translate("Happiness.Bonus", bonus > 0 ? "+" : "", bonus * 100));
    _happinessBonusValue.SetColor(_colors[band < _colors.size() ? band : kNeutralBand]);
}

void HappinessInfoPanel::Close()
{
    object().SetActive(false);
    UIController::HideDim();
}

} // namespace Nimbo::UI
