/*
 * Buys upgrades one level at a time at airports 0, 1 and 2, and stops at the first purchase that
 * leaves the displayed value unchanged, fails to raise the price or makes it infinite. The price
 * and the text are read before each purchase and compared with those after it.
 */
#include "game/model/AttributesHolder.h"
#include "tests/support/AirportTest.h"

#include <cmath>

namespace Nimbo::Content {
namespace {

class TuningTest : public AirportTest, public testing::WithParamInterface<int>
{};

INSTANTIATE_TEST_SUITE_P(Airports, TuningTest, testing::Range(0, 3));

// Coins and capacities are whole numbers, so too small a step sells a level that gives nothing.
TEST_P(TuningTest, EveryLevelOnSaleShowsADifferenceAndCostsMoreThanTheLast)
{
    StartAt(GetParam());
    for (const AttributesHolder* holder : InPlay<AttributesHolder>())
    {
        for (ExposedAttribute* attribute : holder->GetAttributes())
        {
            const bool startsOver = holder->GetAttribute<Prestige>() != nullptr;
            // A holder with a Prestige attribute is passed over whole. For the rest, the loop ends
            // once the cost is not positive or the attribute cannot be upgraded.
            while (!startsOver && attribute->upgradeCost() > 0 && attribute->canUpgrade())
            {
                SCOPED_TRACE(fmt::format("{}: {} {}", holder->name(), attribute->kindName(), attribute->level()));
                const std::string shown = attribute->valueDisplay();
                const currency price = attribute->upgradeCost();
                ASSERT_NE(attribute->gainDisplay(), "+0");
                attribute->Upgrade();
                ASSERT_NE(attribute->valueDisplay(), shown);
                ASSERT_GT(attribute->upgradeCost(), price);
                ASSERT_TRUE(std::isfinite(attribute->upgradeCost().value()));
            }
        }
    }
}

} // namespace
} // namespace Nimbo::Content
