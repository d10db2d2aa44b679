/*
 * Plays the progression part of a tour as a player would: it claims a quest, researches a
 * technology, buys stars up to the maximum and moves to another airport. Taps and purchases go
 * through the Visitor, while the outcome is read from the game's own controllers and bank. The
 * legs build on each other's state: MoveToTheNextAirport needs the full set of stars that
 * EarnEveryStar leaves behind.
 */
#include "content/progression/Progression.h"
#include "game/airport/terminal/GatewaySectionController.h"
#include "game/progression/Prestige.h"
#include "game/progression/QuestController.h"
#include "game/progression/Technology.h"
#include "game/progression/TechnologyController.h"
#include "tools/playtest/tour/Legs.h"
#include "tools/playtest/tour/Visitor.h"
#include "ui/hud/CurrencyButton.h"

namespace Nimbo::Content {
namespace {

ProgressionParts& Progression()
{
    return GetParts<ProgressionParts>();
}

std::optional<int> FirstCompleteQuest()
{
    for (int i = 0; i < Progression().quests.activeQuestCount(); ++i)
    {
        if (Progression().quests.GetQuest(i)->isComplete())
            return i;
    }
    return std::nullopt;
}

// PrestigeWindow must already be open. The current prestige serves as the count of deliveries, so
// a double tap that buys two stars has to be charged twice.
void BuyAStar(Visitor& visitor)
{
    visitor.Buy("PrestigeWindow/BuyPrestige", [] { return Progression().prestige.currentPrestige(); });
    visitor.game.RunFor(1s);
}

} // namespace

void ClaimAQuest(Visitor& visitor)
{
    const Bank& bank = Playtest::assets().bank;
    visitor.WaitUntil([] { return FirstCompleteQuest().has_value(); }, "a quest is complete");
    const int index = *FirstCompleteQuest();
    // Worked out before the claim: with 20 points and a reward of 5, the balance must be exactly
    // 25 afterwards.
    const currency expected = bank.researchPoints() + Progression().quests.GetQuest(index)->reward();
    visitor.Open("Menu.Quests", "QuestsWindow", "quests");
    // The sum above is for the first complete quest, so the first claim button in the window has
    // to be that quest's.
    visitor.Tap(Visitor::FirstShown("QuestsWindow", "Quest.Claim"));
    visitor.game.RunFor(4s);
    Playtest::Require(bank.researchPoints() == expected, "the quest pays its reward");
    visitor.Close("QuestsWindow");
}

void Research(Visitor& visitor)
{
    const Technology& first = Progression().technologies.GetTechnology(0);
    visitor.Open("Menu.Research", "ResearchWindow", "research");
    // The state can only go from 0 to 1, so Buy accepts a single charge here and rejects a second
    // one.
    visitor.Buy("StartResearch", [&] { return first.IsResearchInProgress() ? 1 : 0; });
    visitor.Look("research-running");
    visitor.Buy("FinishResearch", [] { return Visitor::Sees("Technology.Claim") ? 1 : 0; });
    visitor.Look("research-complete");
    visitor.Tap("Technology.Claim");
    Playtest::Require(first.level() == 1, "the technology has its first level");
    visitor.Close("ResearchWindow");
}

void EarnEveryStar(Visitor& visitor)
{
    visitor.Open("PrestigeStars", "AirportsWindow", "airports");
    visitor.Open("Airport.NextStar", "PrestigeWindow", "prestige");
    BuyAStar(visitor);
    Playtest::Require(Playtest::landside().security.controller.activeControllerCount() == 1, "the airport starts over");

    visitor.WaitFor("RateGameWindow");
    visitor.Look("rating-request");
    visitor.Tap("RateGameWindow/Request.No");

    visitor.Open("Menu.Shop", "ShopWindow/welcome_pack", "welcome-pack");
    visitor.Close("ShopWindow");

    // The rating request is awaited after the first star only. From here on plain taps reopen both
    // windows, without further pictures, until no star is left.
    while (!Progression().prestige.isMaxPrestige())
    {
        visitor.Tap("PrestigeStars");
        visitor.Tap("Airport.NextStar");
        BuyAStar(visitor);
    }
}

void MoveToTheNextAirport(Visitor& visitor)
{
    visitor.Tap("PrestigeStars");
    visitor.Open("Airport.AllStars", "MaxPrestigeWindow", "max-prestige");
    visitor.Open("Prestige.Max.Airports", "AirportsWindow", "airport-for-sale");
    const SceneObject& move = Visitor::FirstShown("AirportsWindow", "BuyAirport");
    visitor.Buy(move, move.Get<UI::CurrencyButton>()->amount(), [] { return Playtest::core().airportIndex; });
    visitor.game.RunFor(1s);
    visitor.Look("second-airport");
    visitor.Open("Menu.Upgrades", "StationPage", "Station-section");
    visitor.Open("Section.Station.Stands", "StationPage/Power", "Station-stand");
    visitor.Close("SectionSheet");
}

} // namespace Nimbo::Content
