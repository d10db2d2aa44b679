/*
 * Tests handles, callbacks, events and generators, above all when objects die or lists change
 * while they are in use. Handles and callbacks follow a Trackable owner and turn empty once it is
 * gone. Events build on that, so a listener whose owner was destroyed is passed over. Several
 * tests let a listener or a generator body alter or destroy the very thing that is running it.
 */
#include "platform/base/Event.h"
#include "platform/base/Generator.h"

#include <gmock/gmock.h>

namespace Nimbo {
namespace {

using testing::ElementsAre;

struct ICounter
{
    virtual ~ICounter() = default;
    virtual void Count(int amount) = 0;
};

// The interface is not Trackable itself, so a handle to it has to follow the whole object behind
// it.
struct Counter : Trackable, ICounter
{
    void Count(int amount) override { total += amount; }
    void Bump() { ++total; }
    int Total() const { return total; }

    int total = 0;
};

struct SpecialCounter : Counter
{};

TEST(HandleTest, ReadsEmptyOnceItsTargetIsGoneEvenIfTheSlotIsReused)
{
    auto counter = std::make_unique<Counter>();
    const Handle<Counter> handle = counter.get();
    const Handle<ICounter> throughInterface = static_cast<ICounter*>(counter.get());
    EXPECT_EQ(handle.get(), counter.get());
    EXPECT_TRUE(throughInterface);

    counter.reset();
    // Created right after the first counter is freed, so that it can take over the same slot. The
    // old handles must not mistake it for their target.
    Counter successor;
    EXPECT_TRUE(Handle(&successor));
    EXPECT_FALSE(handle);
    EXPECT_EQ(throughInterface, nullptr);
    EXPECT_THROW(handle->Bump(), std::logic_error);
}

TEST(CallbackTest, EqualityIsByObjectAndMethod)
{
    SpecialCounter a;
    Counter b;
    // Naming an inherited method through the derived class still gives an equal action.
    EXPECT_EQ(Action(a, &SpecialCounter::Bump), Action(static_cast<Counter&>(a), &Counter::Bump));
    EXPECT_NE(Action(a, &Counter::Bump), Action(b, &Counter::Bump));
    EXPECT_NE(Action(a, &Counter::Bump), Action(a, &Counter::Total));

    const auto nothing = [] {};
    const Action lambda = nothing;
    // A copy of an action equals its source, while wrapping the same lambda anew does not.
    EXPECT_EQ(lambda, Action(lambda));
    EXPECT_NE(lambda, Action(nothing));
}

TEST(CallbackTest, GivesTheDefaultOnceItsOwnerIsGone)
{
    auto counter = std::make_unique<Counter>();
    counter->total = 7;
    const Callback<int()> total(*counter, &Counter::Total);
    EXPECT_EQ(total(), 7);
    counter.reset();
    // The total was 7, so 0 is the default of int and not a value read from the freed counter.
    EXPECT_EQ(total(), 0);
}

TEST(EventTest, BoundListenersRunBeforeAddedOnes)
{
    Event<> event;
    std::vector<int> order;
    event.Add([&] { order.push_back(3); });
    event.Bind([&] { order.push_back(1); });
    event.Add([&] { order.push_back(4); });
    event.Bind([&] { order.push_back(2); });
    event.Raise();
    EXPECT_THAT(order, ElementsAre(1, 2, 3, 4));
}

TEST(EventTest, HandlersMayTakeFewerArgumentsOrConstants)
{
    Event<int, const std::string&> event;
    Counter counter;
    event.Bind(counter, &Counter::Count);
    event.Bind(counter, &Counter::Bump);
    event.Bind(counter, &Counter::Count, 100);
    event.Bind(counter, [&](int amount) { counter.total += amount * 1000; });
    event.Raise(20, "ignored");
    // 20 from the raised amount, 1 from the bump, 100 from the constant that takes its place, and
    // 20 * 1000 from the lambda.
    EXPECT_EQ(counter.total, 20121);
}

TEST(EventTest, RemovingTakesAwayOneOfTwoEqualListeners)
{
    Event<> event;
    Counter counter;
    event.Add(counter, &Counter::Bump);
    event.Add(counter, &Counter::Bump);
    event.Remove(counter, &Counter::Bump);
    event.Raise();
    EXPECT_EQ(counter.total, 1);
}

TEST(EventTest, ListenersMayComeAndGoDuringARaise)
{
    Event<bool> event;
    Counter removed;
    Counter added;
    auto destroyed = std::make_unique<Counter>();
    event.Add([&](bool first) {
        // Without this return the inner raise would start another one, and so on without end.
        if (!first)
            return;
        event.Remove(removed, &Counter::Bump);
        destroyed.reset();
        // Bound listeners go ahead of the added one now running, so the list shifts under the
        // raise in progress.
        for (int i = 0; i < 50; ++i)
            event.Bind(added, &Counter::Bump);
        event.Raise(false);
    });
    event.Add(removed, &Counter::Bump);
    event.Add(*destroyed, [] { FAIL() << "outlived its owner"; });

    event.Raise(true);
    EXPECT_EQ(removed.total, 0);
    // A second call from the outer raise would make it 100.
    EXPECT_EQ(added.total, 50) << "called by the inner raise only";
}

// As figures do when they are switched on and off: each adds itself, and later removes itself or is freed. Whatever is
// left of the list between sweeps, the living are heard in the order in which they were added.
TEST(EventTest, ManyListenersThatComeAndGoAreHeardInTheOrderInWhichTheyCame)
{
    struct Listener : Trackable
    {
        int id = 0;
        std::vector<int>* heard = nullptr;
        void Hear() { heard->push_back(id); }
    };
    Event<> event;
    std::vector<int> heard;
    std::vector<std::unique_ptr<Listener>> listeners;
    std::vector<int> expected; // The ids of those listening, oldest first.
    std::uint32_t state = 12345;
    // A fixed seed gives the same steps on each run, so a failing step can be repeated. The low 8
    // bits are dropped because they repeat soonest in such a generator.
    const auto next = [&state](std::uint32_t below) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % below;
    };
    int nextId = 0;
    for (int step = 0; step < 5000; ++step)
    {
        const std::uint32_t action = next(10);
        // Six actions in ten add a listener, two remove and free one, and two free one without
        // removing it. The list therefore grows by about one in five steps.
        if (action < 6 || expected.empty())
        {
            auto& added = *listeners.emplace_back(std::make_unique<Listener>());
            added.id = nextId++;
            added.heard = &heard;
            event.Add(added, &Listener::Hear);
            expected.push_back(added.id);
        }
        else
        {
            const size_t leaving = next(static_cast<std::uint32_t>(listeners.size()));
            if (action < 8)
                event.Remove(*listeners[leaving], &Listener::Hear);
            // Must come before the listener is erased, since its id is read here.
            std::erase(expected, listeners[leaving]->id);
            listeners.erase(listeners.begin() + static_cast<std::ptrdiff_t>(leaving));
        }
        // Raising only now and then lets dead listeners pile up in between.
        if (step % 97 == 0)
        {
            heard.clear();
            event.Raise();
            ASSERT_EQ(heard, expected) << step;
        }
    }
    EXPECT_GT(expected.size(), 100u);
}

TEST(EventTest, AListenerMayDestroyTheEvent)
{
    auto event = std::make_unique<Event<>>();
    std::string heard;
    // Forty characters are too many for the string's inline buffer, so reading them after the
    // reset shows that the running listener outlives its event.
    event->Add([&, word = std::string(40, 'x')] {
        event.reset();
        heard = word;
    });
    event->Add([] { FAIL() << "called after the event was gone"; });
    event->Raise();
    EXPECT_EQ(heard.size(), 40u);
}

// The callback runs when Next is called a third time, inside the body and after both values.
Generator<int> CountFrom(int first, std::function<void()> atEnd)
{
    co_yield first;
    co_yield first + 1;
    atEnd();
}

TEST(GeneratorTest, MayBeReplacedFromInsideItsOwnBody)
{
    Generator<int> numbers;
    EXPECT_EQ(numbers.Next(), std::nullopt);
    // The third Next replaces the generator while its body is still running and yields nothing.
    // The new one then gives 10 and 11, throws, and is empty from then on.
    numbers = CountFrom(1, [&] { numbers = CountFrom(10, [] { throw std::runtime_error("end"); }); });

    for (const std::optional<int> expected : {std::optional(1), {2}, {}, {10}, {11}})
        EXPECT_EQ(numbers.Next(), expected);
    EXPECT_THROW(numbers.Next(), std::runtime_error);
    EXPECT_EQ(numbers.Next(), std::nullopt);
}

} // namespace
} // namespace Nimbo
