/*
 * Runs coroutines on components and tells from the letters they leave in the diary when each part
 * of them ran. StartTask runs a task up to its first wait, and a Step resumes those whose wait is
 * over. The helpers differ in where they write: Repeat before its wait, NoteAfter after it, and Do
 * only once a frame has passed.
 */
#include "platform/base/Time.h"
#include "tests/support/RuntimeTest.h"

namespace Nimbo {
namespace {

class TaskTest : public RuntimeTest
{
protected:
    Task Repeat(char letter)
    {
        while (true)
        {
            diary += letter;
            co_await NextFrame();
        }
    }

    template <class Waitable>
    Task NoteAfter(Waitable wait, char letter)
    {
        co_await wait;
        diary += letter;
    }

    Task Do(std::function<void()> action)
    {
        co_await NextFrame();
        action();
        diary += '!';
        co_await NextFrame();
        diary += '?';
    }

    std::string diary;
    Component& owner = AddObject().Add<Component>();
};

TEST_F(TaskTest, TheFirstStepRunsAtOnceAndTasksResumeInStartOrder)
{
    owner.StartTask(Repeat('a'));
    AddObject().Add<Component>().StartTask(Repeat('b'));
    owner.StartTask(Do([this] { owner.StartTask(Repeat('c')); }));
    EXPECT_EQ(diary, "ab");
    Step(2);
    // c is started inside Do's own step, so its first letter lands before the exclamation mark,
    // and from then on c comes last. The order goes by start across components: b runs between two
    // tasks of the owner.
    EXPECT_EQ(diary, "ab"
                     "abc!"
                     "ab?c");
}

TEST_F(TaskTest, FrameTimeAndRealTimeAreSeparateClocks)
{
    owner.StartTask(NoteAfter(Seconds(1), 'f'));
    owner.StartTask(NoteAfter(RealSeconds(5), 'r'));
    clock.Advance(5s);
    // Five seconds on the clock do nothing for the frame wait, which needs sixty steps, so 59 are
    // not enough.
    Step(59);
    EXPECT_EQ(diary, "r");
    Step();
    EXPECT_EQ(diary, "rf");
}

TEST_F(TaskTest, TasksWaitForConditionsOperationsAndEachOther)
{
    bool open = false;
    const Operation operation = Operation::Begin();
    owner.StartTask(NoteAfter(Until([] { return true; }), '0'));
    const TaskHandle first = owner.StartTask(NoteAfter(Until([&] { return open; }), '1'));
    owner.StartTask(NoteAfter(first, '2'));
    owner.StartTask(NoteAfter(NoteAfter(operation, '3'), '4'));
    Step(3);
    EXPECT_EQ(diary, "0");

    open = true;
    operation.Finish();
    Step();
    // One frame settles both chains: 2 waits for the task that writes 1, and 4 for the nested one
    // that writes 3.
    EXPECT_EQ(diary, "01234");
}

TEST_F(TaskTest, DisablingTheComponentKeepsItsTasksButDeactivatingEndsThem)
{
    const TaskHandle task = owner.StartTask(Repeat('a'));
    owner.SetEnabled(false);
    Step();
    owner.object().SetActive(false);
    EXPECT_FALSE(task.isRunning());
    // A task is refused outright on an inactive object: not even its first letter is written.
    EXPECT_FALSE(owner.StartTask(Repeat('b')).isRunning());
    owner.object().SetActive(true);
    Step();
    EXPECT_EQ(diary, "aa");
}

TEST_F(TaskTest, ATaskThatEndsItselfRunsOnToItsNextWait)
{
    TaskHandle task;
    // Do waits a frame before it acts, so the handle is already assigned when the action stops it.
    task = owner.StartTask(Do([&] { task.Stop(); }));
    owner.StartTask(Do([this] { owner.object().Destroy(); }));
    Step(3);
    // Each task writes its mark after asking for its own end, but does not come back from the wait
    // that follows.
    EXPECT_EQ(diary, "!!");
}

TEST_F(TaskTest, AnExceptionInANestedTaskEndsTheWholeTaskAndIsLogged)
{
    const TaskHandle task = owner.StartTask(NoteAfter(Do([] { throw std::runtime_error("Broken"); }), 'x'));
    Step(3);
    EXPECT_FALSE(task.isRunning());
    EXPECT_EQ(diary, "");
    EXPECT_THAT(log.Take(LogLevel::Exception), testing::ElementsAre("Broken"));
}

} // namespace
} // namespace Nimbo
