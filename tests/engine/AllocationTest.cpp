#include "engine/core/BasicInstructions.h"
#include "engine/core/SequentialInstructionListObject.h"
#include "tests/engine/EngineTest.h"
#include "tests/support/CountedAllocations.h"
#include "tests/support/DeskNetwork.h"

namespace NimboEngine {
namespace {

TEST_F(EngineTest, ATickInWhichNothingStartsOrEndsAllocatesNothing)
{
    const auto beforeSetUp = allocations;

    // Full queues make the splitter sort on every tick, while every desk is in the middle of its work.
    DeskNetwork network(0.001);
    network.entrance.Process(1000, kPush);

    Property tank(0, 1000, kCargo);
    Rate rate(1);
    SequentialInstructionListObject list;
    list.Execute({std::make_shared<InstructionWrapper>(
        std::make_shared<TimerInstruction>(rate, 1000.0f),
        std::make_shared<PropertyTransferInstruction>(std::make_shared<PropertyProcessor>(tank, rate), kPush,
                                                      std::make_shared<InfiniteResource>(kCargo), 1000))});
    Tick(1000);
    ASSERT_TRUE(network.hall.isFull());
    ASSERT_GT(allocations, beforeSetUp);

    const auto before = allocations;
    Tick(1000);
    EXPECT_EQ(allocations, before);
    EXPECT_TRUE(list.IsRunning());
}

} // namespace
} // namespace NimboEngine
