/*
 * Builds the section and joins it to the one before. Walking distances come from the agent
 * container, through a callback for the hall and a value read once after initialisation.
 */
#include "game/airport/terminal/TerminalSectionController.h"

#include "game/airport/navigation/TerminalAgentContainer.h"
#include "game/config/SectionConfigs.h"

namespace Nimbo {

// Set it before initialisation ends: OnInitialized reads the distance between sections just once,
// and a container that comes later leaves it at 0.
void TerminalSectionController::SetAgentContainer(TerminalAgentContainer& container)
{
    _agentContainer = &container;
}

void TerminalSectionController::OnDependenciesResolved()
{
    if (_agentContainer)
        DependencyResolver::ResolveDependencies(*_agentContainer);
}

void TerminalSectionController::OnConfigure()
{
    _config.Reset();
    AttributesHolder::OnConfigure();
}

void TerminalSectionController::Initialize()
{
    _section = CreateSection([this](UnitId id) { return HallDistanceCallback(id); });
    // The hook runs before the sections are joined, so a derived class can finish its setup before
    // the previous section can send anyone.
    OnSectionCreated(*_section);
    ConnectToPreviousSection(_section->input());
}

void TerminalSectionController::OnInitialized()
{
    if (_agentContainer)
        _distanceBetweenSections = _agentContainer->GetDistanceBetweenSections();
}

IAttributesExposer* TerminalSectionController::GetAttributesExposer()
{
    return &_config;
}

void TerminalSectionController::ConnectToPreviousSection(UnitAccumulator& hall)
{
    if (_previousSection)
        _previousSection->section()->ConnectToOutput(hall);
}

float TerminalSectionController::HallDistanceCallback(UnitId id) const
{
    return _agentContainer ? _agentContainer->GetHallDistance(id) : 0;
}

} // namespace Nimbo
