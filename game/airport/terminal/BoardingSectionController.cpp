/*
 * Ranks boarding desks by the radar time of their stand's aircraft and ties each desk to the
 * apron. The controller waits for the apron, then creates the section; as desks are initialised,
 * their stands are handed to the apron. Arriving passengers have a hall of their own, apart from
 * the one that feeds the desks. Performance is worked out from the average walk into the aircraft
 * plus the walk between sections.
 */
#include "game/airport/terminal/BoardingSectionController.h"

#include "game/airport/airside/ApronController.h"
#include "game/airport/airside/BoardingHandlerController.h"
#include "game/airport/terminal/PassengerBoardingGateController.h"
#include "game/config/ResourceKind.h"
#include "game/config/SectionConfigs.h"

namespace Nimbo {

namespace {

DateTime RadarTimeOf(const UnitFlowChain& deskChain)
{
    // A desk chain is built as queue, permit, gate, so the last node is the desk. The cast is
    // unchecked: a chain in this section must end in a PassengerBoardingGate.
    const IUnitProcessor& desk = deskChain.GetNodeAt(deskChain.nodeCount() - 1);
    return static_cast<const PassengerBoardingGate&>(desk).stand().aircraftRadarTime();
}

// The walk from the desk into the aircraft that its gate is made for.
float EntryDistanceOf(const PassengerBoardingGateController& desk)
{
    const AircraftGateController* gate = desk.aircraftGate();
    const BoardingHandlerController* means = gate != nullptr ? gate->GetBoardingHandler() : nullptr;
    // A desk without an aircraft gate, a handler or a path counts as a walk of 0, yet it still
    // counts as a desk in the average.
    return means != nullptr && means->boardingPath() ? means->boardingPath()->GetLength() : 0;
}

} // namespace

BoardingSection::BoardingSection(const BoardingSectionConfig& config, SectionEventAdapter& adapter,
                                 HallCallback hallCallback)
    : GatewaySection(config, adapter, std::move(hallCallback)), _unboardingHall(ResourceKind::Passenger)
{
    flowSplitter().SetPullMode(ParallelUnitFlowSplitter::PullMode::Max);
}

std::int64_t BoardingSection::FlowChainPreference(const UnitFlowChain& chain) const
{
    // An earlier radar time has fewer ticks, and the lower preference goes first.
    return RadarTimeOf(chain).ticks();
}

BoardingSectionController::BoardingSectionController(BoardingSectionConfig& config,
                                                     TerminalSectionController& previousSection)
    : GatewaySectionController(config, &previousSection), apron(*this)
{}

BoardingSectionConfig& BoardingSectionController::config() const
{
    return static_cast<BoardingSectionConfig&>(TerminalSectionController::config());
}

void BoardingSectionController::OnGateInitialized(GatewayController& desk)
{
    // The reference cast throws if a desk of another kind was added to this section.
    auto& boardingDesk = dynamic_cast<PassengerBoardingGateController&>(desk);
    apron->apron().AddStand(boardingDesk.stand(), boardingDesk.boardingGate());
}

float BoardingSectionController::GetPerformance() const
{
    // Without active desks there is no average to take, and the division below would be by zero.
    if (activeControllers().empty())
        return 0;
    float entryDistances = 0;
    for (const ControllerBase* desk : activeControllers())
        entryDistances += EntryDistanceOf(dynamic_cast<const PassengerBoardingGateController&>(*desk));
    // With entry walks of 10 and 20 and 30 between the sections, the distance passed on is 15 + 30
    // = 45.
    return PerformanceAfterWalking(entryDistances / static_cast<float>(activeControllerCount()) +
                                   distanceBetweenSections());
}

bool BoardingSectionController::IsReadyToInitialize() const
{
    // OnGateInitialized uses the apron without a check, so the section must not start before the
    // apron is there and initialised.
    return GatewaySectionController::IsReadyToInitialize() && apron && apron->initialized();
}

std::unique_ptr<TerminalSection> BoardingSectionController::CreateSection(HallCallback hallCallback)
{
    return std::make_unique<BoardingSection>(config(), events(), std::move(hallCallback));
}

} // namespace Nimbo
