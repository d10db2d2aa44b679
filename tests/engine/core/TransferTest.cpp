/*
 * Runs loads and unloads between a depot and a vehicle of one cargo and checks amounts, tick
 * counts, journal notes and connections. Stock offers an endless supply at power 4 and sums what
 * passes through it, while Truck writes its progress to the journal. The fixture gives the truck
 * an instruction holding a processor acquired from the stock, then ticks until the truck is idle.
 * The last test needs no fixture and calls the processors directly.
 */
#include "engine/core/PropertyHandler.h"
#include "engine/core/ResourceDistributor.h"
#include "engine/core/TransferInstructions.h"
#include "tests/engine/EngineTest.h"

#include <fmt/format.h>

namespace NimboEngine {
namespace {

struct Stock final : ResourceDistributor
{
    Stock() { SetResourceProcessor(std::make_shared<InfiniteResource>(kCargo)); }
    double power() const override { return 4; }
    IPropertyHandler* TakeHandler() override { return nullptr; }
    bool HasFreeHandlers() const override { return false; }
    void OnResourcesProcessed(resource moved, DataDirection) override { total += moved; }

    resource total;
};

// Its power of 100 is far above the stock's 4, so the stock sets the pace whenever the two are
// joined.
struct Truck final : PropertyHandler
{
    Truck(Journal& journal, int capacity) : PropertyHandler(capacity, kCargo), journal(journal) {}
    double power() const override { return 100; }
    void OnHandlingTargetChanged(IPropertyCarrierHandler*) override {}

    void OnPropertyNextTarget(PropertyTransferInstruction&, Property&, int next) override
    {
        journal.Note(fmt::format("towards {}", next));
    }

    void OnPropertyTransferProgress(PropertyTransferInstruction&, Property&, int change) override
    {
        journal.Note(fmt::format("{:+}", change));
    }

    Journal& journal;
};

class TransferTest : public EngineTest
{
protected:
    void Load(int amount)
    {
        truck.Execute({std::make_shared<HandlerLoadInstruction>(stock.AcquireResources(), truck, amount)});
    }

    int TicksUntilIdle()
    {
        return TicksUntil([this] { return truck.IsHandlerIdle(); });
    }

    // Declared before truck and so destroyed after it: an instruction the truck still holds at the
    // end finds its depot alive.
    Stock stock;
    Truck truck{journal, 2};
};

TEST_F(TransferTest, ALoadRunsAtTheSlowerEndAndStopsExactlyAtTheCapacity)
{
    // Asks for 10 with room for 2. One tick at power 4 moves 1334 raw, so 14 ticks give 18676 of
    // the 20000 needed, and the fifteenth step is cut to land exactly on 2.
    Load(10);
    Tick();
    EXPECT_EQ(truck.property().fill().raw(), 1334);
    EXPECT_EQ(stock.activeConnectionCount(), 1);

    EXPECT_EQ(TicksUntilIdle(), 14);
    EXPECT_EQ(stock.total, resource(2));
    EXPECT_THAT(journal.Take(), ElementsAre("towards 1", "+1", "towards 2", "+1"));
    EXPECT_EQ(stock.activeConnectionCount(), 0);
}

TEST_F(TransferTest, ACapacityUpgradeInMidLoadKeepsTheLoadAndRaisesTheTarget)
{
    // The load starts with its target held down to 2. Ten ticks bring about 1.33, and the larger
    // capacity then lets the same instruction go on to the 3 it was asked for.
    Load(3);
    Tick(10);
    truck.SetCapacity(5);
    ASSERT_GT(TicksUntilIdle(), 0);
    EXPECT_EQ(truck.property().fill(), resource(3));
    EXPECT_EQ(stock.total, resource(3));
}

TEST_F(TransferTest, AnUnloadMovesTheWholeUnitsAndReportsThemAsNegative)
{
    truck.SetCapacity(5);
    truck.property().PushResources(2.5);
    truck.Execute({std::make_shared<HandlerTargetUnloadInstruction>(stock, truck, stock.AcquireResources())});
    ASSERT_GT(TicksUntilIdle(), 0);
    // Of 2.5 only the two whole units leave; the half stays aboard.
    EXPECT_EQ(truck.property().fill(), resource(0.5));

    truck.property().PushResources(1.5);
    // Drops the notes of the first unload, so that the list below holds the second one alone, from
    // 2 down to 0.
    journal.Take();
    truck.Execute({std::make_shared<HandlerTargetUnloadInstruction>(stock, truck, stock.AcquireResources())});
    ASSERT_GT(TicksUntilIdle(), 0);
    EXPECT_THAT(journal.Take(), ElementsAre("towards 1", "-1", "towards 0", "-1"));
}

TEST_F(TransferTest, AnEmptySourceStallsTheLoadUntilItIsRefilled)
{
    Property shelf(0, 5, kCargo);
    PropertyProcessor source(shelf);
    truck.Execute({std::make_shared<HandlerLoadInstruction>(source, truck, 2)});
    Tick(3);
    EXPECT_TRUE(truck.IsHandlingStalled());
    EXPECT_THAT(journal.Take(), IsEmpty());

    shelf.PushResources(5);
    // No depot power applies to this source, and the truck's 100 covers 2 units within a tick.
    EXPECT_EQ(TicksUntilIdle(), 1);
    EXPECT_EQ(shelf.currentValue(), 3);
}

TEST_F(TransferTest, AnInterruptedTransferGivesItsConnectionBack)
{
    // The second Execute replaces the running load, whose connection must be returned or the count
    // would be 2.
    Load(2);
    Load(2);
    EXPECT_EQ(stock.activeConnectionCount(), 1);
    truck.Cancel();
    EXPECT_EQ(stock.activeConnectionCount(), 0);
}

TEST(ResourceProcessor, ABridgeSplitsTheDirectionsAndAJoinKeepsTwoDepotsInStep)
{
    Property outbound(3, 3, kCargo);
    Property inbound(0, 2, kCargo);
    ResourceBridge bridge(std::make_shared<PropertyProcessor>(outbound), std::make_shared<PropertyProcessor>(inbound));
    EXPECT_EQ(bridge.GetProcessAmountInTime(1, kPull), resource(3));
    EXPECT_EQ(bridge.Process(5, kPush), resource(2));

    struct Join : ResourceDepotJoin
    {
        using ResourceDepotJoin::ResourceDepotJoin;
        double power() const override { return 1; }
    } join(outbound, inbound);
    // Half a second at power 1 allows 0.5. In 9 seconds the depots are the limit: the fuller has
    // 3, but the other has 2, and both must give the same amount.
    EXPECT_EQ(join.GetProcessAmountInTime(0.5f, kPull), resource(0.5));
    EXPECT_EQ(join.GetProcessAmountInTime(9, kPull), resource(2));
    join.Process(2, kPull);
    EXPECT_EQ(outbound.currentValue(), 1);
    EXPECT_TRUE(inbound.isDepleted());
}

} // namespace
} // namespace NimboEngine
