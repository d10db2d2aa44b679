/*
 * Plays the tutorial with a scripted player until no lesson is left, then judges what was gathered
 * on the way. The tower's listeners are in place before the first lesson is finished, so that
 * departures collect in a list which is read after the loop. The hook on the pupil's taps writes
 * the diary and, at a step not met before, looks for blemishes and takes a picture. Late flights
 * fail the run only at the human pace, while blemishes, the desk and the second gate count at
 * every pace.
 */
#include "tools/player/Pupil.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/Scenarios.h"
#include "tools/playtest/tour/ScreenCheck.h"

#include "game/airport/airside/ControllerAutomation.h"
#include "game/airport/airside/TowerController.h"
#include "game/airport/terminal/BoardingSectionController.h"

#include <algorithm>
#include <set>

namespace Nimbo::Content {
namespace {

// A player who reads takes this long over each sentence that is new to them.
constexpr TimeSpan kReadingTime = 4s;
// Those that the tutorial walks the player through.
constexpr std::size_t kFirstFlights = 2;

} // namespace

void PlayTutorial(Playtest& test)
{
    test.skipTutorial = false;
    test.Start();
    test.Require(test.RunUntil([] { return !Pupil::lesson().empty(); }, 5s), "a new player is met by the tutorial");
    test.RunFor(1s);

    const DateTime start = DateTime::Now();
    const auto write = [&test, start](std::string_view entry) {
        if (test.options().diary)
            fmt::print("{:5.1f} {}\n", (DateTime::Now() - start).totalSeconds(), entry);
    };
    TowerEventAdapter& tower = test.airside().tower.controller.events();
    for (auto [event, what] : {std::pair{&tower.onAircraftCreated, "is given a stand"},
                               {&tower.onAircraftReadyToHandle, "is on its stand"},
                               {&tower.onAircraftHandlingDone, "is handled"}})
    {
        // Both captures are copies, because the handler runs long after this pass of the loop has
        // ended.
        event->Add(test, [write, what](AircraftInfo& info) {
            write(fmt::format("{} {} with {:.0f} s left", info.aircraft->modelName(), what,
                              info.aircraft->GetTimeLeft().totalSeconds()));
        });
    }
    // Seconds to spare when each aircraft taxied out. Until the second gate opens, they leave in the order they came.
    const auto departures = std::make_shared<std::vector<double>>();
    tower.onTaxiToRunway.Add(test, [departures, write](AircraftController& /*model*/, Aircraft& aircraft) {
        departures->push_back(aircraft.GetTimeLeft().totalSeconds());
        write(fmt::format("{} is sent off with {:.0f} s left", aircraft.modelName(), departures->back()));
    });

    const bool reads = test.options().pace == "human";
    Pupil pupil(test);
    if (reads)
        pupil.readingTime = kReadingTime;
    std::set<std::string> seen;
    std::set<std::string> blemishes;
    pupil.beforeTap = [&](const std::string& term) {
        write(fmt::format("{}: taps for {}", Pupil::lesson(), term.empty() ? "nothing said" : term));
        // The key joins lesson and term, so the same term in another lesson is a new step. A
        // repeated tap only gets its line in the diary.
        if (!seen.insert(Pupil::lesson() + term).second)
            return;
        // A step that only points has no sentence of its own.
        std::string picture = term.empty() ? Pupil::lesson() : term;
        std::ranges::replace(picture, ' ', '-');
        for (const std::string& blemish : FindBlemishes())
        {
            // A blemish that stays on screen is printed once, under the first picture that shows
            // it.
            if (blemishes.insert(blemish).second)
                fmt::print(stderr, "{}: {}\n", picture, blemish);
        }
        // The insertion above has already raised the count: a third new step about "boarding desk"
        // becomes "03-boarding-desk".
        test.Shoot(fmt::format("{:02}-{}", seen.size(), picture));
    };

    while (!Pupil::lesson().empty())
    {
        // Copied before the lesson is finished, since the current lesson is a different one
        // afterwards.
        const std::string lesson = Pupil::lesson();
        pupil.FinishLesson(TimeSpan::FromMinutes(test.options().minutes.value_or(20)));
        test.CheckLog();
        // Counted from the common start, not from the lesson's own: lessons that end after 40 s
        // and 100 s report 40 and 100.
        test.Report(lesson, std::round((DateTime::Now() - start).totalSeconds()));
    }
    test.Report("taps", pupil.taps());
    if (reads)
    {
        // One that has not left at all is late too.
        std::size_t late = kFirstFlights;
        // The smaller of the two counts keeps `at` within the list. With 12 and -3 seconds left
        // one flight is late, and with no departure both are.
        for (std::size_t i = 0; i < std::min(kFirstFlights, departures->size()); ++i)
        {
            test.Report(fmt::format("flight_{}_seconds_left", i + 1), std::round(departures->at(i)));
            late -= departures->at(i) >= 0 ? 1 : 0;
        }
        test.Report("late_flights", static_cast<double>(late));
        test.Require(late == 0, "the first flights leave within their target time");
    }
    test.Require(blemishes.empty(), "no step of the tutorial shows a blemish");
    test.Require(test.landside().checkIn.desks.front().automation.isAutomationEnabled(),
                 "the check-in desk is staffed");
    test.Require(test.landside().boarding.controller.activeControllerCount() == 2, "a second gate is open");
}

} // namespace Nimbo::Content
