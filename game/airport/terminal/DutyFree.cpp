/*
 * Splits arriving passengers between the stores and a hall for non-shoppers, and joins both
 * streams again on the way out. Each store is a desk section without a previous section; when it
 * is initialised, it adds its hall to the duty free as one more chain. The join collects the
 * outputs of the stores' desks together with the non-shoppers' hall. The duty free must therefore
 * have its section before a store is initialised.
 */
#include "game/airport/terminal/DutyFree.h"

#include "game/config/ResourceKind.h"
#include "game/config/SectionConfigs.h"
#include "platform/base/RandomSource.h"
#include "platform/scene/SceneObject.h"

namespace Nimbo {

DutyFreeSection::DutyFreeSection(const DutyFreeSectionConfig& config, SectionEventAdapter& adapter,
                                 HallCallback hallCallback)
    : GatewaySection(config, adapter, std::move(hallCallback)), _config(config),
      _nonShoppers(config.capacity(), ResourceKind::Passenger)
{
    flowSplitter().SetFallback({&_nonShoppers});
    // The switch is asked through a lambda, so each decision uses the current shopping chance and
    // a new random draw.
    flowSplitter().SetFallbackSwitch([this] { return NonShopperSwitch(); });
}

float DutyFreeSection::shoppersPercentage() const
{
    // The configuration holds a percentage: 25 becomes 0.25.
    return _config.shoppingChance() / 100;
}

void DutyFreeSection::IncludeChildSection(GatewaySection& store)
{
    _sectionJoin.Include(store);
    // The chain has a single node, the store's hall; the store's own splitter takes passengers on
    // from there.
    AppendChain({&store.input()});
}

bool DutyFreeSection::NonShopperSwitch() const
{
    // With a share of 0.3, a draw of 0.7 makes a non-shopper and a draw of 0.2 a shopper. A draw
    // equal to the share also shops.
    return GameRandom().Value() > shoppersPercentage();
}

std::span<const UnitNode> DutyFreeSection::SectionJoin::GetOutputs() const
{
    // Gathered afresh, because a store's desks join it after the store itself was included.
    _outputs.clear();
    for (const Handle<GatewaySection>& store : _sections)
    {
        // The handle may have become empty if the store is gone; its outputs are then left out.
        if (store)
            std::ranges::copy(store->GetOutputs(), std::back_inserter(_outputs));
    }
    _outputs.emplace_back(&_nonShoppers);
    // The span looks into the shared buffer, so it holds only until the next call. outputsCount()
    // also refills that buffer.
    return _outputs;
}

DutyFreeSectionController::DutyFreeSectionController(DutyFreeSectionConfig& config,
                                                     TerminalSectionController& previousSection)
    : UnlockableControllerSection(config, &previousSection)
{}

DutyFreeSectionConfig& DutyFreeSectionController::config() const
{
    return static_cast<DutyFreeSectionConfig&>(TerminalSectionController::config());
}

currency DutyFreeSectionController::GetControllerUnlockCost(int index) const
{
    const auto* store = GetControllerAt<DutyFreeStoreController>(index);
    return store != nullptr ? store->unlockCost() : currency();
}

void DutyFreeSectionController::Initialize()
{
    // The reset comes before the base initialisation, so that the section and its stores start
    // from the configured values.
    config().Reset();
    UnlockableControllerSection::Initialize();
}

std::unique_ptr<TerminalSection> DutyFreeSectionController::CreateSection(HallCallback hallCallback)
{
    return std::make_unique<DutyFreeSection>(config(), _eventAdapter, std::move(hallCallback));
}

DutyFreeStoreController::DutyFreeStoreController(DutyFreeStoreConfig& config, DutyFreeSectionController& dutyFree,
                                                 SceneObject* model)
    : GatewaySectionController(config, nullptr), _dutyFree(dutyFree), _model(model)
{}

DutyFreeStoreConfig& DutyFreeStoreController::config() const
{
    return static_cast<DutyFreeStoreConfig&>(TerminalSectionController::config());
}

currency DutyFreeStoreController::unlockCost() const
{
    return config().unlockPrice();
}

void DutyFreeStoreController::Initialize()
{
    GatewaySectionController::Initialize();
    // The base call has to come first, as the store's section is used here. The duty free's
    // section is dereferenced too and must exist.
    _dutyFree.section()->IncludeChildSection(*section());
}

void DutyFreeStoreController::OnControllerActive(bool active)
{
    if (_model)
        _model->SetActive(active);
}

} // namespace Nimbo
