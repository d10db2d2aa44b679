/*
 * Describes the tutorial as lessons made of functions: one tells whether the lesson is done, one
 * gives the hint for this moment, and some have one that runs at the start. They keep references
 * to the room, so it must outlive them. What the functions of a lesson have to share lies behind a
 * shared_ptr, because each is a separate object and copying a lesson must not split that state.
 */
#include "content/tutorial/Lessons.h"

#include "content/airports/AirportParts.h"
#include "content/progression/Progression.h"
#include "content/startup/AirportCore.h"
#include "game/airport/airside/HandlingFacilityController.h"
#include "game/airport/terminal/BoardingSectionController.h"
#include "game/airport/terminal/CheckInSectionController.h"
#include "game/airport/terminal/GatewayController.h"
#include "game/airport/terminal/PassengerProviderSectionController.h"
#include "game/config/SectionConfigs.h"
#include "game/economy/BankController.h"
#include "game/economy/BankObservers.h"
#include "game/progression/QuestController.h"
#include "game/progression/TechnologyController.h"

namespace Nimbo::Content {
namespace {

bool CanPay(const Classroom& room, currency price)
{
    return room.core.bank.bank().CanSpend(price);
}

Hint ToPurchase(const Classroom& room, currency price, const PageRoute& route)
{
    // Decided again with each hint, so a player who spends the money meanwhile is led back to
    // earning.
    return CanPay(room, price) ? room.directions.ToButton(route) : room.directions.ToEarning(price);
}

Lesson DoChore(const Classroom& room, std::string name, Chore chore)
{
    // Work done before the lesson begins counts too, so it can be over before its first hint.
    return {std::move(name), [&room, chore] { return room.chores.WasDone(chore); },
            [&room, chore] { return room.directions.ToChore(chore); }};
}

// The aircraft on the stand now is sent off as well, with every step already known, so that the player sees that the
// staff they have just hired and their own taps get it away in time.
Lesson SendOffTheNext(const Classroom& room)
{
    // Until the lesson begins, none is counted.
    const auto departuresBefore = std::make_shared<std::optional<int>>();
    return {"Next flight",
            [&room, departuresBefore] {
                // If 2 aircraft had left when the lesson began, the third completes it.
                return departuresBefore->has_value() && room.chores.departures() > **departuresBefore;
            },
            [&room] { return room.directions.ToChore(Chore::SendOff); },
            [&room, departuresBefore] { *departuresBefore = room.chores.departures(); }};
}

// A sentence that stays until the player confirms it.
Lesson Say(const Classroom& room, std::string name, const std::string& term)
{
    Button& confirm = room.guide.confirmButton();
    const auto confirmed = std::make_shared<bool>();
    // Lessons of this kind share one button. The listener is added when the lesson starts, so the
    // tap that confirms "Welcome" does not confirm "Farewell" as well.
    return {std::move(name), [confirmed] { return *confirmed; },
            [&room, &confirm, term] {
                return room.directions.InTheOpen({term, &confirm.object(), Hint::Place::AboveMenu});
            },
            [&confirm, confirmed] { confirm.onClick.Add(confirm, [confirmed] { *confirmed = true; }); }};
}

// The first purchase is never waited for.
Lesson RaiseTicketPrice(const Classroom& room)
{
    const Profit& price = room.airport.landside.boarding.controller.config().profit();
    const PageRoute route{.section = "Boarding", .tab = "Tab.Section", .card = "Main", .term = "Tutorial.Upgrade"};
    // The first level is read when the lessons are planned, so an upgrade bought before this
    // lesson starts already completes it. The price is a reference and is read live. A cost beyond
    // the range of int is clamped for the top-up instead of wrapping round.
    return {"Upgrade", [&price, firstLevel = price.level()] { return price.level() > firstLevel; },
            [&room, &price, route] { return ToPurchase(room, price.upgradeCost(), route); },
            [&room, &price] { room.core.bank.AddCoinsIfNeeded(SaturatingCast<int>(price.upgradeCost().value())); }};
}

Lesson HireCheckInAgent(const Classroom& room)
{
    const std::vector<Desk>& desks = room.airport.landside.checkIn.desks;
    const auto isStaffed = [](const Desk& desk) { return desk.automation.isAutomationEnabled(); };
    const PageRoute route{.section = "CheckIn", .stand = 0, .card = "Hire", .term = "Tutorial.Hire"};
    // The hint and the price both concern desk 0, but staff at any desk ends the lesson. There
    // must be at least one desk, because front() is called unchecked.
    return {"Hire", [&desks, isStaffed] { return std::ranges::any_of(desks, isStaffed); },
            [&room, &desks, route] { return ToPurchase(room, desks.front().controller.automationCost(), route); }};
}

Lesson ClaimQuests(const Classroom& room)
{
    // With no complete quest the lesson is over at once. With several, it lasts until none is
    // left.
    return {"Quests", [&room] { return std::ranges::none_of(room.progression.quests.quests(), &Quest::isComplete); },
            [&room] { return room.directions.ToQuestReward(); }};
}

Lesson StartResearch(const Classroom& room)
{
    const TechnologyController& lab = room.progression.technologies;
    const auto hasResearched = [&lab] {
        for (int i = 0; i < lab.technologiesCount(); ++i)
        {
            if (lab.GetTechnology(i).level() > 0)
                return true;
        }
        // Research that is under way counts, so the lesson does not wait for the first level to be
        // reached.
        return lab.currentTechnology() != nullptr;
    };
    // Points cannot be earned by waiting, so what the quests have not paid is made up.
    const auto hint = [&room, &lab] {
        Bank& bank = room.core.bank.bank();
        const currency price = lab.GetTechnology(0).upgradePrice();
        // With a price of 10, a balance of 4 and nothing promised, 6 are added. Points already
        // promised hold this back, or the player would get them twice. Once the price can be paid,
        // later calls add nothing.
        if (!bank.CanSpend(price) && bank.GetPromiseValue(price.type()).value() == 0)
            bank.Add(price - bank.researchPoints());
        return room.directions.ToResearch(bank.CanSpend(price));
    };
    return {"Research", hasResearched, hint};
}

bool HasUnlockedAnything(const AirportParts& airport)
{
    const Landside& landside = airport.landside;
    // The largest count matters, not the sum: one active unit in each of these sections gives 1
    // and does not count, while a second in any of them gives 2.
    return std::max({landside.forecourt.controller.activeControllerCount(),
                     landside.checkIn.controller.activeControllerCount(),
                     landside.security.controller.activeControllerCount(),
                     landside.boarding.controller.activeControllerCount(),
                     airport.airside.fuelStation.controller.activeHandlersCount(),
                     airport.airside.baggageSorting.controller.activeHandlersCount()}) > 1;
}

currency SecondGatePrice(const Classroom& room)
{
    // Indices start at 0, so 1 is the second gate, the same one that UnlockAGate names as its
    // stand.
    return room.airport.landside.boarding.controller.GetControllerUnlockCost(1);
}

Lesson SaveUpForAGate(const Classroom& room)
{
    const auto earned = std::make_shared<bool>();
    const auto watchBalance = [&room, earned] {
        // The observer is created when the lesson begins, with the price of that moment. Its
        // listener is added before observing starts, so that no event raised from there is missed.
        // Once set, the flag stays, even if the money is spent again.
        auto& notify = room.guide.object().Add<BalanceNotify>(room.core.bank.bank(), SecondGatePrice(room));
        notify.onBalanceEarned.Add(notify, [earned] { *earned = true; });
        notify.StartObserving();
    };
    return {"Save up", [&room, earned] { return *earned || HasUnlockedAnything(room.airport); },
            [&room] { return room.directions.Nudge(); }, watchBalance};
}

// A player who spends the money on something else is left in peace until they have it again.
Lesson UnlockAGate(const Classroom& room)
{
    const PageRoute route{.section = "Boarding",
                          .tab = "Section.Boarding.Stands",
                          .stand = 1,
                          .card = "Unlock",
                          .term = "Tutorial.Unlock"};
    // An unlock in another section ends this lesson as well, and "Save up" with it, so a player
    // who chose differently is not pushed towards the gate.
    return {"Unlock", [&room] { return HasUnlockedAnything(room.airport); },
            [&room, route] {
                return CanPay(room, SecondGatePrice(room)) ? room.directions.ToButton(route) : room.directions.Nudge();
            }};
}

} // namespace

// The helpers run once, here, so what they read outside their lambdas is fixed at planning time,
// while the lambdas see the airport as it is when they are called. Shared state is also created
// here, so each call gives a fresh set of lessons.
std::vector<std::vector<Lesson>> PlanLessons(const Classroom& room)
{
    using enum Chore;
    return {
        {Say(room, "Welcome", "Tutorial.Welcome"), DoChore(room, "Check-in", CheckIn),
         DoChore(room, "Security", Security)},
        {RaiseTicketPrice(room)},
        {DoChore(room, "Door", Door), DoChore(room, "Baggage", Baggage), DoChore(room, "Fuel", Fuel),
         DoChore(room, "Boarding", Boarding), DoChore(room, "Send-off", SendOff)},
        {HireCheckInAgent(room), SendOffTheNext(room)},
        {ClaimQuests(room), StartResearch(room), Say(room, "On your own", "Tutorial.OnYourOwn")},
        {SaveUpForAGate(room), UnlockAGate(room), Say(room, "Farewell", "Tutorial.Farewell")},
    };
}

} // namespace Nimbo::Content
