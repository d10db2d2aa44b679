// The duty free, which sends a share of its passengers into its stores, and the stores, each a desk section of its own.
#pragma once

#include "game/airport/terminal/GatewaySectionController.h"

namespace Nimbo {

class DutyFreeSectionConfig;
class DutyFreeStoreConfig;
class DutyFreeStoreController;

class DutyFreeSection final : public GatewaySection
{
public:
    DutyFreeSection(const DutyFreeSectionConfig& config, SectionEventAdapter& adapter, HallCallback hallCallback);

    // From 0 to 1.
    float shoppersPercentage() const;
    void IncludeChildSection(GatewaySection& store);
    void ConnectToOutput(UnitAccumulator& output) override { _join.emplace(_sectionJoin, output); }

private:
    // The stores' desks in the order of inclusion, then the non-shoppers.
    class SectionJoin final : public IParallelUnitFlowOutput
    {
    public:
        explicit SectionJoin(IUnitProcessor& nonShoppers) : _nonShoppers(nonShoppers) {}

        void Include(GatewaySection& store) { _sections.emplace_back(&store); }
        int outputsCount() const override { return static_cast<int>(GetOutputs().size()); }
        std::span<const UnitNode> GetOutputs() const override;

    private:
        IUnitProcessor& _nonShoppers;
        std::vector<Handle<GatewaySection>> _sections;
        mutable std::vector<UnitNode> _outputs;
    };

    bool NonShopperSwitch() const;

    const DutyFreeSectionConfig& _config;
    UnitAccumulator _nonShoppers;
    SectionJoin _sectionJoin{_nonShoppers};
    std::optional<ParallelUnitFlowJoin> _join;
};

// Its children are the stores. Nothing of it is saved.
class DutyFreeSectionController final : public UnlockableControllerSection
{
public:
    DutyFreeSectionController(DutyFreeSectionConfig& config, TerminalSectionController& previousSection);

    DutyFreeSection* section() const { return static_cast<DutyFreeSection*>(TerminalSectionController::section()); }
    DutyFreeSectionConfig& config() const;
    SectionEventAdapter& events() override { return _eventAdapter; }
    currency GetControllerUnlockCost(int index) const override;

private:
    void Initialize() override;
    std::unique_ptr<TerminalSection> CreateSection(HallCallback hallCallback) override;

    SectionEventAdapter _eventAdapter{*this};
};

using DutyFreeStandEvent = Event<DutyFreeStoreController&>;

// Its children are its cash desks.
class DutyFreeStoreController final : public GatewaySectionController
{
public:
    // The model, when there is one, is shown while the store is unlocked.
    DutyFreeStoreController(DutyFreeStoreConfig& config, DutyFreeSectionController& dutyFree,
                            SceneObject* model = nullptr);

    DutyFreeStoreConfig& config() const;
    currency unlockCost() const;

    void OnClick() { onClick.Raise(*this); }
    DutyFreeStandEvent onClick;

private:
    // Only the duty free activates a store, and it has its section by then.
    bool IsReadyToInitialize() const override { return true; }
    void Initialize() override;
    void OnControllerActive(bool active) override;

    DutyFreeSectionController& _dutyFree;
    Handle<SceneObject> _model;
};

} // namespace Nimbo
