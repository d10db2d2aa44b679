/*
 * Plays the game at high speed up to a milestone or a time limit, and reports when each milestone
 * came. Every scene gets a new player and new listeners, while the figures stay in one object for
 * the whole run. Each frame passes through one step that moves game time and the wall clock
 * together; events and checks then note milestones against that time. A run that began at the
 * first airport is finally held to the targets.
 */
#include "content/progression/Progression.h"
#include "engine/core/Engine.h"
#include "game/airport/airside/ControllerAutomation.h"
#include "game/airport/airside/TowerController.h"
#include "game/economy/Bank.h"
#include "game/progression/Prestige.h"
#include "game/progression/Quest.h"
#include "game/progression/QuestController.h"
#include "platform/base/Time.h"
#include "tools/player/StallWatch.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/Scenarios.h"
#include "tools/playtest/career/Player.h"

#include <cmath>

namespace Nimbo::Content {
namespace {

constexpr double kMinute = 60;
constexpr double kHour = 3600;
// Above this, figures no longer walk their real routes.
constexpr float kHighestTimeScale = 20;
// Waits between purchases are measured only up to this moment.
constexpr double kFirstSitting = 30 * kMinute;
constexpr double kLongestWait = 2 * kMinute;

// When a new player should get there, in seconds of play.
struct Target
{
    // Has to be spelled as in the calls of Reach. It is also what the `until` option is compared
    // with.
    std::string_view milestone;
    double earliest;
    double latest;
};
// The last entry's `latest` also ends a run that was given no minutes, so the longest target
// belongs at the end.
constexpr std::array kTargets{
    Target{"first_purchase", 0, 20},
    Target{"first_takeoff", 0, 2 * kMinute},
    Target{"first_automation", 0, 4 * kMinute},
    Target{"all_automated", 0, 15 * kMinute},
    Target{"first_prestige", 30 * kMinute, 60 * kMinute},
    Target{"second_airport", 3 * kHour, 8 * kHour},
    Target{"third_airport", 0, 24 * kHour},
    // The last prestige of the last airport.
    Target{"completed", 0, 48 * kHour},
};

// Outlives the scenes it plays through, and is itself the owner of the listeners that it adds in
// each of them.
class Career : public Trackable
{
public:
    explicit Career(Playtest& test) : _test(test), _options(test.options()) {}

    void Play()
    {
        // Checked before the airport is loaded, so that a misspelt milestone fails at once and
        // does not play on to the time limit.
        Playtest::Require(std::ranges::count(kTargets, _options.until, &Target::milestone) == 1,
                          "--until names a milestone");
        Playtest::Require(timeScale() <= kHighestTimeScale, "the time scale is 20 at most");
        _test.StartAt(_options.airport);
        while (!isOver())
            PlayUntilStartingOver();

        _test.Shoot("career");
        // Closes the wait that is still running. Otherwise a player who never bought anything
        // would report a longest wait of 0.
        NoteWait();
        _test.Report("longest_wait", std::round(_longestWait));
        _test.Report("played", std::round(_now));
        _test.Report("purchases", _purchases);
        _test.Report("flights", _flights);
        _test.Report("punctual_flights", _punctualFlights);
        _test.Report("most_prompts_in_a_minute", _mostPrompts);
        _test.Report("bottleneck_moves", _bottleneckMoves);
        _test.Report("most_coins", _mostCoins);
        // The targets count from a new game, so a run that starts at a later airport is not held
        // to them.
        if (_options.airport == 0)
            CheckTargets();
    }

private:
    float timeScale() const { return _options.timeScale.value_or(kHighestTimeScale); }

    bool isOver() const
    {
        // Completion ends the run whichever milestone was asked for. A limit of 90 minutes is 5400
        // s, and without one it is 172800 s.
        return _reached.contains(_options.until) || _reached.contains("completed") ||
               _now >= (_options.minutes ? *_options.minutes * kMinute : kTargets.back().latest);
    }

    void PlayUntilStartingOver()
    {
        // These milestones are read on entry, after the player has started over and the new scene
        // is loaded. A run that begins at airport index 1 never notes the second airport, but
        // index 2 still counts as the third.
        const PrestigeController& prestige = GetParts<ProgressionParts>().prestige;
        if (prestige.currentPrestige() > 1)
            Reach("first_prestige");
        if (prestige.currentAirportIndex() > _options.airport)
            Reach(prestige.currentAirportIndex() == 1 ? "second_airport" : "third_airport");
        if (prestige.isMaxPrestige() && !prestige.hasNextAirport())
            Reach("completed");

        // Taken once, before the player has bought anything in this scene, so places opened later
        // do not put off "all_automated".
        const auto startingStaff = Playtest::InPlay<ControllerAutomation>();
        TowerEventAdapter& tower = Playtest::airside().tower.controller.events();
        tower.onTakeOff.Add(*this, [this] { Reach("first_takeoff"); });
        tower.onTaxiToRunway.Add(*this, &Career::OnDeparture);
        Engine::SetTimeScale(timeScale());
        Player player;
        player.onBought.Add(*this, &Career::OnBought);
        player.onPromptAnswered.Add(*this, [this] { _mostPrompts = std::max(_mostPrompts, ++_promptsThisMinute); });

        StallWatch stalls;
        while (!isOver())
        {
            // Compared with the minute after the step, which finds the frame that crosses a full
            // minute: from 59.9 s to 60.2 s the floor goes from 0 to 1.
            const double minute = std::floor(_now / kMinute);
            player.Play(Step());
            // Has to come before the checks below, as the starting staff belongs to the scene that
            // was left. Play then calls this method again for the new one.
            if (player.hasStartedOver())
                return _test.FinishLoading();
            if (std::ranges::all_of(startingStaff, &ControllerAutomation::isAutomationEnabled))
                Reach("all_automated");
            if (std::floor(_now / kMinute) > minute)
            {
                stalls.Check();
                TakeStock(player.watch());
            }
        }
    }

    // One frame. Answers its game time, which the wall clock is made to keep up with.
    double Step()
    {
        _test.Step();
        _test.CheckLog();
        const double seconds = Time::deltaTime() * Engine::timeScale();
        // The wall clock has already moved by the frame's real time, so only the rest is added. At
        // scale 20 a frame of 0.05 s is 1 s of play, and the clock is put forward by 0.95 s.
        _test.clock.SetLocalNow(_test.clock.localNow().AddSeconds(seconds - Time::deltaTime()));
        _now += seconds;

        const double coins = Playtest::coins();
        // Tested at each frame, so a sum that turned infinite, negative or into no number is
        // caught where it arises.
        Playtest::Require(std::isfinite(coins) && coins >= 0, "the coins are a sound number");
        _mostCoins = std::max(_mostCoins, coins);
        return seconds;
    }

    void Reach(const std::string& milestone)
    {
        // Only the first arrival is stored and reported, which lets callers repeat a milestone at
        // every frame.
        if (_reached.try_emplace(milestone, _now).second)
            _test.Report(milestone, std::round(_now));
    }

    void OnBought(std::string_view page, std::string_view row, currency price)
    {
        Write(fmt::format("buys {}: {} for {}", page, row, price.ToString()));
        // Purchases in other currencies appear in the diary, but neither end a wait nor count as
        // purchases.
        if (price.type() != CurrencyType::Coin)
            return;
        Reach("first_purchase");
        // The same text as the row of the staff offers in Offers.cpp.
        if (row == "Staff")
            Reach("first_automation");
        // Needs the time of the previous purchase, so it must run before that is overwritten; the
        // wait would otherwise be 0.
        NoteWait();
        _lastPurchase = _now;
        ++_purchases;
    }

    void OnDeparture(AircraftController& /*model*/, Aircraft& aircraft)
    {
        const double secondsLeft = aircraft.GetTimeLeft().totalSeconds();
        Write(fmt::format("sends off a {} with {:.0f} s left", aircraft.modelName(), secondsLeft));
        ++_flights;
        // A flight that taxies out with exactly 0 s left is still punctual.
        _punctualFlights += secondsLeft >= 0 ? 1 : 0;
    }

    void NoteWait()
    {
        // A wait that runs past the first sitting is cut there: from 1700 s to 2000 s it counts as
        // 100 s. One that begins later is ignored.
        if (_lastPurchase < kFirstSitting)
            _longestWait = std::max(_longestWait, std::min(_now, kFirstSitting) - _lastPurchase);
    }

    void TakeStock(const AirportWatch& watch)
    {
        _promptsThisMinute = 0;
        // Compares one minute's end with the last, so a change that reverts in between goes
        // unseen. The flag starts as false, and a terminal that is the bottleneck at the first
        // stock already counts as a move.
        _bottleneckMoves += watch.isTerminalTheBottleneck() != _wasTerminalTheBottleneck ? 1 : 0;
        _wasTerminalTheBottleneck = watch.isTerminalTheBottleneck();

        std::string line = fmt::format("earns {} a second; stands wait for", currency(watch.income()).ToString());
        // The number of the stage runs along with the names, which therefore have to keep the
        // order of the enumeration.
        for (int stage = 0; const std::string_view name : kStageNames)
            line += fmt::format(" {} {:.0f}%", name, 100 * watch.ShareOf(static_cast<Stage>(stage++)));
        const Bank& bank = Playtest::assets().bank;
        line += fmt::format("; has {} super cash, {} research points", bank.superCash().ToString(),
                            bank.researchPoints().ToString());
        for (const std::shared_ptr<Quest>& quest : GetParts<ProgressionParts>().quests.quests())
            line += fmt::format("; {} ({})", quest->translatedDescription(), quest->progressDisplay());
        Write(line);
    }

    void Write(std::string_view entry) const
    {
        // 3725 s are written as 1:02:05.
        const int seconds = SaturatingCast<int>(_now);
        if (_options.diary)
            fmt::print("{}:{:02}:{:02} {}\n", seconds / 3600, seconds / 60 % 60, seconds % 60, entry);
    }

    // A milestone that was not reached fails once its time is up.
    void CheckTargets() const
    {
        for (const auto& [milestone, earliest, latest] : kTargets)
        {
            const auto found = _reached.find(std::string(milestone));
            // A run that ends at 600 s passes without "all_automated", due by 900 s, but not
            // without "first_takeoff", due by 120 s.
            const bool holds =
                found != _reached.end() ? found->second >= earliest && found->second <= latest : _now < latest;
            Playtest::Require(holds, fmt::format("{} comes after {} to {} s", milestone, earliest, latest));
        }
        Playtest::Require(_longestWait < kLongestWait, "the first half hour has no wait of two minutes");
    }

    Playtest& _test;
    const Playtest::Options& _options;
    // Seconds of game time since the first loading screen went.
    double _now = 0;
    // When each milestone was first reached, on the clock of `_now`.
    std::map<std::string, double> _reached;
    // Starting at 0 makes the time before the first purchase a wait as well.
    double _lastPurchase = 0;
    double _longestWait = 0;
    double _mostCoins = 0;
    int _purchases = 0;
    int _flights = 0;
    int _punctualFlights = 0;
    int _promptsThisMinute = 0;
    int _mostPrompts = 0;
    int _bottleneckMoves = 0;
    bool _wasTerminalTheBottleneck = false;
};

} // namespace

void PlayCareer(Playtest& test)
{
    Career(test).Play();
}

} // namespace Nimbo::Content
