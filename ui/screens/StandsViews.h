// The second tab of a section's page: a list of its desks, spots, vehicles or stands, and what can be bought for the
// selected one.
#pragma once

#include "game/model/AttributesHolder.h"
#include "ui/framework/ListPanel.h"

#include <span>

namespace Nimbo {
class Image;
class Label;
class Selectable;
class Toggle;
} // namespace Nimbo

namespace Nimbo::UI {

class AircraftClassDisplay;
class AircraftClassUpgradeView;
class AttributeDisplay;
class CurrencyButton;
class SectionPropertiesPanel;

// Bind its toggle's event to OnItemSelected.
class StandItem final : public RecyclerItem
{
public:
    struct Parts
    {
        Toggle& itemToggle;
        // Its target graphic is the icon.
        Selectable& itemImage;
        Label& number;
        SceneObject& upgradeAvailable;
        SceneObject& standLockedIndicators;
        SceneObject& standUnlockedIndicators;
    };

    explicit StandItem(const Parts& parts) : _parts(parts) {}

    RecyclerItemEvent onSelected;

    Image& icon() const;
    void OnItemSelected(bool selected);
    void SetLocked(bool locked);
    void SetUpgradeAvailable(bool available);
    void SetSelected(bool selected);

private:
    Parts _parts;
};

// After the unlocked stands comes a row for the next one, while there is one. Each kind throws when the page's section
// is not its own.
class StandsView : public ListPanel
{
public:
    struct Parts
    {
        SectionPropertiesPanel& parent;
        // For a stand that waits for a purchase in another section.
        Handle<SceneObject> standDependencyView;
        // The tower has neither.
        Handle<SceneObject> standUnlockView;
        Handle<CurrencyButton> standUnlockButton;
        // A street has neither.
        Handle<SceneObject> standAutomateView;
        Handle<CurrencyButton> standAutomateButton;
        SceneObject& standAttributesView;
        std::vector<AttributeDisplay*> attributeDisplays;
    };

    explicit StandsView(Parts parts);

    // With the selected stand, or with the section for the locked row.
    ControllerEvent onNestedContextChanged;
    RecyclerItemEvent onItemSelected;

    // Both are null for the locked row.
    virtual AttributesHolder* GetStandAt(int index) const = 0;
    AttributesHolder* currentStand() const { return GetStandAt(_currentStandIndex); }
    // An index beyond the rows selects the last.
    void SetCurrentStand(int index);
    void SetSelectedItem(int index);
    void SelectLockedItem();
    void SelectLastItem();
    // Shows how things stand now, and keeps the selection.
    void Redraw();

    // For the spent events of the rows, the unlock button and the automate button.
    virtual void UpgradeAttribute(ExposedAttribute& attribute);
    void UpgradeStandsCount();
    void AutomateStand();

    void OnCreateItem(RecyclerItem& item) override;
    void OnUpdateItem(RecyclerItem& item) override;

protected:
    using Displays = std::span<AttributeDisplay* const>;

    template <class Section>
    Section& section() const;

    virtual void DisplayStandAttributes(AttributesHolder& stand, Displays displays) = 0;
    virtual bool IsStandAutomated(const AttributesHolder& stand) const;
    virtual bool IsDependencyRequired() const { return false; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void ApplyContext(const PanelContext& context) override;

    void ShowWithParentContext();
    void SelectLastRow() { SetSelectedItem(GetDataCount() - 1); }
    void ShowLastStand();
    void OnClickItem(const RecyclerItem& item);
    void DisplayStandAttributes(AttributesHolder* stand);
    int ClampToRows(int index) const;
    bool CanUnlock() const;
    bool CanAutomate() const;

    Parts _parts;
    int _currentStandIndex = 0;
};

class GatewaySectionStandsView final : public StandsView
{
public:
    using StandsView::StandsView;

    int GetDataCount() const override;

private:
    AttributesHolder* GetStandAt(int index) const override;
    void DisplayStandAttributes(AttributesHolder& stand, Displays displays) override;
    bool IsDependencyRequired() const override;
};

class PassengerProviderStandsView final : public StandsView
{
public:
    using StandsView::StandsView;

    int GetDataCount() const override;

private:
    AttributesHolder* GetStandAt(int index) const override;
    void DisplayStandAttributes(AttributesHolder& stand, Displays displays) override;
    bool IsStandAutomated(const AttributesHolder& /*stand*/) const override { return true; }
};

class PropertyHandlersView final : public StandsView
{
public:
    using StandsView::StandsView;

    int GetDataCount() const override;

private:
    AttributesHolder* GetStandAt(int index) const override;
    void DisplayStandAttributes(AttributesHolder& stand, Displays displays) override;
    bool IsDependencyRequired() const override;
};

// Has no locked row, because a stand comes with its boarding desk. Each item's icon has an AircraftClassDisplay.
class TowerStandsView final : public StandsView
{
public:
    // The object of `maxClassView` is what shows at the last class.
    TowerStandsView(Parts parts, AircraftClassUpgradeView& classUpgradeView, AircraftClassDisplay& maxClassView)
        : StandsView(std::move(parts)), _classUpgradeView(classUpgradeView), _maxClassView(maxClassView)
    {}

    int GetDataCount() const override;
    void OnUpdateItem(RecyclerItem& item) override;

private:
    AttributesHolder* GetStandAt(int index) const override;
    void DisplayStandAttributes(AttributesHolder& stand, Displays displays) override;

    AircraftClassUpgradeView& _classUpgradeView;
    AircraftClassDisplay& _maxClassView;
};

} // namespace Nimbo::UI
