/*
 * Sells prestige levels and lists the airports that they lead through. The two screens meet in
 * PrestigeController: the list raises onUpgradeClick when the current row's button is pressed,
 * while the window buys a level and hands over to another panel at the maximum. Rows are recycled,
 * so OnCreateItem binds their handlers and OnUpdateItem rewrites their whole look. IsForSale
 * decides both whether a buy button is visible and whether it reacts.
 */
#include "ui/screens/PrestigeScreens.h"

#include "game/core/Utils.h"
#include "platform/widgets/Canvas.h"
#include "ui/framework/ButtonTransition.h"
#include "ui/framework/PanelOpener.h"
#include "ui/framework/ProgressBars.h"
#include "ui/screens/Pointer.h"

namespace Nimbo::UI {
namespace {

constexpr int kStarsOfACompletedAirport = 5;

void SetShine(const Button& button, bool on)
{
    // A button without a ButtonTransition has no shine and is left as it is.
    if (auto* transition = button.object().Get<ButtonTransition>())
        transition->SetShineEnabled(on);
}

} // namespace

PrestigeWindow::PrestigeWindow(const Parts& parts, Settings settings) : Panel(std::move(settings)), _parts(parts)
{
    // The controller is tested before it is asked anything, so the button stays inert while it is
    // unresolved.
    parts.upgradeButton.canInteract = {*this, [this] { return isShown() && prestige && !prestige->isMaxPrestige(); }};
}

void PrestigeWindow::UpgradePrestige()
{
    // The old airport lasts a little longer, and the button would go on selling the level that was just bought.
    Dismiss();
    prestige->Upgrade();
}

void PrestigeWindow::OnAfterShow()
{
    // At the maximum there is no level left to sell, so the window closes itself before the
    // optional opener brings up its replacement.
    if (!prestige->isMaxPrestige())
        return;
    DismissImmediately();
    if (_parts.maxPrestigePanelOpener != nullptr)
        _parts.maxPrestigePanelOpener->OpenPanel();
}

void PrestigeWindow::Display()
{
    _parts.currentBoostValueText.SetText(FormatText("x{0}", prestige->incomeMultiplier()));
    _parts.nextBoostValueText.SetText(FormatText("x{0}", prestige->nextMultiplier()));
    _parts.upgradeButton.SetAmount(prestige->upgradePrice());
    SetShine(_parts.upgradeButton.button(), _parts.upgradeButton.canSpend());
}

// Call it after the buttons' active state and amount are set: only a button that is active at that
// moment has its shine updated.
void AirportListItem::SetEnabled(bool enabled)
{
    _parts.selectables.SetInteractable(enabled);
    if (buyButton().object().activeSelf())
        SetShine(buyButton().button(), buyButton().canSpend());
    if (upgradeButton().object().activeSelf())
        SetShine(upgradeButton(), _prestigeUpgradeAvailable);
}

void AirportListItem::SetComingSoon()
{
    for (SceneObject* hidden : {&_parts.completedView, &_parts.starBar, &_parts.lockedView, &upgradeButton().object(),
                                &maxPrestigeButton().object(), &buyButton().object()})
        hidden->SetActive(false);
    _parts.comingSoonView.SetActive(true);
    _parts.selectables.SetInteractable(false);
}

// Restores only the star bar and the badge. OnUpdateItem sets the other parts that SetComingSoon
// hides, and SetEnabled the selectables.
void AirportListItem::SetPlayable()
{
    _parts.starBar.SetActive(true);
    _parts.comingSoonView.SetActive(false);
}

AirportListPanel::AirportListPanel(const AirportSet& airports, PointerOpener* pointerOpener, Settings settings)
    : ListPanel(std::move(settings)), _airports(airports), _pointerOpener(pointerOpener)
{}

void AirportListPanel::OnCreateItem(RecyclerItem& item)
{
    auto& row = dynamic_cast<AirportListItem&>(item);
    // The index is read from the row at each check, because a recycled row comes to stand for
    // another airport.
    row.buyButton().canInteract = {*this, [this, &row] { return IsForSale(row.index()); }};
    row.buyButton().onCurrencySpent.Add(*this, &AirportListPanel::OnAirportPurchased);
    row.upgradeButton().onClick.Add(*this, &AirportListPanel::OnUpgradeClick);
    row.maxPrestigeButton().onClick.Add(*this, &AirportListPanel::OnUpgradeClick);
    row.SetPrestigeUpgradeAvailable(prestige->upgradeAvailable());
}

void AirportListPanel::OnUpdateItem(RecyclerItem& item)
{
    auto& row = dynamic_cast<AirportListItem&>(item);
    const int index = item.index();
    const AirportSet::AirportDefinition& airport = _airports.GetAirportAt(index);
    row.airportName().SetText(Utils::Translate(airport.name));
    row.image().SetSprite(airport.banner);
    if (airport.isComingSoon())
    {
        row.SetComingSoon();
        return;
    }

    const int current = _airports.currentAirportIndex();
    const bool next = IsForSale(index);
    row.SetPlayable();
    row.SetPrestigeUpgradeAvailable(prestige->upgradeAvailable());
    row.buyButton().object().SetActive(next);
    row.buyButton().SetAmount(_airports.nextAirportPrice());
    row.upgradeButton().object().SetActive(index == current && !prestige->isMaxPrestige());
    row.maxPrestigeButton().object().SetActive(index == current && prestige->isMaxPrestige());
    // A different row object may stand for the current airport after recycling, so the anchor is
    // set again on each update.
    if (index == current && _pointerOpener)
        _pointerOpener->SetAnchor(&row.upgradeButton().object());

    // With current airport 2, rows 0 and 1 are lit and completed with 5 stars, row 2 is lit and
    // shows its own prestige, row 3 is either for sale or locked, and row 4 is locked.
    row.SetEnabled(index <= current);
    row.lockedView().SetActive(index > current && !next);
    row.completedView().SetActive(index < current);
    if (index == current)
        row.progressBar().SetValue(prestige->currentPrestige());
    else
        row.progressBar().SetValue(index < current ? kStarsOfACompletedAirport : 0);
}

void AirportListPanel::OnAirportPurchased()
{
    // The price is read before the switch, since it is relative to the current airport.
    airportUpgradeEvent.Raise(_airports.nextAirportPrice());
    prestige->SwitchToNextAirport();
}

void AirportListPanel::OnUpgradeClick()
{
    Dismiss();
    onUpgradeClick.Raise();
}

bool AirportListPanel::IsForSale(int index) const
{
    // Only the airport right after the current one can be sold, and only at the maximum prestige:
    // with current airport 2, index 3 may pass but 4 cannot.
    return index == _airports.currentAirportIndex() + 1 && prestige->isMaxPrestige() && prestige->hasNextAirport();
}

} // namespace Nimbo::UI
