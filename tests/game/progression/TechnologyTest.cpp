/*
 * Takes technologies through start, end and claim on a tree of three chains with two steps each,
 * while the tests move the clock. The fixture logs the controller's events, and Learn raises a
 * technology by one level without waiting.
 */
#include "game/progression/TechnologyController.h"
#include "tests/support/TuningTest.h"

namespace Nimbo {
namespace {

using testing::ElementsAre;

class TechnologyTest : public TuningTest
{
protected:
    TechnologyTest()
    {
        // The members declared below are built before this body runs, so research is ready for
        // handlers.
        research.events().onResearchComplete.Add([this] { events.emplace_back("complete"); });
        research.events().onActionNeeded.Add([this] { events.emplace_back("action"); });
        Step(3);
    }

    static Json Tree()
    {
        // Both steps of a chain share one tuning: a boost that starts at 0 and changes by -0.1 a
        // level, up to level 2. The doubled braces stand for literal ones in the format text.
        const auto chain = [](std::string_view first, std::string_view second) {
            return FormatText(R"({{"{0}": {2}, "{1}": {2}}})", first, second,
                              R"({"boost": {"base": 0, "add": -0.1, "cost": {"researchPoints": 40}, "maxLevel": 2}})");
        };
        return Parse(FormatText(R"({{"terminal": {0}, "airport": {1}, "combined": {2}, "decreaseTimers": "Lab"}})",
                                chain("Desks", "Lanes"), chain("Pumps", "Belts"), chain("Lab", "Night")));
    }

    Technology& Named(std::string_view name) { return *boosters.Find<Technology>(name); }

    void Learn(std::string_view name)
    {
        // The order matters, since a claim made before the research has ended does nothing.
        research.StartResearch(Named(name));
        research.FinishResearch();
        research.ClaimResearch();
    }

    TechnologyController& research = AddObject().Add<TechnologyController>(TechnologyTree::Load(Tree(), boosters));
    std::vector<std::string> events;
};

TEST_F(TechnologyTest, OneResearchRunsAtATimeAndCountsOnlyOnceClaimedAfterItsEnd)
{
    research.StartResearch(Named("Lanes"));
    EXPECT_FALSE(research.isResearchPending()) << "its parent has no level yet";

    research.StartResearch(Named("Desks"));
    research.StartResearch(Named("Pumps"));
    RunFor(59s);
    research.ClaimResearch();
    EXPECT_EQ(research.currentTechnology(), &Named("Desks"));
    EXPECT_FALSE(Named("Pumps").IsResearchInProgress());

    // 59 and 3 seconds make 62, just past the minute that the first level takes.
    RunFor(3s);
    EXPECT_THAT(events, ElementsAre("complete", "action"));
    EXPECT_EQ(Named("Desks").level(), 0);
    research.ClaimResearch();
    EXPECT_EQ(Named("Desks").level(), 1);
    EXPECT_EQ(Named("Desks").researchTime(), TimeSpan(2min));
    EXPECT_TRUE(Named("Lanes").IsResearchAvailable());

    // This second level is the maximum set in Tree.
    Learn("Desks");
    EXPECT_FALSE(Named("Desks").IsResearchAvailable());
}

TEST_F(TechnologyTest, ShorterTimersApplyToTheNextResearchOfAnyChain)
{
    Learn("Lab");
    research.StartResearch(Named("Pumps"));
    // One level of Lab adds -0.1, so the minute becomes 60 × 0.9 = 54 seconds.
    EXPECT_EQ(Named("Pumps").ResearchTimeLeft(), TimeSpan(54s));
}

TEST_F(TechnologyTest, FinishingEarlyGetsCheaperButIsNeverFree)
{
    research.StartResearch(Named("Desks"));
    // No time has passed yet, so this is the least progress shown.
    EXPECT_EQ(Named("Desks").ResearchProgress(), 0.01f);
    clock.Advance(15s);
    EXPECT_EQ(Named("Desks").finishNowPrice(), currency(60, CurrencyType::SuperCash));
    // 59.9 of the 60 seconds are now over, and the price is still 1.
    clock.Advance(44.9s);
    EXPECT_EQ(Named("Desks").finishNowPrice(), currency(1, CurrencyType::SuperCash));
}

TEST_F(TechnologyTest, TheGridInterleavesTheChains)
{
    EXPECT_EQ(research.technologiesCount(), 6);
    // The first steps of the chains come before the second ones: Desks, Pumps, Lab, Lanes, Belts,
    // Night. An index below zero gives the first.
    for (const auto& [index, name] : {std::pair{-1, "Desks"}, {2, "Lab"}, {3, "Lanes"}, {4, "Belts"}})
        EXPECT_EQ(research.GetTechnology(index).name(), name);
}

} // namespace
} // namespace Nimbo
