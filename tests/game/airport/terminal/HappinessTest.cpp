/*
 * Checks how waiting turns into moods and how moods turn into a happiness figure. The first test
 * feeds waiting figures to an emotions container and records the moods that it shows over time;
 * the second feeds moods straight to the happiness controller and reads the text, icon and bonus
 * that come out. The two are tested apart, so neither needs a running queue of passengers.
 */
#include "game/airport/terminal/Happiness.h"

#include "game/airport/navigation/SplineMovementController.h"
#include "game/airport/navigation/TerminalAgent.h"
#include "game/airport/navigation/TerminalAgentContainer.h"
#include "platform/navigation/NavMeshAgent.h"
#include "tests/game/airport/terminal/TerminalTest.h"

namespace Nimbo {
namespace {

using testing::ElementsAre;

// A container with at most one agent, set by the test. Null means that nobody is waiting, and then
// no mood may be shown.
struct Bystander final : AgentContainerBase
{
    TerminalAgent* GetRandomAgent() const override { return figure; }
    TerminalAgent* GetLastAgent() const override { return figure; }

    TerminalAgent* figure = nullptr;
};

using HappinessTest = TerminalTest;

TEST_F(HappinessTest, MoodsFollowTheWaitAndComeAtMostEveryTenSeconds)
{
    Open();
    auto& queue = AddObject().Add<Bystander>();
    auto& emotions = queue.object().Add<EmotionsContainer>(queue);
    std::vector<bool> moods;
    emotions.onEmojiShown.Bind([&](bool happy) { moods.push_back(happy); });

    emotions.OnAverageWaitingTimeChanged(12, 1);
    RunFor(20s);
    EXPECT_TRUE(moods.empty()) << "nobody is there";

    // The object stays inactive, so the agent is there to be picked but does not act by itself.
    SceneObject& body = AddInactiveObject();
    queue.figure = &body.Add<TerminalAgent>(TerminalAgent::Parts{
        NimboGame::config().globalConfig(), body.Add<NavMeshAgent>(), body.Add<SplineMovementController>(), body});
    ASSERT_TRUE(RunUntil([&] { return !moods.empty(); }, 9s));
    emotions.OnAverageWaitingTimeChanged(12, 1.5f);
    RunFor(9s);
    // The better figure has arrived, but 9 s are too short for a second mood; it comes in the 8 s
    // that follow.
    EXPECT_THAT(moods, ElementsAre(false));
    RunFor(8s);
    EXPECT_THAT(moods, ElementsAre(false, true));

    // With 0 as the first figure no further mood comes, however long the test waits.
    emotions.OnAverageWaitingTimeChanged(0, 1);
    RunFor(30s);
    EXPECT_EQ(moods.size(), 2);
}

TEST_F(HappinessTest, HappinessFollowsTheLastHundredMoods)
{
    SceneObject& object = AddInactiveObject();
    auto& happiness = object.Add<HappinessController>();
    std::pair<std::string, int> shown;
    happiness.onDisplayChanged.Bind([&](const std::string& text, int icon) { shown = {text, icon}; });
    // The listener is bound first because the opening text is sent on activation.
    object.SetActive(true);
    EXPECT_EQ(shown, std::pair(std::string("70%"), 0));

    const struct
    {
        int count;
        bool happy;
        std::string text;
        int icon;
        // With the share s of happy moods among the last hundred, the text is 70 + 60 s percent
        // and the bonus 0.35 s. After 50 happy ones s is 0.5, since places not yet filled count as
        // unhappy; after 120 it is 1; 70 unhappy ones then leave 30 happy in the window, giving
        // 88% and 0.105.
        float bonus;
    } steps[] = {{50, true, "100%", 3, 0.175f}, {70, true, "130%", 5, 0.35f}, {70, false, "88%", 1, 0.105f}};
    for (const auto& step : steps)
    {
        for (int i = 0; i < step.count; ++i)
            happiness.ApplyEmotion(step.happy);
        EXPECT_EQ(shown, std::pair(step.text, step.icon));
        EXPECT_FLOAT_EQ(happiness.happinessBonus(), step.bonus);
    }
}

} // namespace
} // namespace Nimbo
