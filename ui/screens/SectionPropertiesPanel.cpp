/*
 * Shows one section's figures and directs the player to its section view or stands view.
 * MatchContext tells whether a context belongs to this page, and ApplyContext then picks the view:
 * a child leads to the stands with that child selected, the section itself to the section view.
 * UpdateSelf keeps the figures and the active view current.
 */
#include "ui/screens/SectionPropertiesPanel.h"

#include "game/airport/ISectionChild.h"
#include "game/model/AttributesHolder.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Selectable.h"
#include "ui/screens/SectionViews.h"
#include "ui/screens/StandsViews.h"

namespace Nimbo::UI {

SectionPropertiesPanel::SectionPropertiesPanel(const Parts& parts)
    : Panel({.autoUpdate = true, .updateInterval = kRefreshInterval}), _parts(parts)
{}

bool SectionPropertiesPanel::MatchContext(const PanelContext& context) const
{
    // Children are tried first, since one matches through its parent and not by being the section
    // itself.
    if (const auto* child = context.As<ISectionChild>())
        return child->GetParent() == &section();
    const auto* holder = context.As<AttributesHolder>();
    // An empty context does not throw; it simply matches no page.
    if (context && holder == nullptr)
        throw std::logic_error("The context of a section's page must be a section or one of its children");
    return holder == &section();
}

PanelContext SectionPropertiesPanel::GetFocusContext() const
{
    return section();
}

void SectionPropertiesPanel::OnDisplayStandsView()
{
    // Raising the tab's own click runs the same listeners as a press by the player.
    if (_parts.standsViewTab)
        _parts.standsViewTab->onClick.Raise();
}

void SectionPropertiesPanel::OnDisplaySectionView()
{
    if (_parts.sectionViewTab)
        _parts.sectionViewTab->onClick.Raise();
}

void SectionPropertiesPanel::ShowStandUnlock()
{
    // Switches to the stands view before selecting in it.
    OnDisplayStandsView();
    if (_standsView)
        _standsView->SelectLockedItem();
}

void SectionPropertiesPanel::DisplayPerformance()
{
    _parts.performanceIndicatorText.SetText(section().GetPerformanceDisplay());
}

void SectionPropertiesPanel::DisplayProfit()
{
    // Both the section's Profit attribute and the label are optional; lacking either, nothing is
    // written.
    if (const auto* profit = section().GetAttribute<Profit>(); profit != nullptr && _parts.profitIndicatorText)
        _parts.profitIndicatorText->SetText(profit->profitPerResource().ToString());
}

void SectionPropertiesPanel::OnWake()
{
    Panel::OnWake();
    // The search includes inactive objects, because a view behind the other tab would not be found
    // otherwise.
    _sectionView = object().GetInChildren<SectionView>(Search::IncludeInactive);
    _standsView = object().GetInChildren<StandsView>(Search::IncludeInactive);
}

void SectionPropertiesPanel::ApplyContext(const PanelContext& context)
{
    if (const auto* child = context.As<ISectionChild>())
    {
        OnDisplayStandsView();
        // A view that is open already does not look at the context again.
        if (_standsView)
            _standsView->SetSelectedItem(child->index());
    }
    else if (context)
    {
        OnDisplaySectionView();
    }
    DisplayAttributes();
}

void SectionPropertiesPanel::UpdateSelf()
{
    DisplayAttributes();
    // A view that is switched off is skipped.
    if (_sectionView && _sectionView->isActiveAndEnabled())
        _sectionView->Refresh();
    if (_standsView && _standsView->isActiveAndEnabled())
        _standsView->Redraw();
}

void TerminalSectionPropertiesPanel::DisplayAttributes()
{
    DisplayPerformance();
    DisplayProfit();
}

void HandlingFacilityPanel::DisplayAttributes()
{
    DisplayPerformance();
    DisplayProfit();
}

} // namespace Nimbo::UI
