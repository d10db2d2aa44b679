/*
 * Checks a connector that passes calls on to a bonus set as its delegate, and a config that turns
 * a number from 0 to 1 into a reward currency.
 */
#include "game/monetisation/OneTimeBonus.h"

#include "platform/base/Json.h"
#include "tests/support/RuntimeTest.h"

namespace Nimbo {
namespace {

using OneTimeBonusTest = RuntimeTest;
using CountConnector = OneTimeBonusConnector<int, int>;

// Activation fills the value to 10 and consumption lowers it, so the value tells which calls got
// through.
struct Count final : Trackable, CountConnector::Bonus
{
    int reward() override { return value; }
    void Consume(int amount) override { value -= amount; }
    void Activate() override { value = 10; }
    void Deactivate() override { value = 0; }

    int value = 0;
};

TEST_F(OneTimeBonusTest, AConnectorForwardsOnlyWhileItIsEnabledAndHasItsBonus)
{
    CountConnector connector("Offer");
    Count earlier;
    Count bonus;
    connector.SetDelegate(&bonus);
    // Disconnecting a bonus that is not the current delegate must leave the current one in place.
    connector.Disconnect(earlier);
    connector.Activate();
    connector.Consume(3);
    EXPECT_EQ(connector.reward(), 7);
    EXPECT_EQ(connector.Invoke(), 7);

    connector.SetEnabled(false);
    // Dropped silently while disabled; the single logged error comes from the later call without a
    // delegate.
    connector.Deactivate();
    connector.SetEnabled(true);
    connector.Disconnect(bonus);
    connector.Deactivate();
    EXPECT_EQ(bonus.value, 7);
    EXPECT_THAT(log.Take(LogLevel::Error), testing::ElementsAre("No delegate set in Offer"));
}

TEST_F(OneTimeBonusTest, ChancesAddUpInOrderAndTheRestIsCoins)
{
    const OneTimeBonusConfig config("Bag", Json::Parse(R"({"activationDelay": 1, "rewardMultiplier": 1, "chances": [
        {"type": "SuperCash", "factor": 0.1}, {"type": "ResearchPoints", "factor": 0.7}]})",
                                                       "test"));
    EXPECT_EQ(config.CurrencyAt(0.1f), CurrencyType::SuperCash);
    // The factors accumulate: super cash up to 0.1, research points up to 0.8, coins beyond.
    EXPECT_EQ(config.CurrencyAt(0.75f), CurrencyType::ResearchPoints);
    EXPECT_EQ(config.CurrencyAt(0.9f), CurrencyType::Coin);
}

} // namespace
} // namespace Nimbo
