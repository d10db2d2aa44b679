// The scene's side of a terminal section: it builds the section and hangs it onto the one before.
#pragma once

#include "game/airport/terminal/TerminalSection.h"

#include <memory>

namespace Nimbo {

class TerminalAgentContainer;
class TerminalSectionConfig;

class TerminalSectionController : public AttributesHolder
{
public:
    // Null until the controller is initialised.
    TerminalSection* section() const { return _section.get(); }
    TerminalSectionConfig& config() const { return _config; }
    virtual SectionEventAdapter& events() = 0;

    // Without a container nobody is seen, and walks take no time.
    TerminalAgentContainer* agentContainer() const { return _agentContainer.get(); }
    void SetAgentContainer(TerminalAgentContainer& container);

protected:
    using HallCallback = TerminalSection::HallCallback;

    // The first section of a chain has no previous one.
    TerminalSectionController(TerminalSectionConfig& config, TerminalSectionController* previousSection)
        : _config(config), _previousSection(previousSection)
    {}

    void OnDependenciesResolved() override;
    void OnConfigure() override;
    bool IsReadyToInitialize() const override { return _previousSection && _previousSection->initialized(); }
    void Initialize() override;
    void OnInitialized() override;
    IAttributesExposer* GetAttributesExposer() override;
    void OnAttributeUpgrade(ExposedAttribute& /*attribute*/) override {}

    virtual std::unique_ptr<TerminalSection> CreateSection(HallCallback hallCallback) = 0;
    virtual void OnSectionCreated(TerminalSection& /*section*/) {}

    // From the previous section's entrance to this one's.
    float distanceBetweenSections() const { return _distanceBetweenSections; }

private:
    void ConnectToPreviousSection(UnitAccumulator& hall);
    float HallDistanceCallback(UnitId id) const;

    TerminalSectionConfig& _config;
    Handle<TerminalSectionController> _previousSection;
    Handle<TerminalAgentContainer> _agentContainer;
    std::unique_ptr<TerminalSection> _section;
    float _distanceBetweenSections = 0;
};

} // namespace Nimbo
