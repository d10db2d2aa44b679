/*
 * Lists a section's stands and shows, for the selected row, what can be bought: an unlock, staff
 * or upgrades. Selection runs through SetCurrentStand, which clamps the index, redraws, tells
 * listeners which stand or section is now in context, and scrolls. Purchases change the model
 * first and then redraw from it, so the views hold no copy of its state beyond the selected index.
 * The subclasses supply the row count, the stand at an index and the attributes to show; a null
 * stand stands for the locked row throughout.
 */
#include "ui/screens/StandsViews.h"

#include "game/airport/airside/AircraftGateController.h"
#include "game/airport/airside/HandlingFacilityController.h"
#include "game/airport/airside/TowerController.h"
#include "game/airport/terminal/UnlockableControllerSection.h"
#include "ui/hud/CurrencyButton.h"
#include "ui/screens/AircraftClassViews.h"
#include "ui/screens/AttributeDisplays.h"
#include "ui/screens/SectionPropertiesPanel.h"

namespace Nimbo::UI {
namespace {

// Lets the page finish taking its context.
constexpr float kSettleTime = 0.05f;

// Adds one locked row while something is left to unlock: 3 of 5 gives 4 rows, 5 of 5 gives 5.
int RowsFor(int unlocked, int total)
{
    return unlocked < total ? unlocked + 1 : unlocked;
}

int RowsOf(const UnlockableControllerSection& section)
{
    return RowsFor(section.activeControllerCount(), section.maxControllerCount());
}

// Null marks the locked row, whose index equals the active count: with 3 active, indices 0 to 2
// give stands and 3 gives null.
AttributesHolder* UnlockedChild(const UnlockableControllerSection& section, int index)
{
    return index < section.activeControllerCount() ? section.GetControllerAt<AttributesHolder>(index) : nullptr;
}

// The order of Kinds decides which display gets which attribute: the first kind goes to the first
// display. Displays beyond the number of kinds are left untouched.
template <class... Kinds>
void DisplayRows(const AttributesHolder& stand, std::span<AttributeDisplay* const> displays)
{
    if (displays.size() < sizeof...(Kinds))
        throw std::logic_error("A stands view has too few attribute displays");
    auto display = displays.begin();
    ((*display++)->Display(*Handle(stand.GetAttribute<Kinds>())), ...);
}

void ShowView(const Handle<SceneObject>& view, bool shown)
{
    // Some kinds of section have no such view, so an empty handle is skipped.
    if (view)
        view->SetActive(shown);
}

} // namespace

Image& StandItem::icon() const
{
    return dynamic_cast<Image&>(*Handle(_parts.itemImage.targetGraphic()));
}

void StandItem::OnItemSelected(bool selected)
{
    // The selected row's toggle cannot be pressed again, so a second press does not switch it off.
    // Rows that lose the selection become pressable here.
    _parts.itemToggle.SetInteractable(!selected);
    if (selected)
        onSelected.Raise(*this);
}

void StandItem::SetLocked(bool locked)
{
    _parts.itemImage.SetInteractable(!locked);
    _parts.standLockedIndicators.SetActive(locked);
    _parts.standUnlockedIndicators.SetActive(!locked);
    // Rows count from 0 and labels from 1, so index 0 reads "1".
    _parts.number.SetText(std::to_string(index() + 1));
}

void StandItem::SetUpgradeAvailable(bool available)
{
    _parts.upgradeAvailable.SetActive(available);
}

void StandItem::SetSelected(bool selected)
{
    _parts.itemToggle.SetIsOn(selected);
}

// Casting to a reference makes a section of the wrong kind throw std::bad_cast instead of yielding
// null.
template <class Section>
Section& StandsView::section() const
{
    return dynamic_cast<Section&>(_parts.parent.section());
}

StandsView::StandsView(Parts parts) : _parts(std::move(parts))
{
    // Either button may be absent, depending on the kind of section, so each condition is attached
    // only where there is a button.
    if (_parts.standUnlockButton)
        _parts.standUnlockButton->canInteract = {*this, &StandsView::CanUnlock};
    if (_parts.standAutomateButton)
        _parts.standAutomateButton->canInteract = {*this, &StandsView::CanAutomate};
}

void StandsView::SetCurrentStand(int index)
{
    _currentStandIndex = ClampToRows(index);
    Redraw();
    AttributesHolder* stand = currentStand();
    // Raised after the redraw, and with the section itself when the locked row is selected, so
    // listeners get a context in both cases.
    onNestedContextChanged.Raise(stand != nullptr ? *stand : _parts.parent.section());
    ScrollTo(_currentStandIndex);
}

// While the view is hidden only the index is kept. ApplyContext picks it up at the next showing,
// unless the context names a stand of its own.
void StandsView::SetSelectedItem(int index)
{
    if (isShown())
        SetCurrentStand(index);
    else
        _currentStandIndex = ClampToRows(index);
}

void StandsView::SelectLockedItem()
{
    // The last row is worked out when the delay ends, not now, so it reflects the row count at
    // that moment.
    Invoke({*this, &StandsView::SelectLastRow}, kSettleTime);
}

void StandsView::SelectLastItem()
{
    Invoke({*this, &StandsView::ShowLastStand}, kSettleTime);
}

void StandsView::Redraw()
{
    DisplayStandAttributes(currentStand());
    UpdateSelf();
}

void StandsView::UpgradeAttribute(ExposedAttribute& attribute)
{
    // The upgrade comes first because both the redraw here and the page's refresh show its result.
    attribute.Upgrade();
    Redraw();
    _parts.parent.Refresh();
}

void StandsView::UpgradeStandsCount()
{
    Handle(_parts.parent.section().GetAttribute<CountAttribute>())->Upgrade();
    // The index stays the same although its meaning may change: with 3 stands unlocked the locked
    // row is index 3, and once a fourth is active that index is the new stand.
    SetCurrentStand(_currentStandIndex);
    // The new stand may not have its attributes yet, so it is drawn again once it is initialized.
    if (AttributesHolder* stand = currentStand())
        stand->RunWhenInitialized({*this, &StandsView::Redraw});
}

// Needs a selected stand that carries a ControllerAutomation; CanAutomate checks both before the
// button can be pressed.
void StandsView::AutomateStand()
{
    Handle(Handle(currentStand())->object().Get<ControllerAutomation>())->EnableAutomation();
    Redraw();
}

void StandsView::OnCreateItem(RecyclerItem& item)
{
    auto& row = dynamic_cast<StandItem&>(item);
    row.onSelected.Add(*this, [this](RecyclerItem& selected) { onItemSelected.Raise(selected); });
    row.onSelected.Add(*this, &StandsView::OnClickItem);
    // This is how the list keeps a single selection: each row listens for the others and switches
    // itself off when another one is selected. The row is the listener here, while the view is the
    // listener for the two handlers above.
    onItemSelected.Add(row, [&row](const RecyclerItem& selected) {
        if (&selected != &row)
            row.SetSelected(false);
    });
}

void StandsView::OnUpdateItem(RecyclerItem& item)
{
    auto& row = dynamic_cast<StandItem&>(item);
    row.SetLocked(GetStandAt(row.index()) == nullptr);
    // Rows are reused for other indices, so the selection is set from the index each time and not
    // kept in the row.
    row.SetSelected(row.index() == _currentStandIndex);
}

bool StandsView::IsStandAutomated(const AttributesHolder& stand) const
{
    const auto* target = dynamic_cast<const IAutomationTarget*>(&stand);
    // A stand that is no automation target has no staff to hire and counts as automated, so its
    // attributes are shown without that step.
    return target == nullptr || target->isAutomationEnabled();
}

void StandsView::OnEnable()
{
    // No button is left at an old price meanwhile.
    Redraw();
    Invoke({*this, &StandsView::ShowWithParentContext}, kSettleTime);
}

void StandsView::OnDisable()
{
    Panel::OnDisable();
    onDismiss().Raise(*this);
}

void StandsView::ApplyContext(const PanelContext& context)
{
    // A context that is a child of the section selects its own row; for others, such as the
    // section itself, the last selection stays.
    const auto* child = context.As<ISectionChild>();
    SetCurrentStand(child != nullptr ? child->index() : _currentStandIndex);
}

void StandsView::ShowWithParentContext()
{
    const bool wasShown = isShown();
    Show(_parts.parent.context());
    // A panel that already counted as shown still has to announce that its tab was opened, so the
    // event is raised here.
    if (wasShown)
        onShow().Raise(*this);
}

// The last row may be the locked one, so the row before it is tried next. With 3 of 5 unlocked
// there are 4 rows: index 3 is null and index 2 is the stand shown.
void StandsView::ShowLastStand()
{
    AttributesHolder* stand = GetStandAt(GetDataCount() - 1);
    if (stand == nullptr)
        stand = GetStandAt(GetDataCount() - 2);
    if (stand == nullptr)
        return;
    _parts.parent.Show(stand);
    Show(stand);
}

void StandsView::OnClickItem(const RecyclerItem& item)
{
    // The selected row also reports when it is scrolled back into view, and must not stop the list then.
    if (item.index() != _currentStandIndex)
        SetCurrentStand(item.index());
}

// Shows at most one of four views: dependency, unlock, automate or attributes. An automated stand
// that is not yet initialized shows none of them, until a later redraw.
void StandsView::DisplayStandAttributes(AttributesHolder* stand)
{
    const bool unlocked = stand != nullptr;
    const bool automated = unlocked && IsStandAutomated(*stand);
    const bool dependency = !unlocked && IsDependencyRequired();
    // A stand gets its attributes a few frames after it was bought.
    const bool upgradable = automated && stand->initialized();
    ShowView(_parts.standDependencyView, dependency);
    ShowView(_parts.standUnlockView, !unlocked && !dependency);
    ShowView(_parts.standAutomateView, unlocked && !automated);
    _parts.standAttributesView.SetActive(upgradable);

    if (upgradable)
        DisplayStandAttributes(*stand, _parts.attributeDisplays);
    else if (unlocked && !automated)
        _parts.standAutomateButton->SetAmount(dynamic_cast<IAutomationTarget&>(*stand).automationCost());
    else if (const auto* count = _parts.parent.section().GetAttribute<CountAttribute>(); !unlocked && count != nullptr)
        _parts.standUnlockButton->SetAmount(count->intValue() != 0 ? count->upgradeCost() : currency());
}

// The upper bound is applied first, so an empty list gives 0 and not -1. With 4 rows, index 7
// becomes 3.
int StandsView::ClampToRows(int index) const
{
    return std::max(0, std::min(index, GetDataCount() - 1));
}

// Follows the same conditions that bring up the unlock view, and adds that the count can be
// upgraded.
bool StandsView::CanUnlock() const
{
    const auto* count = _parts.parent.section().GetAttribute<CountAttribute>();
    return currentStand() == nullptr && !IsDependencyRequired() && count != nullptr && count->canUpgrade();
}

bool StandsView::CanAutomate() const
{
    const AttributesHolder* stand = currentStand();
    if (stand == nullptr || !stand->initialized() || IsStandAutomated(*stand))
        return false;
    // A gate may report the staff only some frames after they were paid for.
    const auto* automation = stand->object().Get<ControllerAutomation>();
    // Asking the component as well keeps the button from taking a second payment in those frames.
    return automation != nullptr && !automation->isAutomationEnabled();
}

int GatewaySectionStandsView::GetDataCount() const
{
    return RowsOf(section<UnlockableControllerSection>());
}

AttributesHolder* GatewaySectionStandsView::GetStandAt(int index) const
{
    return UnlockedChild(section<UnlockableControllerSection>(), index);
}

void GatewaySectionStandsView::DisplayStandAttributes(AttributesHolder& stand, Displays displays)
{
    DisplayRows<Power, Capacity>(stand, displays);
}

bool GatewaySectionStandsView::IsDependencyRequired() const
{
    return section<UnlockableControllerSection>().IsStandDependencyRequired();
}

int PassengerProviderStandsView::GetDataCount() const
{
    return RowsOf(section<UnlockableControllerSection>());
}

AttributesHolder* PassengerProviderStandsView::GetStandAt(int index) const
{
    return UnlockedChild(section<UnlockableControllerSection>(), index);
}

void PassengerProviderStandsView::DisplayStandAttributes(AttributesHolder& stand, Displays displays)
{
    DisplayRows<Power, Capacity, Speed>(stand, displays);
}

int PropertyHandlersView::GetDataCount() const
{
    const auto& facility = section<HandlingFacilityController>();
    return RowsFor(facility.activeHandlersCount(), facility.totalHandlersCount());
}

AttributesHolder* PropertyHandlersView::GetStandAt(int index) const
{
    const auto& facility = section<HandlingFacilityController>();
    // The lower bound matters too, since callers step back from the row count and can arrive at a
    // negative index.
    return index >= 0 && index < facility.activeHandlersCount() ? &facility.GetHandler(index) : nullptr;
}

void PropertyHandlersView::DisplayStandAttributes(AttributesHolder& stand, Displays displays)
{
    DisplayRows<Power, Capacity, Speed>(stand, displays);
}

bool PropertyHandlersView::IsDependencyRequired() const
{
    return section<HandlingFacilityController>().IsHandlerDependencyRequired();
}

int TowerStandsView::GetDataCount() const
{
    return section<TowerController>().activeGatesCount();
}

void TowerStandsView::OnUpdateItem(RecyclerItem& item)
{
    StandsView::OnUpdateItem(item);
    const Handle<AircraftClassDisplay> display =
        dynamic_cast<StandItem&>(item).icon().object().Get<AircraftClassDisplay>();
    // Levels start at 1 and classes at 0, so a gate at level 1 shows class 0.
    display->DisplayClass(section<TowerController>().GetAircraftGate(item.index()).level() - 1);
}

AttributesHolder* TowerStandsView::GetStandAt(int index) const
{
    return index >= 0 && index < GetDataCount() ? &section<TowerController>().GetAircraftGate(index) : nullptr;
}

// The tower has one attribute per stand and its own views for it, so the general displays go
// unused. Exactly one of the two views is active: the upgrade while a level is left, otherwise the
// class reached.
void TowerStandsView::DisplayStandAttributes(AttributesHolder& stand, Displays /*displays*/)
{
    Level& level = *Handle(stand.GetAttribute<Level>());
    _classUpgradeView.object().SetActive(level.canUpgrade());
    _maxClassView.object().SetActive(!level.canUpgrade());
    if (level.canUpgrade())
        _classUpgradeView.Display(level);
    else
        _maxClassView.DisplayClass(level.intValue() - 1);
}

} // namespace Nimbo::UI
