#include "tools/player/Pupil.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/Scenarios.h"
#include "tools/playtest/tour/ScreenCheck.h"

#include "game/airport/airside/ControllerAutomation.h"
#include "game/airport/terminal/BoardingSectionController.h"

#include <algorithm>
#include <set>

namespace Nimbo::Content {

void PlayTutorial(Playtest& test)
{
    test.skipTutorial = false;
    test.Start();
    test.Require(test.RunUntil([] { return !Pupil::lesson().empty(); }, 5s), "a new player is met by the tutorial");
    test.RunFor(1s);

    Pupil pupil(test);
    std::set<std::string> seen;
    std::set<std::string> blemishes;
    pupil.beforeTap = [&](const std::string& term) {
        if (!seen.insert(Pupil::lesson() + term).second)
            return;
        // A step that only points has no sentence of its own.
        std::string picture = term.empty() ? Pupil::lesson() : term;
        std::ranges::replace(picture, ' ', '-');
        for (const std::string& blemish : FindBlemishes())
        {
            if (blemishes.insert(blemish).second)
                fmt::print(stderr, "{}: {}\n", picture, blemish);
        }
        test.Shoot(fmt::format("{:02}-{}", seen.size(), picture));
    };

    const DateTime start = DateTime::Now();
    while (!Pupil::lesson().empty())
    {
        const std::string lesson = Pupil::lesson();
        pupil.FinishLesson(TimeSpan::FromMinutes(test.options().minutes.value_or(20)));
        test.CheckLog();
        test.Report(lesson, std::round((DateTime::Now() - start).totalSeconds()));
    }
    test.Report("taps", pupil.taps());
    test.Require(blemishes.empty(), "no step of the tutorial shows a blemish");
    test.Require(test.landside().checkIn.desks.front().automation.isAutomationEnabled(),
                 "the check-in desk is staffed");
    test.Require(test.landside().boarding.controller.activeControllerCount() == 2, "a second gate is open");
}

} // namespace Nimbo::Content
