// The first tab of a section's page: the section's main attribute, and its boosters.
#pragma once

#include "ui/framework/Panel.h"

#include <initializer_list>
#include <vector>

namespace Nimbo {
class Booster;
class ExposedAttribute;
class TowerController;
} // namespace Nimbo

namespace Nimbo::UI {

class AttributeDisplay;
class BoosterAttributeDisplay;
class CurrencyButton;
class SectionPropertiesPanel;

// It shows and dismisses itself as its tab is chosen and left. Each kind throws when the page's section is not its own.
class SectionView : public Panel
{
public:
    struct Parts
    {
        SectionPropertiesPanel& parent;
        AttributeDisplay& mainAttributeDisplay;
        // At least as many as the kind shows.
        std::vector<BoosterAttributeDisplay*> boostersDisplays;
    };

    explicit SectionView(Parts parts) : _parts(std::move(parts)) {}

    // For a row's onAttributeUpgrade.
    virtual void UpgradeAttribute(ExposedAttribute& attribute);

protected:
    template <class Section>
    Section& section() const;

    void ApplyContext(const PanelContext& context) override;
    virtual void DisplayMainAttribute(AttributeDisplay& display) = 0;
    virtual void DisplayBoosters() = 0;
    void ShowBoosters(std::initializer_list<Booster*> boosters) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Parts _parts;
};

class HandlingFacilitySectionView final : public SectionView
{
public:
    using SectionView::SectionView;

private:
    void DisplayMainAttribute(AttributeDisplay& display) override;
    void DisplayBoosters() override;
};

class StreetSectionView final : public SectionView
{
public:
    using SectionView::SectionView;

private:
    void DisplayMainAttribute(AttributeDisplay& display) override;
    void DisplayBoosters() override;
};

// For boarding: check-in and security have nothing to upgrade but their desks.
class GatewaySectionView final : public SectionView
{
public:
    using SectionView::SectionView;

private:
    void DisplayMainAttribute(AttributeDisplay& display) override;
    void DisplayBoosters() override;
};

// Offers the tower's staff first, and its rows once they are hired.
class TowerSectionView final : public SectionView
{
public:
    struct Automation
    {
        SceneObject& automateView;
        CurrencyButton& automateButton;
        // Holds the rows.
        SceneObject& sectionView;
    };

    TowerSectionView(Parts parts, const Automation& automation);

    // For the automate button's spent event.
    void Automate();

private:
    void ApplyContext(const PanelContext& context) override;
    void DisplayMainAttribute(AttributeDisplay& display) override;
    void DisplayBoosters() override;
    bool CanAutomate() const;
    TowerController& tower() const;

    Automation _automation;
};

} // namespace Nimbo::UI
