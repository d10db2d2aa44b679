/*
 * Fills a section's view with its main attribute and its boosters, taken from the section's
 * config. SectionView sets the sequence in ApplyContext, and each subclass supplies the two
 * Display steps for its own controller type. The views are shown and dismissed by their objects
 * being enabled and disabled. The tower's view also switches between an offer to automate and the
 * usual content.
 */
#include "ui/screens/SectionViews.h"

#include "game/airport/airside/HandlingFacilityController.h"
#include "game/airport/airside/TowerController.h"
#include "game/airport/terminal/BoardingSectionController.h"
#include "game/airport/terminal/PassengerProviderSectionController.h"
#include "game/config/SectionConfigs.h"
#include "game/config/TowerConfig.h"
#include "ui/hud/CurrencyButton.h"
#include "ui/screens/AttributeDisplays.h"
#include "ui/screens/SectionPropertiesPanel.h"

namespace Nimbo::UI {
namespace {

Booster* FirstBoosterOf(const ExposedAttribute& attribute)
{
    // Null stands for an attribute without boosters, as front() must not be called on an empty
    // list.
    return attribute.boosters().empty() ? nullptr : attribute.boosters().front();
}

} // namespace

template <class Section>
Section& SectionView::section() const
{
    // The cast throws std::bad_cast if the view sits under a page whose section is of another
    // type.
    return dynamic_cast<Section&>(_parts.parent.section());
}

void SectionView::UpgradeAttribute(ExposedAttribute& attribute)
{
    attribute.Upgrade();
    // Brings the page's figures up to date at once instead of at its next timed update.
    _parts.parent.Refresh();
}

void SectionView::ApplyContext(const PanelContext& /*context*/)
{
    DisplayMainAttribute(_parts.mainAttributeDisplay);
    DisplayBoosters();
}

void SectionView::ShowBoosters(std::initializer_list<Booster*> boosters) const
{
    std::size_t index = 0;
    // Boosters fill the displays in the order given. More boosters than displays makes at() throw,
    // while surplus displays are left untouched.
    for (Booster* booster : boosters)
        _parts.boostersDisplays.at(index++)->Display(booster);
}

void SectionView::OnEnable()
{
    // Read before Show, which would change the answer. A view that already counted as shown has
    // its event raised here, so that listeners hear of each enabling.
    const bool wasShown = isShown();
    Show(_parts.parent.section());
    if (wasShown)
        onShow().Raise(*this);
}

void SectionView::OnDisable()
{
    Panel::OnDisable();
    onDismiss().Raise(*this);
}

void HandlingFacilitySectionView::DisplayMainAttribute(AttributeDisplay& display)
{
    display.Display(section<HandlingFacilityController>().config().profit());
}

void HandlingFacilitySectionView::DisplayBoosters()
{
    const HandlingFacilityConfig& config = section<HandlingFacilityController>().config();
    ShowBoosters({config.profitAttributeBooster(), config.handlerSpeedBooster(), config.handlerPowerBooster()});
}

void StreetSectionView::DisplayMainAttribute(AttributeDisplay& display)
{
    display.Display(section<PassengerProviderSectionController>().config().delay());
}

void StreetSectionView::DisplayBoosters()
{
    const PassengerProviderConfig& config = section<PassengerProviderSectionController>().config();
    ShowBoosters({config.arrivalTimeBooster(), config.transporterSpeedBooster(), config.transporterPowerBooster()});
}

void GatewaySectionView::DisplayMainAttribute(AttributeDisplay& display)
{
    display.Display(section<BoardingSectionController>().config().profit());
}

void GatewaySectionView::DisplayBoosters()
{
    const BoardingSectionConfig& config = section<BoardingSectionController>().config();
    // This section passes two boosters, so it needs at least two displays.
    ShowBoosters({config.profitAttributeBooster(), config.standPowerAttributeBooster()});
}

TowerSectionView::TowerSectionView(Parts parts, const Automation& automation)
    : SectionView(std::move(parts)), _automation(automation)
{
    automation.automateButton.canInteract = {*this, &TowerSectionView::CanAutomate};
}

void TowerSectionView::Automate()
{
    // Automation is enabled before the refresh, so that the view reads the new state.
    Handle(tower().object().Get<ControllerAutomation>())->EnableAutomation();
    Refresh();
}

void TowerSectionView::ApplyContext(const PanelContext& context)
{
    SectionView::ApplyContext(context);
    const bool automated = tower().isAutomationEnabled();
    // Exactly one of the two views is active, and the price is set only while the offer is up.
    _automation.automateView.SetActive(!automated);
    _automation.sectionView.SetActive(automated);
    if (!automated)
        _automation.automateButton.SetAmount(tower().automationCost());
}

void TowerSectionView::DisplayMainAttribute(AttributeDisplay& display)
{
    display.Display(tower().config().aircraftSpeed());
}

void TowerSectionView::DisplayBoosters()
{
    // A missing booster is passed on as null and keeps its place: without one for the delay, the
    // speed booster still goes to the second display.
    ShowBoosters({FirstBoosterOf(tower().config().delay()), FirstBoosterOf(tower().config().aircraftSpeed())});
}

bool TowerSectionView::CanAutomate() const
{
    // Initialization is tested first, so the automation state is not asked of a tower that is not
    // ready.
    return tower().initialized() && !tower().isAutomationEnabled();
}

TowerController& TowerSectionView::tower() const
{
    return section<TowerController>();
}

} // namespace Nimbo::UI
