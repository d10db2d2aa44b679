/*
 * Runs a fully bought, staffed and upgraded airport by itself for a span of game time, an hour
 * unless told otherwise. Every 30 frames it checks the log and looks for stalls, and at the end it
 * reports the totals and requires flights, passengers, income and bounded pools.
 */
#include "engine/core/Engine.h"
#include "game/airport/airside/TowerController.h"
#include "game/airport/terminal/BoardingSectionController.h"
#include "tools/player/StallWatch.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/Scenarios.h"

namespace Nimbo::Content {

namespace {

// Well above what the fullest terminal holds, and well below what an hour's leak or backlog comes to.
constexpr int kMostFigures = 1200;
constexpr int kMostBags = 600;

} // namespace

void PlayIdle(Playtest& test)
{
    test.StartAt(test.options().airport);
    test.BuyEveryPlace();
    test.HireEveryone();
    test.MaxOutThroughput();
    test.GiveTheGatesEveryClass();
    Engine::SetTimeScale(test.options().timeScale.value_or(10));

    // The handlers share ownership of the counters, so an event that comes after this function has
    // returned still has a number to raise.
    const auto aircraft = std::make_shared<int>();
    const auto passengers = std::make_shared<int>();
    test.airside().tower.controller.events().onAircraftGone.Add([aircraft] { ++*aircraft; });
    test.landside().boarding.controller.events().onExitFromGate.Add([passengers] { ++*passengers; });

    // Taken after the purchases, so the reported coins are what the airport earned and not what
    // the setup cost.
    const double coinsAtStart = test.coins();
    const DateTime end = Engine::time().now() + TimeSpan::FromMinutes(test.options().minutes.value_or(60));
    // Made only now because it watches just what is in play at its making, which includes the
    // places bought above.
    StallWatch stalls;
    int mostObjects = 0;
    while (Engine::time().now() < end)
    {
        test.Step(30);
        test.CheckLog();
        stalls.Check();
        mostObjects = std::max(mostObjects, Runtime::current().scenes().CountObjects());
    }
    test.Shoot("idle");

    test.Report("aircraft", *aircraft);
    test.Report("passengers", *passengers);
    test.Report("coins", test.coins() - coinsAtStart);
    test.Report("figures", test.figuresMade());
    test.Report("bags", test.bagsMade());
    test.Report("most_objects", mostObjects);
    test.Require(*aircraft > 0 && *passengers > 0 && test.coins() > coinsAtStart, "the airport flies and earns");
    test.Require(test.figuresMade() <= kMostFigures && test.bagsMade() <= kMostBags, "figures and bags do not pile up");
}

} // namespace Nimbo::Content
