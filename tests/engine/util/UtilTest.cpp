/*
 * Checks the edge cases of the Util helpers that search, fill, walk and randomly pick from
 * containers, such as ties and empty callbacks.
 */
#include "engine/util/Util.h"
#include "tests/engine/EngineTest.h"

#include <forward_list>
#include <set>

namespace NimboEngine {
namespace {

TEST(Util, TheLastOfEqualBestKeysWinsAndANegativeKeyIsNeverTheMaximum)
{
    const std::vector keys{3, 1, 5, 5, 1, 2};
    const std::vector negative{-1, -2};
    // The result points into the list: 5 stands at indexes 2 and 3, and the later one is returned.
    EXPECT_EQ(Util::MaxT(keys, std::identity()), &keys[3]);
    EXPECT_EQ(Util::MinT(keys, std::identity()), &keys[4]);
    EXPECT_EQ(Util::MaxT(negative, std::identity()), nullptr);
    EXPECT_EQ(Util::MinT(negative, std::identity()), &negative[1]);
}

TEST(Util, GetOrCreatePadsAShortListAndShiftsAnEmptyEntry)
{
    std::vector<int> values{7};
    // Index 3 is past the end, so the callback's 1 fills places 1 to 3, and the 9 then overwrites
    // the last through the returned reference.
    Util::GetOrCreate(values, 3, [] { return 1; }) = 9;
    EXPECT_THAT(values, ElementsAre(7, 1, 1, 9));

    std::vector<std::shared_ptr<int>> pointers(1);
    *Util::GetOrCreate(pointers, 0) = 4;
    // The new object went in before the null entry instead of replacing it, so the list has grown
    // to two.
    EXPECT_THAT(pointers, ElementsAre(testing::Pointee(4), nullptr));
}

TEST(Util, ForEachSkipsAnEmptyCallback)
{
    const std::vector values{1, 2, 3};
    int sum = 0;
    Util::ForEach(values, [&](int value) { sum += value; });
    Util::ForEach(values, std::function<void(int)>());
    EXPECT_EQ(sum, 6);
}

TEST_F(EngineTest, ARandomPickStaysWithinTheCountAndTheList)
{
    const std::vector list{1, 2, 3};
    const std::forward_list sequence{1};
    std::set<int> firstTwo;
    std::set<int> all;
    std::set<const int*> fromSequence;
    for (int draw = 0; draw < 100; ++draw)
    {
        firstTwo.insert(*Util::Random(list, 2));
        all.insert(*Util::Random(list, 50));
        // One element but a count of 2: a draw of the second place gives null.
        fromSequence.insert(Util::Random(sequence, 2));
    }
    EXPECT_THAT(firstTwo, ElementsAre(1, 2));
    EXPECT_THAT(all, ElementsAre(1, 2, 3));
    EXPECT_THAT(fromSequence, ElementsAre(nullptr, &sequence.front()));
    EXPECT_EQ(Util::Random(list, 0), nullptr);
}

} // namespace
} // namespace NimboEngine
