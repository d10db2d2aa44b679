#include "engine/core/BasicInstructions.h"
#include "engine/core/SequentialInstructionListObject.h"
#include "tests/engine/EngineTest.h"
#include "tests/support/DeskNetwork.h"

#include <cstdlib>
#include <new>

namespace {
thread_local int allocations = 0;
}

// Kept out of line, or g++ sees free() meet operator new.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace NimboEngine {
namespace {

TEST_F(EngineTest, ATickInWhichNothingStartsOrEndsAllocatesNothing)
{
    const int beforeSetUp = allocations;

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

    const int before = allocations;
    Tick(1000);
    EXPECT_EQ(allocations, before);
    EXPECT_TRUE(list.IsRunning());
}

} // namespace
} // namespace NimboEngine
