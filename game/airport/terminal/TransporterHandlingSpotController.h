// The scene's side of a parking spot or a platform, and the factory of its transporters.
#pragma once

#include "game/airport/ISectionChild.h"
#include "game/airport/terminal/PassengerProviderSectionController.h"
#include "game/config/ChildConfigs.h"
#include "game/model/SectionStates.h"

namespace Nimbo {

// The first transporters carry what the initial configurations say, and the rest the spot's capacity.
class TransporterFactory final : public IPlainFactory<PassengerTransporter>, public IStatePersister<FactoryState>
{
public:
    TransporterFactory(const PassengerTransporterConfig& spotConfig,
                       std::vector<const PassengerTransporterConfig*> initialConfigs)
        : _spotConfig(spotConfig), _initialConfigs(std::move(initialConfigs))
    {}

    std::shared_ptr<PassengerTransporter> Create() override;
    void Persist(FactoryState& state) const override { state.count = _createdCount; }
    void Restore(const FactoryState& state) override { _createdCount = state.count; }

private:
    const PassengerTransporterConfig& _spotConfig;
    std::vector<const PassengerTransporterConfig*> _initialConfigs;
    int _createdCount = 0;
};

class TransporterHandlingSpotController final : public AttributesHolder, public ISectionChild
{
public:
    struct Settings
    {
        // A train has no street.
        PathPtr streetPath;
        PathPtr arrivalPath;
        PathPtr leavePath;
        // Where figures step out.
        Vec3 exitPoint{0};
        float arrivalDistance = 0;
        float departureDistance = 0;
        std::vector<const PassengerTransporterConfig*> initialConfigs;
    };

    // The spot keeps a copy of the configuration. It must also be listed with the section's AddController.
    TransporterHandlingSpotController(const PassengerTransporterConfig& config,
                                      PassengerProviderSectionController& section, Settings settings);

    PassengerTransporterConfig& config() { return _config; }
    PassengerProviderInstructionAdapter& events() { return _instructionAdapter; }
    PassengerProviderSectionController& section() const { return _section; }
    TransporterFactory& transporterFactory() { return _transporterFactory; }
    // Null until the controller is initialised.
    TransporterHandlingSpot* handlingSpot() const { return _handlingSpot.get(); }

    PathChain arrivalPath() const;
    PathChain leavePath() const;
    float arrivalDistance() const { return _settings.arrivalDistance; }

    // These three do nothing before the controller is initialised.
    void Pause();
    void Resume();
    void CallNow();
    // Has a figure step out. The scene binds it to the passenger-exit event.
    void OnPassengerExit();

    int index() const override { return _index; }
    void SetIndex(int index) override { _index = index; }
    ControllerBase* GetParent() const override { return &_section; }

private:
    void OnConfigure() override;
    bool IsReadyToInitialize() const override { return _section.initialized(); }
    void Initialize() override;
    void OnInitialized() override { _section.OnHandlingSpotAdded(*this); }
    IAttributesExposer* GetAttributesExposer() override { return &_config; }
    void OnAttributeUpgrade(ExposedAttribute& attribute) override
    {
        _instructionAdapter.OnAttributeUpgraded(attribute);
    }
    float DistanceCallback(const Endpoint* target) const;

    PassengerTransporterConfig _config;
    PassengerProviderSectionController& _section;
    Settings _settings;
    TransporterFactory _transporterFactory;
    PassengerProviderInstructionAdapter _instructionAdapter{*this};
    std::unique_ptr<TransporterGenerator> _generator;
    std::unique_ptr<TransporterHandlingSpot> _handlingSpot;
    int _index = 0;
};

} // namespace Nimbo
