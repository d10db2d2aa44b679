/*
 * Lists what the airport has for sale, with a guess at how many coins a second each purchase would
 * add. A catalog walks once through terminal and airside, opening a page before it adds that
 * page's offers; the page supplies their title, subject and stage. Most gains rest on the watch:
 * speeding up a stage is worth more the longer the stands wait for it. Where a place can be
 * staffed but is not, the offer to staff it takes the place of its upgrades.
 */
#include "tools/playtest/career/Offers.h"

#include "game/airport/airside/AircraftGateController.h"
#include "game/airport/airside/HandlingFacilityController.h"
#include "game/airport/airside/TowerController.h"
#include "game/airport/terminal/BoardingSectionController.h"
#include "game/airport/terminal/CheckInSectionController.h"
#include "game/airport/terminal/GatewayController.h"
#include "game/airport/terminal/TransporterHandlingSpotController.h"
#include "game/config/ResourceKind.h"
#include "game/config/SectionConfigs.h"
#include "game/config/TowerConfig.h"
#include "tools/player/AirportSession.h"
#include "tools/playtest/career/AirportWatch.h"

#include <cmath>

namespace Nimbo::Content {
namespace {

// What being rid of one chore is worth, as a share of the income.
constexpr double kWorthOfStaff = 0.5;
// What a new place does beside those that have been upgraded for a while.
constexpr double kWorthOfNewPlace = 0.5;
// The next class brings this much more of everything, after allowing for its longer turnaround.
constexpr double kWorthOfClass = 0.25;
// Metres there and back.
constexpr double kRoundTrip = 150;

double NextValue(const ExposedAttribute& attribute)
{
    return attribute.value() + attribute.upgradeGain();
}

// A vehicle that loads, drives and unloads, or a bus that comes, empties and goes.
struct Shuttle
{
    // Units handled in a second. Speed is in metres a second and the pause in seconds, so that the
    // terms of a round add up.
    double power;
    double speed;
    double load;
    double pause = 0;

    // A load of 20 at power 4 and speed 10 with a pause of 5 s takes 5 + 15 + 5 = 25 s, or 0.8
    // units a second. The longer the drive, the less an increase in power helps.
    double unitsPerSecond() const { return load / (pause + kRoundTrip / speed + load / power); }
};

class Catalog
{
public:
    // The income is read once, so that all offers of a list are weighed against the same figure.
    explicit Catalog(const AirportWatch& watch) : _watch(watch), _income(watch.income()) {}

    // Gives its offers away and can do so only once, hence the restriction to a temporary catalog.
    std::vector<Offer> List() &&
    {
        const Landside& landside = AirportSession::landside();
        ListForecourt(landside.forecourt);
        ListDesks(landside.checkIn, Stage::CheckIn, QuestSubject::CheckInStand);
        ListDesks(landside.security, Stage::Security, QuestSubject::SecurityStand);
        ListDesks(landside.boarding, Stage::Boarding, QuestSubject::BoardingStand);
        ListProfit(landside.boarding.controller.config(), Stage::Boarding, QuestSubject::BoardingSection);

        const AirsideParts& airside = AirportSession::airside();
        ListTower(airside.tower);
        ListGates(airside);
        ListProfit(airside.fuelStation.controller.config(), Stage::Fuel, QuestSubject::FuelStation);
        ListVehicles(airside.fuelStation.controller, Stage::Fuel, QuestSubject::FuelTruck);
        ListProfit(airside.baggageSorting.controller.config(), Stage::Baggage, QuestSubject::BaggageSorting);
        ListVehicles(airside.baggageSorting.controller, Stage::Baggage, QuestSubject::BaggageCart);
        return std::move(_offers);
    }

private:
    void OpenPage(Stage stage, QuestSubject subject, int index = -1)
    {
        // Stays in force until the next call, and Relief reads the stage from here. Gains must
        // therefore be worked out after their page has been opened.
        _stage = stage;
        _subject = subject;
        _page = kStageNames[static_cast<std::size_t>(stage)];
        // Indices start at 0 and titles at 1, so index 0 gives "check-in 1". The default of -1
        // stands for the stage as a whole.
        if (index >= 0)
            _page += fmt::format(" {}", index + 1);
    }

    // The gain of making the open page's stage faster by that share.
    double Relief(double speedUp) const { return _income * _watch.ShareOf(_stage) * speedUp / (1 + speedUp); }

    void AddUpgrade(ExposedAttribute& attribute, QuestActivity activity, double gain)
    {
        if (attribute.canUpgrade())
        {
            // Cost and level are those at the time of listing, the level being the one that the
            // purchase leads to. The action keeps a reference to the attribute, so an offer must
            // not be used after its scene is gone.
            _offers.push_back({_page, std::string(attribute.kindName()), attribute.upgradeCost(), gain, _subject,
                               activity, attribute.level() + 1, [&attribute] { attribute.Upgrade(); }});
        }
    }

    // True when the upgrades are on show instead.
    template <class Target>
    bool IsStaffedElseOffer(Target& target)
    {
        ControllerAutomation& automation = *target.object().template Get<ControllerAutomation>();
        // Such a place gets neither a staff offer nor upgrades.
        if (!automation.initialized())
            return false;
        if (!automation.isAutomationEnabled())
        {
            _offers.push_back({_page, "Staff", target.automationCost(), _income * kWorthOfStaff, _subject,
                               QuestActivity::EmployeeHired, 0, [&automation] { automation.EnableAutomation(); }});
        }
        // Still false right after the staff offer was added, which makes the caller skip the
        // upgrades.
        return automation.isAutomationEnabled();
    }

    // Each level is worth its part of the jump that the next milestone brings.
    void ListProfit(ProfitConfig& section, Stage stage, QuestSubject subject)
    {
        Profit& profit = section.profit();
        // At least 1, which keeps the exponent below finite when no level is left to go.
        const double levelsToGo = std::max(1, profit.nextBoostLevel() - profit.level());
        // A root, because the boosts multiply: from 2 to 4 in ten levels is a factor of 1.072 for
        // each. If the level itself lifts the profit from 10 to 11, the gain is 1.1 * 1.072 - 1,
        // or 18 percent of the section's income.
        const double jump = std::pow(profit.nextLevelBoost() / profit.levelBoost(), 1 / levelsToGo);
        OpenPage(stage, subject);
        AddUpgrade(profit, QuestActivity::Level,
                   _watch.IncomeFrom(section) * (NextValue(profit) / profit.value() * jump - 1));
    }

    // `shuttle` is what the configuration amounts to, and `fleetRate` what all of its kind move together.
    void ListShuttle(auto& config, const Shuttle& shuttle, double fleetRate, double usefulLoad)
    {
        // Changes one figure on a copy and weighs the difference against the whole fleet. A
        // shuttle that goes from 0.8 to 1.0 units a second in a fleet that moves 4 speeds the
        // stage up by 0.05.
        const auto relief = [&](double Shuttle::*figure, double value) {
            Shuttle better = shuttle;
            better.*figure = value;
            return Relief((better.unitsPerSecond() - shuttle.unitsPerSecond()) / fleetRate);
        };
        // Scaled by the ratio, since a vehicle's shuttle has only half of the configured power: a
        // step from 8 to 10 takes the shuttle from 4 to 5.
        const double morePower = shuttle.power * NextValue(config.power()) / config.power().value();
        AddUpgrade(config.power(), QuestActivity::LevelUpPower, relief(&Shuttle::power, morePower));
        AddUpgrade(config.speed(), QuestActivity::LevelUpSpeed, relief(&Shuttle::speed, NextValue(config.speed())));
        // Room beyond the useful load leaves the shuttle as it was, and the gain is 0.
        AddUpgrade(config.capacity(), QuestActivity::LevelUpCapacity,
                   relief(&Shuttle::load, std::min(usefulLoad, NextValue(config.capacity()))));
    }

    void ListForecourt(const Forecourt& forecourt)
    {
        // The timetable's delay is the pause of every bus, so one upgrade of it speeds up all the
        // spots together.
        Delay& timetable = forecourt.controller.config().delay();
        const auto shuttleOf = [](PassengerTransporterConfig& config, double pause) {
            return Shuttle{config.power().value(), config.speed().value(), config.capacity().value(), pause};
        };
        std::vector<PassengerTransporterConfig*> spots;
        double rate = 0;
        double rateIfMoreFrequent = 0;
        for (const Spot& spot : forecourt.spots)
        {
            // Spots that are not open are left out here, so the page numbers below count the open
            // ones only.
            if (!spot.controller.initialized())
                continue;
            spots.push_back(&spot.controller.config());
            rate += shuttleOf(*spots.back(), timetable.value()).unitsPerSecond();
            rateIfMoreFrequent += shuttleOf(*spots.back(), NextValue(timetable)).unitsPerSecond();
        }

        OpenPage(Stage::Forecourt, QuestSubject::ParkingSpot);
        AddUpgrade(timetable, QuestActivity::Level, Relief(rateIfMoreFrequent / rate - 1));
        CountAttribute& count = forecourt.controller.config().standCount();
        // With two spots, a third is taken as a speed-up of 0.5 / 2 = 0.25.
        AddUpgrade(count, QuestActivity::Unlocked, Relief(kWorthOfNewPlace / count.value()));
        for (int index = 0; PassengerTransporterConfig * spot : spots)
        {
            OpenPage(Stage::Forecourt, QuestSubject::ParkingSpot, index++);
            // The next capacity is passed as the useful load, which means that a bus has no upper
            // limit.
            ListShuttle(*spot, shuttleOf(*spot, timetable.value()), rate, NextValue(spot->capacity()));
        }
    }

    template <class Hall>
    void ListDesks(const Hall& hall, Stage stage, QuestSubject subject)
    {
        // The yardstick for each desk's upgrade is what the open desks of the hall handle
        // together, so this sum must be complete before the offers are made.
        double power = 0;
        for (const Desk& desk : hall.desks)
            power += desk.controller.initialized() ? desk.controller.power() : 0;

        CountAttribute& count = hall.controller.config().standCount();
        for (const Desk& desk : hall.desks)
        {
            OpenPage(stage, subject, desk.controller.index());
            if (!IsStaffedElseOffer(desk.controller))
                continue;
            GatewayConfig& config = desk.controller.config();
            // One more unit of power in a hall of 4 is a speed-up of 0.25. At an income of 100 and
            // a share of 0.3 for the stage, Relief makes that 100 * 0.3 * 0.25 / 1.25 = 6 coins a
            // second.
            AddUpgrade(config.power(), QuestActivity::LevelUpPower, Relief(config.power().upgradeGain() / power));
            // A short queue runs dry while the next passenger walks up, and the sooner the faster the desk is.
            const double places = config.queueSize().value();
            // A desk of power 2 with 4 places, in a hall that counts 5, gives 2 / 4 / 5 = 0.1. The
            // gain shrinks with each place added.
            AddUpgrade(config.queueSize(), QuestActivity::LevelUpCapacity,
                       Relief(desk.controller.power() / places / count.value()));
        }

        // Opened anew without an index, since the loop has left the page of the last desk open.
        OpenPage(stage, subject);
        if (!hall.controller.IsStandDependencyRequired())
            AddUpgrade(count, QuestActivity::Unlocked, GainOfNewDesk(count.value()));
    }

    double GainOfNewDesk(double desks) const
    {
        // A boarding desk comes with a stand, and a security lane also makes room for a check-in desk.
        if (_stage == Stage::Boarding)
            return _income * kWorthOfNewPlace / desks;
        // With 2 lanes, an income of 120 and a share of 0.2 for check-in, the extra is 120 * 0.2 /
        // 8 = 3 coins a second. Check-in's own new desk never gets it, because ListDesks offers
        // that desk only when this condition is false.
        const bool blocksCheckIn = AirportSession::landside().checkIn.controller.IsStandDependencyRequired();
        const double checkIn = blocksCheckIn ? _income * _watch.ShareOf(Stage::CheckIn) / (4 * desks) : 0;
        return Relief(kWorthOfNewPlace / desks) + checkIn;
    }

    void ListTower(const TowerParts& tower)
    {
        OpenPage(Stage::Taxi, QuestSubject::Tower);
        Speed& speed = tower.controller.config().aircraftSpeed();
        // Faster aircraft shorten the taxiing, so the gain depends on the share of the open taxi
        // page.
        if (IsStaffedElseOffer(tower.controller))
            AddUpgrade(speed, QuestActivity::LevelUpSpeed, Relief(speed.upgradeGain() / speed.value()));
    }

    static const AircraftConfig& AircraftOf(int gateLevel)
    {
        const AircraftConfigs& fleet = AirportSession::airside().tower.controller.factory().aircraftConfigs();
        // Gate levels start at 1 and classes at 0. The result of the search is used unchecked, so
        // the fleet must contain the class that belongs to the level.
        return **std::ranges::find(fleet, static_cast<AirportClass>(gateLevel - 1), &AircraftConfig::aircraftClass);
    }

    void ListGates(const AirsideParts& airside)
    {
        const double stands = airside.tower.controller.activeGatesCount();
        for (const GateParts& gate : airside.gates)
        {
            OpenPage(Stage::Taxi, QuestSubject::AircraftStand, gate.controller.index());
            Level& level = gate.controller.config().level();
            // The staff offer comes first and is made even at the highest level. The test for a
            // further level has to precede the search for the next aircraft.
            if (!IsStaffedElseOffer(gate.controller) || !level.canUpgrade())
                continue;
            const double moreReward =
                AircraftOf(level.level() + 1).reward().value() - AircraftOf(level.level()).reward().value();
            // If the reward rises from 100 to 160 at 0.05 departures a second, with an income of
            // 40 and 4 stands, the gain is (3 + 10) / 4 = 3.25 coins a second. One gate serves
            // only its part of the flights.
            AddUpgrade(level, QuestActivity::Level,
                       (moreReward * _watch.departuresPerSecond() + _income * kWorthOfClass) / stands);
        }
    }

    // No vehicle needs to hold more than the biggest aircraft takes.
    static double BiggestLoad(ResourceType kind)
    {
        int level = 1;
        // Closed gates count as level 1, so the smallest class is considered in every case.
        for (const GateParts& gate : AirportSession::airside().gates)
            level = std::max(level, gate.controller.initialized() ? gate.controller.level() : 1);
        int load = 0;
        for (const AircraftConfig* aircraft : AirportSession::airside().tower.controller.factory().aircraftConfigs())
        {
            // Level 2 admits the classes 0 and 1.
            if (static_cast<int>(aircraft->aircraftClass()) >= level)
                continue;
            for (const Property& property : aircraft->GetProperties())
                load = std::max(load, property.resourceType() == kind ? property.targetValue() : 0);
        }
        return load;
    }

    void ListVehicles(HandlingFacilityController& facility, Stage stage, QuestSubject subject)
    {
        // Only these two stages are told apart: whatever is not fuel is measured as baggage.
        const double usefulLoad = BiggestLoad(stage == Stage::Fuel ? ResourceKind::Fuel : ResourceKind::Baggage);
        const auto shuttleOf = [&](int index) {
            PropertyHandlerConfig& config = *facility.GetHandler(index).config();
            // Each unit is handled twice, once at either end.
            return Shuttle{config.power().value() / 2, config.speed().value(),
                           std::min(usefulLoad, config.capacity().value())};
        };
        const int vehicles = facility.activeHandlersCount();
        double rate = 0;
        // The whole fleet is summed up before the first offer, as each vehicle's gain is a part of
        // this rate.
        for (int index = 0; index < vehicles; ++index)
            rate += shuttleOf(index).unitsPerSecond();
        for (int index = 0; index < vehicles; ++index)
        {
            OpenPage(stage, subject, index);
            // A vehicle without staff still counts in the rate, though its upgrades are not
            // listed.
            if (IsStaffedElseOffer(facility.GetHandler(index)))
                ListShuttle(*facility.GetHandler(index).config(), shuttleOf(index), rate, usefulLoad);
        }

        // A stand takes one vehicle of a kind at a time.
        const bool hasWork = vehicles < AirportSession::airside().tower.controller.activeGatesCount();
        OpenPage(stage, subject);
        if (!facility.IsHandlerDependencyRequired())
        {
            // With a vehicle for each active gate the offer remains on the list, but at a gain of
            // 0.
            AddUpgrade(facility.config().handlerCount(), QuestActivity::Unlocked,
                       hasWork ? Relief(kWorthOfNewPlace / vehicles) : 0);
        }
    }

    const AirportWatch& _watch;
    double _income;
    std::vector<Offer> _offers;
    // Copied into each offer together with the subject, so opening the next page does not change
    // offers already made.
    std::string _page;
    Stage _stage = Stage::Forecourt;
    QuestSubject _subject = QuestSubject::None;
};

} // namespace

std::vector<Offer> ListOffers(const AirportWatch& watch)
{
    // The catalog is gone when this returns, but the offers still point into the airport's
    // attributes and automations.
    return Catalog(watch).List();
}

} // namespace Nimbo::Content
