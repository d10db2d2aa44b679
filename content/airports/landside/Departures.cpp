// The sections between the terminal's entrance and the aircraft.
#include "content/airports/TuningChecks.h"
#include "content/airports/landside/Desks.h"
#include "content/airports/plan/Paths.h"
#include "game/airport/navigation/LuggageBelt.h"
#include "game/airport/navigation/TerminalAgentQueue.h"
#include "game/airport/terminal/CheckInSectionController.h"
#include "game/airport/terminal/DutyFree.h"
#include "game/airport/terminal/PassengerBoardingGateController.h"
#include "game/airport/terminal/PassengerProviderSectionController.h"
#include "game/model/GameData.h"
#include "platform/render/MeshRenderer.h"

namespace Nimbo::Content {
namespace {

constexpr float kBeltSpeed = 1.6f;

// The belt is a child of the landside root, not of the desk, and takes its path from the plan.
// Switching a desk's object off therefore leaves its belt as it is.
LuggageBelt& AddBelt(const LandsideBuilder& landside, const Desk& desk)
{
    return landside.root.AddChild(desk.plan.belt.name)
        .Add<LuggageBelt>(
            LuggageBelt::Settings{.path = PathOf(desk.plan.belt), .speed = kBeltSpeed, .disposeAfterMove = true});
}

// The mesh is made once by the caller, and the closure returns the same pointer for any index, so
// the desks of a hall share it.
std::function<MeshPtr(int)> AllAlike(MeshPtr mesh)
{
    return [mesh = std::move(mesh)](int /*index*/) { return mesh; };
}

// The number of stores built so far is this store's index, so the caller must append each result
// before it asks for the next. The index into the shops is not checked here: BuildDutyFree has
// compared both counts beforehand.
DeskHall<DutyFreeStoreController> BuildStore(LandsideBuilder& landside, const DutyFree& dutyFree, const Json& tuning)
{
    constexpr std::array kKinds{ShopKind::Perfume, ShopKind::Cafe, ShopKind::Books, ShopKind::Gifts};
    const std::size_t index = dutyFree.stores.size();
    const ShopPlan& plan = landside.site.plan.terminal.shops[index];

    SceneObject& root = landside.AddHallObject(fmt::format("Store {}", index + 1), plan.hall);
    auto& config = landside.site.MakeConfig<DutyFreeStoreConfig>(root.name(), tuning["section"]);
    // The kinds repeat after four stores: index 3 gets Gifts, and index 4 is back at Perfume. The
    // model hangs from the landside root, so switching the store's own root off below does not
    // hide it. That is why the controller is handed the model separately.
    SceneObject& model = MoveTo(AddPart(landside.root, "Boutique", Boutique(kKinds[index % kKinds.size()])), plan.pose);
    MarkStatic(model);
    auto& store = root.Add<DutyFreeStoreController>(config, dutyFree.controller, &model);
    // The desks are added below this root later, so they are built under an object that is
    // switched off.
    root.SetActive(false);
    dutyFree.controller.AddController(store);
    // No model and no record are given, so Furnish adds no desk mesh and no persister, and the
    // till is staffed from the start.
    return BuildDeskHall(landside, plan.hall, store, dutyFree.figures,
                         {.tuning = tuning, .uniform = Uniform::Shopkeeper});
}

} // namespace

DeskHall<CheckInSectionController> BuildCheckIn(LandsideBuilder& landside, const Forecourt& previous)
{
    const AirportSite& site = landside.site;
    const HallPlan& plan = site.plan.terminal.checkIn;
    const Json tuning = landside.tuning["checkIn"];
    auto& config = site.MakeConfig<GatewaySectionConfig>("Check-in", tuning["section"]);
    auto& section = landside.AddHallObject("Check-in", plan).Add<CheckInSectionController>(config, previous.controller);

    auto hall = BuildDeskHall(landside, plan, section, previous.figures,
                              {.tuning = tuning,
                               .model = AllAlike(CheckInDesk()),
                               .uniform = Uniform::Agent,
                               .record = &site.core.assets.data.checkinState});
    // The belts come after BuildDeskHall because the queues they listen to are made there. Each
    // desk has a belt of its own, which takes the bag when an agent leaves that desk's queue.
    for (const Desk& desk : hall.desks)
        desk.queue.onQueueExit.Bind(AddBelt(landside, desk), &LuggageBelt::HandleAgentBag);
    return hall;
}

DeskHall<SecuritySectionController> BuildSecurity(LandsideBuilder& landside,
                                                  const DeskHall<CheckInSectionController>& previous)
{
    const AirportSite& site = landside.site;
    const HallPlan& plan = site.plan.terminal.security;
    const Json tuning = landside.tuning["security"];
    auto& config = site.MakeConfig<GatewaySectionConfig>("Security", tuning["section"]);
    auto& section =
        landside.AddHallObject("Security", plan).Add<SecuritySectionController>(config, previous.controller);
    const CountAttribute& desks = previous.controller.config().standCount();
    // Both the present number and the highest one are compared. Lanes that go from 3 to 5 fail
    // against desks that go from 2 to 6: they suffice at first, but not once everything is bought.
    if (config.standCount().value() < desks.value() || config.standCount().maxValue() < desks.maxValue())
        tuning["section"]["standCount"].Fail("at least as many lanes as there are check-in desks");

    auto hall = BuildDeskHall(landside, plan, section, previous.figures,
                              {.tuning = tuning,
                               .model = AllAlike(SecurityLane()),
                               .uniform = Uniform::Guard,
                               .record = &site.core.assets.data.securityState});
    for (const Desk& lane : hall.desks)
    {
        // One belt serves both ends of the check: it takes the hand luggage when the owner goes to
        // the gate, and gives it back when he leaves the queue. The closure below refers to the
        // queue itself and not to `lane`, so it does not depend on the local list of desks.
        LuggageBelt& scanner = AddBelt(landside, lane);
        // The bag goes through while its owner does, rather than vanish into the scanner while he waits for a tap.
        lane.controller.events().onGoToGate.Bind(scanner, [&scanner, &queue = lane.queue] {
            // The queue may have no head when the event comes, and then nothing is scanned.
            if (TerminalAgent* head = queue.GetHeadAgent())
                scanner.HandleHandLuggage(*head);
        });
        lane.queue.onQueueExit.Bind(scanner, &LuggageBelt::ReturnHandLuggage);
    }
    return hall;
}

DutyFree BuildDutyFree(LandsideBuilder& landside, const DeskHall<SecuritySectionController>& previous)
{
    const TerminalPlan& terminal = landside.site.plan.terminal;
    const Json tuning = landside.tuning["dutyFree"];
    tuning.AllowOnly({"section", "stores"});
    auto& config = landside.site.MakeConfig<DutyFreeSectionConfig>("Duty free", tuning["section"]);
    CheckHall(config, tuning["section"]);
    const std::vector<Json> stores = tuning["stores"].Items();
    // BuildStore picks its shop by position, so a longer list would read past the layout's shops.
    if (stores.size() != terminal.shops.size())
        tuning["stores"].Fail(fmt::format("the layout's {} shops", terminal.shops.size()));
    if (config.standCount().intValue() != std::ssize(stores))
        tuning["section"]["standCount"].Fail("the number of stores, since buying one would not be saved");

    SceneObject& root = landside.AddHallObject("Duty free", terminal.dutyFree);
    // The list of stores starts out empty, which gives the first store index 0.
    DutyFree dutyFree{{root.Add<DutyFreeSectionController>(config, previous.controller),
                       root.Add<DutyFreeContainer>(EntranceOf(terminal.dutyFree)), terminal.dutyFree}};
    landside.WireHall(dutyFree.controller, dutyFree.figures, &previous.figures);
    landside.AddMood(dutyFree.figures, dutyFree.controller.events().onWaitingInSectionHall);
    // BuildStore runs to its end before its result is appended, so it sees the number of earlier
    // stores: 0 for the first, 1 for the second.
    for (const Json& store : stores)
        dutyFree.stores.push_back(BuildStore(landside, dutyFree, store));
    return dutyFree;
}

DeskHall<BoardingSectionController, BoardingContainer> BuildBoarding(LandsideBuilder& landside,
                                                                     const DutyFree& previous)
{
    const AirportSite& site = landside.site;
    const HallPlan& plan = site.plan.terminal.boarding;
    const Json tuning = landside.tuning["boarding"];
    auto& config = site.MakeConfig<BoardingSectionConfig>("Boarding", tuning["section"]);
    auto& section =
        landside.AddHallObject("Boarding", plan).Add<BoardingSectionController>(config, previous.controller);

    // The index is 0 for the first desk, while AddObject numbers the objects from 1. Adding one
    // keeps the number given to the model equal to the one in the object's name.
    auto hall = BuildDeskHall<PassengerBoardingGateController, BoardingContainer>(
        landside, plan, section, previous.figures,
        {.tuning = tuning,
         .model = [](int index) { return BoardingDesk(index + 1); },
         .uniform = Uniform::Agent,
         .record = &site.core.assets.data.boardingState});
    // Passengers may come to boarding out of any of the stores, but BuildDeskHall was told only of
    // the duty-free hall's figures. The stores have to be linked one by one, once the boarding
    // figures exist.
    for (const auto& store : previous.stores)
        store.figures.SetNextSection(&hall.figures);
    return hall;
}

} // namespace Nimbo::Content
