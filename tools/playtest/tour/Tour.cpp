/*
 * Runs two whole playthroughs with a Visitor. PlayTour plays its legs in a fixed order, each on
 * the state that the ones before it left. PlayLateTour builds up a nearly finished airport
 * directly through the model, then looks at its windows and section pages. Both end in Finish,
 * which fails the run for blemishes gathered on any screen, so it has to come last.
 */
#include "content/progression/Progression.h"
#include "game/model/AttributesHolder.h"
#include "game/progression/BoosterCatalog.h"
#include "game/progression/Prestige.h"
#include "tools/playtest/Scenarios.h"
#include "tools/playtest/tour/Legs.h"
#include "tools/playtest/tour/Visitor.h"

namespace Nimbo::Content {
namespace {

// One level short of the last, so that the dearest prices are still on show.
void BringToTheBrink(Playtest& game)
{
    // Stars come before the purchases below, because a new star makes the airport start over. Each
    // one is loaded to the end before the next.
    for (int stars = 1; stars < 4; ++stars)
    {
        GetParts<ProgressionParts>().prestige.Upgrade();
        game.FinishLoading();
    }
    for (AttributeBooster* booster : game.assets().boosters.All<AttributeBooster>())
    {
        // Ends only when the booster itself reports that it can go no further.
        while (booster->canUpgrade())
            booster->OnUpgrade();
    }
    game.BuyEveryPlace();
    game.HireEveryone();
    for (const AttributesHolder* holder : game.InPlay<AttributesHolder>())
    {
        for (ExposedAttribute* attribute : holder->GetAttributes())
            game.UpgradeTo(*attribute, attribute->maxLevel() - 1);
        // A profit's last level is only its next milestone.
        if (auto* profit = holder->GetAttribute<Profit>())
            game.UpgradeTo(*profit, 299);
    }
    // Added after all the buying, so nothing above can draw on these sums.
    game.assets().bank.AddCoins(8.8888e29);
    game.assets().bank.AddSuperCash(888'888);
    game.assets().bank.AddResearchPoints(888'888);
}

void LookAtEveryPage(Visitor& visitor)
{
    visitor.Tap("Menu.Upgrades");
    for (const std::string id : {"Street", "CheckIn", "Security", "Boarding", "Baggage", "Fuel", "Tower"})
    {
        visitor.game.RunFor(1s);
        visitor.Look(id);
        if (const std::string tab = "Section." + id + ".Stands"; Visitor::Sees(tab))
            visitor.Open(tab, id + "Page/StandsView", id + "-stands");
        // Seven taps, one for each name, bring the sheet round to the street page that the steps
        // below use. The names must keep the sheet's order: out of step, a stands tab would not be
        // seen and would be skipped without an error.
        visitor.Tap("SectionSheet/Next");
    }
    visitor.Tap("StreetPage/Tab.Section");
    visitor.Open("StreetPage/Booster1", "BoosterWindow", "booster");
    visitor.Close("BoosterWindow");
    visitor.Close("SectionSheet");
}

} // namespace

void PlayTour(Playtest& test)
{
    Visitor visitor(test);
    // Where the law asks for the privacy options.
    test.installation.device.region = "GB";
    for (const auto leg : {Arrive, WorkByHand, FollowAQuest, ChangeSettings, BuyFromAMarker, BuyForTheAircraft,
                           CallTheExpress, BuyForThePassengers, TakeTheOffers, GoShopping, ReturnFromAbsences,
                           SpendSuperCash, ClaimAQuest, Research, EarnEveryStar, MoveToTheNextAirport})
    {
        leg(visitor);
        // The second half of a double tap may have fallen on the airport behind a window.
        for (const char* sheet : {"SectionSheet", "AircraftSheet"})
        {
            // Close taps a button inside the sheet, so it is called only for a sheet that is
            // there.
            if (Visitor::Sees(sheet))
                visitor.Close(sheet);
        }
    }
    visitor.Finish();
}

void PlayLateTour(Playtest& test)
{
    Visitor visitor(test);
    test.StartAt(2);
    BringToTheBrink(test);
    visitor.WaitFor("RateGameWindow");
    visitor.Tap("RateGameWindow/Request.No");
    visitor.WaitFor("RightRail/CoinOffer", 10min);
    visitor.Look("airport");

    for (const auto& [button, window] :
         {std::pair("RightRail/CoinOffer", "AdCoinsWindow"), std::pair("Menu.Quests", "QuestsWindow"),
          std::pair("Menu.Research", "ResearchWindow"), std::pair("Menu.Boosters", "BoosterListWindow"),
          std::pair("Menu.Shop", "ShopWindow"), std::pair("AircraftStatus", "AircraftSheet")})
    {
        // The button gets up to five minutes of game time to show, whereas Open gives its window
        // one second.
        visitor.WaitFor(button, 5min);
        visitor.Open(button, window, window);
        visitor.Close(window);
    }
    LookAtEveryPage(visitor);
    visitor.Open("PrestigeStars", "AirportsWindow", "airports");
    visitor.Tap(Visitor::FirstShown("AirportsWindow", "Airport.NextStar"));
    visitor.Look("prestige");

    test.host().Minimise(400h);
    visitor.WaitFor("WelcomeBackWindow");
    visitor.Look("welcome-back");
    visitor.Finish();
}

} // namespace Nimbo::Content
