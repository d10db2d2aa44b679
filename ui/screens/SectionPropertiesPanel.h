// One page of the section carousel: a section's figures, over its section view and its stands view.
#pragma once

#include "ui/framework/PanelCarousel.h"

namespace Nimbo {
class AttributesHolder;
class Button;
class Label;
} // namespace Nimbo

namespace Nimbo::UI {

class SectionView;
class StandsView;

// The views are found below its object. While it is shown, it keeps them and its figures up to date.
class SectionPropertiesPanel : public Panel, public PanelCarousel::Page
{
public:
    static constexpr float kRefreshInterval = 0.25f;

    struct Parts
    {
        AttributesHolder& section;
        Label& performanceIndicatorText;
        Handle<Label> profitIndicatorText;
        // Their listeners switch between the views. A page with one view has neither.
        Handle<Button> sectionViewTab;
        Handle<Button> standsViewTab;
    };

    explicit SectionPropertiesPanel(const Parts& parts);

    AttributesHolder& section() const { return _parts.section; }

    // Throws for a context that is neither a section nor a section's child.
    bool MatchContext(const PanelContext& context) const override;
    PanelContext GetFocusContext() const override;
    void ShowLockedStand() override { ShowStandUnlock(); }

    void Refresh() override { DisplayAttributes(); }
    virtual void OnDisplayStandsView();
    virtual void OnDisplaySectionView();
    void ShowStandUnlock();

protected:
    virtual void DisplayAttributes() = 0;
    void DisplayPerformance();
    void DisplayProfit();

private:
    void OnWake() override;
    void ApplyContext(const PanelContext& context) override;
    void UpdateSelf() override;

    Parts _parts;
    Handle<SectionView> _sectionView;
    Handle<StandsView> _standsView;
};

// Check-in, security or boarding.
class TerminalSectionPropertiesPanel final : public SectionPropertiesPanel
{
public:
    using SectionPropertiesPanel::SectionPropertiesPanel;

private:
    void DisplayAttributes() override;
};

// The baggage sorting or the fuel station.
class HandlingFacilityPanel final : public SectionPropertiesPanel
{
public:
    using SectionPropertiesPanel::SectionPropertiesPanel;

private:
    void DisplayAttributes() override;
};

// The street or the station.
class ParkingPanel final : public SectionPropertiesPanel
{
public:
    using SectionPropertiesPanel::SectionPropertiesPanel;

private:
    void DisplayAttributes() override { DisplayPerformance(); }
};

class TowerPanel final : public SectionPropertiesPanel
{
public:
    using SectionPropertiesPanel::SectionPropertiesPanel;

private:
    void DisplayAttributes() override { DisplayPerformance(); }
};

} // namespace Nimbo::UI
