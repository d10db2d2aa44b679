/*
 * Collects the prompts of the airport's chores and notes which kinds of chore have happened, both
 * through events bound in Watch. When a prompt opens, NoteOpened stamps its time, and waiting()
 * later sorts the open ones by that stamp. The done flags are set and never cleared, so one desk
 * or gate is enough to mark a chore for the whole airport.
 */
#include "content/tutorial/Chores.h"

#include "content/airports/AirportParts.h"
#include "game/airport/airside/BoardingHandlerController.h"
#include "game/airport/airside/TowerController.h"
#include "game/airport/navigation/AircraftController.h"
#include "game/airport/terminal/GatewayController.h"
#include "platform/base/Time.h"
#include "ui/screens/Pointer.h"

namespace Nimbo::Content {

std::string TermOf(Chore chore)
{
    // The enum values index this array, so both must keep the same order: Chore::Door is 2 and
    // gives "Tutorial.Door". A value past the end makes at() throw.
    constexpr std::array kTerms = {"Tutorial.CheckIn", "Tutorial.Security", "Tutorial.Door",   "Tutorial.Baggage",
                                   "Tutorial.Fuel",    "Tutorial.Boarding", "Tutorial.SendOff"};
    return kTerms.at(static_cast<std::size_t>(chore));
}

void Chores::Watch(const AirportParts& airport)
{
    const auto watchDesks = [this](Chore chore, const std::vector<Desk>& desks) {
        for (const Desk& desk : desks)
        {
            Add(chore, desk.anchors.overhead);
            desk.controller.events().onGoToGate.Bind(*this, &Chores::NoteDone, chore);
        }
    };
    watchDesks(Chore::CheckIn, airport.landside.checkIn.desks);
    watchDesks(Chore::Security, airport.landside.security.desks);
    watchDesks(Chore::Boarding, airport.landside.boarding.desks);

    const AirsideParts& airside = airport.airside;
    for (const GateParts& gate : airside.gates)
    {
        Add(Chore::Door, gate.doorAnchors.overhead);
        for (BoardingHandlerController* means : gate.boardingMeans)
            means->boardingEvents().onGoToArrivals.Bind(*this, &Chores::NoteDone, Chore::Door);
    }

    const auto watchVehicles = [this](Chore chore, const FacilityParts& facility) {
        // Vehicles appear while the game runs, so each is registered when it is built.
        facility.onVehicleBuilt.Bind(*this, [this, chore](const VehicleParts& vehicle) {
            Add(chore, vehicle.anchors.overhead);
            vehicle.controller.events().onHandlingStart.Bind(*this, &Chores::NoteDone, chore);
        });
    };
    watchVehicles(Chore::Baggage, airside.baggageSorting);
    watchVehicles(Chore::Fuel, airside.fuelStation);

    airside.tower.onAircraftBuilt.Bind(
        *this, [this](const AircraftParts& aircraft) { Add(Chore::SendOff, aircraft.mover.object()); });
    airside.tower.controller.events().onTaxiToRunway.Bind(*this, [this] {
        NoteDone(Chore::SendOff);
        ++_departures;
    });
}

std::vector<Chores::Waiting> Chores::waiting() const
{
    std::vector<const Prompt*> open;
    for (const Prompt& prompt : _prompts)
    {
        // Handles that have become empty are skipped here and removed at the next Add.
        if (prompt.opener && prompt.opener->isOpen())
            open.push_back(&prompt);
    }
    // Stable, so prompts with equal times keep the order in which they were added.
    std::ranges::stable_sort(open, {}, &Prompt::openedAt);

    std::vector<Waiting> waiting;
    for (const Prompt* prompt : open)
    {
        // An open prompt must have an instance with a child named "Bubble", because both are
        // dereferenced unchecked.
        SceneObject& bubble = *prompt->opener->GetInstance()->object().FindChild("Bubble");
        waiting.push_back({prompt->chore, bubble, Time::frameTime() - prompt->openedAt});
    }
    return waiting;
}

void Chores::Add(Chore chore, SceneObject& promptOwner)
{
    std::erase_if(_prompts, [](const Prompt& prompt) { return !prompt.opener; });
    UI::PointerOpener& opener = *Handle(promptOwner.Get<UI::PointerOpener>());
    _prompts.push_back({chore, &opener});
    // The raw pointer is only compared in NoteOpened, never followed. Showing a prompt again
    // restarts its waiting time.
    opener.events().onShow.Bind(*this, &Chores::NoteOpened, &opener);
}

void Chores::NoteOpened(const UI::PointerOpener* opener)
{
    for (Prompt& prompt : _prompts)
    {
        if (prompt.opener == opener)
            prompt.openedAt = Time::frameTime();
    }
}

} // namespace Nimbo::Content
