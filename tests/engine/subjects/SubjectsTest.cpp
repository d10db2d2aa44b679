/*
 * Plays a small harbour in which barges carry cargo between ships at berths and a warehouse, then
 * tests how ships arrive and are sent to berths. In the first half the warehouse picks a berth
 * from the harbour for a barge, and its listeners and overrides write each claim, move, transfer
 * and release to the journal, whose order the tests compare. In the second half a source announces
 * a subject when its clock fills up, and a commander takes the subject from it and starts it at
 * the berth a provider names. Subjects, berths and barges are real handlers; just their
 * surroundings are simplified.
 */
#include "engine/core/BasicInstructions.h"
#include "engine/subjects/HandlingFacility.h"
#include "engine/subjects/SubjectCommander.h"
#include "tests/engine/EngineTest.h"

#include <fmt/format.h>

#include <deque>

namespace NimboEngine {
namespace {

// The ship is first emptied of arrivesWith and then filled up to leavesWith, so Ship(6, 3) means 6
// units off and 3 on, and Ship(0, 1) has just one unit to receive.
std::shared_ptr<Subject> Ship(int arrivesWith, int leavesWith)
{
    return std::make_shared<Subject>(std::vector{Property(arrivesWith, leavesWith, kCargo)});
}

struct Berth final : SubjectHandler<Subject>
{
    // The parameter is taken by value on purpose of lifetime: a coroutine copies it into its
    // frame, which keeps the ship alive until the sequence has ended.
    InstructionSequence GetInstructions(std::shared_ptr<Subject> ship) override
    {
        co_yield std::make_shared<CompletionInstruction>(ship);
    }
};

struct Harbour final : SubjectProcessingHub<Subject>
{
    Harbour()
    {
        for (const char* name : {"A", "B", "C"})
        {
            berths.emplace_back().SetName(name);
            // Stores the address of a berth while more are being added. That holds because a deque
            // leaves existing elements in place when it grows at the end, which a vector would
            // not.
            places.emplace_back(&berths.back());
        }
    }

    int GetFreeSubjectHandlersCount() const override
    {
        return static_cast<int>(std::ranges::count_if(berths, &Berth::IsCompleted));
    }
    int GetTotalSubjectHandlersCount() const override { return static_cast<int>(berths.size()); }
    std::span<const Handle<Place>> GetHandlers() const override { return places; }
    using SubjectProcessingHub::DispatchPropertyHandlingFinished;

    std::deque<Berth> berths;
    std::vector<Handle<Place>> places;
};

// With power 1000 a whole load passes in one step, so the journal shows one note such as "from
// ship 4" instead of one per unit.
struct Barge final : PropertyHandler
{
    explicit Barge(int capacity) : PropertyHandler(capacity, kCargo) {}
    double power() const override { return 1000; }
    void OnHandlingTargetChanged(IPropertyCarrierHandler* place) override { target = place; }

    IPropertyCarrierHandler* target = nullptr;
};

struct Warehouse final : HandlingFacility<Subject>
{
    Warehouse(Harbour& harbour, Journal& journal) : journal(journal)
    {
        SetResourceProcessor(std::make_shared<InfiniteResource>(kCargo));
        SetProcessingHub(harbour);
        onPropertyHandlingStarted.Add([&journal](Place& at) { journal.Note("claim " + at.name()); });
        // The release is noted before the hub is told, so whatever the hub starts in response
        // appears after it in the journal. The harbour is held by reference and must outlive the
        // warehouse.
        onPropertyHandlingFinished.Add([&, this](Place& at, const PropertyDemand& demand) {
            journal.Note("release " + at.name());
            harbour.DispatchPropertyHandlingFinished(at, *this, demand);
        });
    }

    double power() const override { return 1000; }

    std::weak_ordering CompareSubjectHandlers(const Place& l, const Place& r) const override
    {
        // The operands are swapped so that the urgent place sorts first: with l urgent this is
        // false <=> true, which is less. Other pairs are equivalent and keep the hub's order, as
        // do all when urgent is null.
        return (&r == urgent) <=> (&l == urgent);
    }

    InstructionPtr GetHandlerMovementPermitInstruction(Endpoint&, Endpoint&, IPropertyHandler&) override
    {
        return nullptr;
    }

    InstructionPtr GetHandlerMovementInstruction(Endpoint& from, Endpoint& to, IPropertyHandler&) override
    {
        journal.Note(to.As<Berth>() ? "to " + to.As<Berth>()->name() : "home");
        return std::make_shared<ObjectMoveInstruction>(&from, &to, speed, 1.0f);
    }

    void Note(const char* what, int units) { journal.Note(fmt::format("{} {}", what, units)); }
    void OnResourceLoadedFromDepot(IPropertyHandler&, Property&, int n) override { Note("from depot", n); }
    void OnResourceUnloadedToDepot(IPropertyHandler&, Property&, int n) override { Note("to depot", n); }
    void OnResourceLoadedFromTarget(Place&, IPropertyHandler&, Property&, int n) override { Note("from ship", n); }
    void OnResourceUnloadedToTarget(Place&, IPropertyHandler&, Property&, int n) override { Note("to ship", n); }

    Journal& journal;
    Rate speed{1};
    const Place* urgent = nullptr;
};

class FacilityTest : public EngineTest
{
protected:
    Barge& AddBarge(int capacity, bool automatic = true)
    {
        // The deque keeps earlier barges in place, so the references returned here and the ones
        // the warehouse knows stay valid as more are added.
        Barge& barge = barges.emplace_back(capacity);
        barge.SetAutoFindJob(automatic);
        warehouse->AddHandler(barge);
        return barge;
    }

    bool WorkUntilAllIsDone()
    {
        warehouse->FindJobForHandlers();
        // TicksUntil gives a negative number when it runs out of ticks. Both conditions are
        // needed, since a berth may be done while its barge is still on the way home.
        return TicksUntil([this] {
                   return std::ranges::all_of(berths, &Berth::isIdle) &&
                          std::ranges::all_of(barges, &Barge::IsHandlerIdle);
               }) >= 0;
    }

    // Members are destroyed in reverse order: the warehouse goes first, then the barges, then the
    // harbour that both refer to. The optional lets a test remove the warehouse earlier.
    Harbour harbour;
    std::deque<Berth>& berths = harbour.berths;
    std::deque<Barge> barges;
    std::optional<Warehouse> warehouse{std::in_place, harbour, journal};
};

TEST_F(FacilityTest, AShipIsEmptiedAndRefilledOverAsManyTripsAsItTakes)
{
    AddBarge(4);
    berths[0].StartProcessing(Ship(6, 3));
    ASSERT_TRUE(WorkUntilAllIsDone());
    // A capacity of 4 splits the 6 units into trips of 4 and 2. On the third trip the claim comes
    // before the loading, so the berth is already reserved while the barge is still at the depot.
    EXPECT_THAT(journal.Take(), ElementsAre("claim A", "to A", "from ship 4", "release A", "home", "to depot 4", //
                                            "claim A", "to A", "from ship 2", "release A", "home", "to depot 2", //
                                            "claim A", "from depot 3", "to A", "to ship 3", "release A", "home"));
    EXPECT_TRUE(berths[0].subject()->IsCompleted());
    EXPECT_TRUE(barges[0].property().isDepleted());
    EXPECT_EQ(warehouse->activeConnectionCount(), 0);
    EXPECT_FALSE(warehouse->FindJobForHandler(barges[0]));
}

TEST_F(FacilityTest, VehiclesTakeOnePlaceEachByPreferenceAndThenInHubOrder)
{
    for (Berth& berth : berths)
        berth.StartProcessing(Ship(0, 1));
    for (int i = 0; i < 4; ++i)
        AddBarge(1);
    warehouse->urgent = &berths[2];
    warehouse->FindJobForHandlers();
    // No tick has passed, so the claims are made inside FindJobForHandlers itself. C leads as the
    // urgent place, A and B follow in hub order, and the fourth barge finds nothing and stays free
    // to be taken.
    EXPECT_THAT(journal.Take(), ElementsAre("claim C", "claim A", "claim B"));
    EXPECT_EQ(barges[0].target, &berths[2]);
    EXPECT_EQ(warehouse->TakeHandler(), &barges[3]);
    EXPECT_FALSE(warehouse->HasAnyJob());
}

TEST_F(FacilityTest, AManualVehicleAsksBeforeEveryTrip)
{
    Barge& barge = AddBarge(1, false);
    int prompts = 0;
    warehouse->onWaitingForJob.Add([&] { ++prompts; });
    berths[0].StartProcessing(Ship(0, 2));
    warehouse->FindJobForHandlers();
    Tick(100);
    // The vehicle is idle and there is work, yet the warehouse only asks. One explicit call below
    // buys one trip of 1 unit out of 2, after which it asks again.
    EXPECT_EQ(prompts, 1);
    EXPECT_THAT(journal.Take(), IsEmpty());

    EXPECT_TRUE(warehouse->FindJobForHandler(barge));
    Tick(1000);
    EXPECT_EQ(prompts, 2);
    EXPECT_EQ(berths[0].subject()->GetProperty(0).currentValue(), 1);
}

TEST_F(FacilityTest, ARoundPicksUpWhatFitsAndPassesOverTheRest)
{
    warehouse->SetMultipleSubjectsHandling(true);
    berths[0].StartProcessing(Ship(6, 6));
    berths[1].StartProcessing(Ship(5, 5));
    berths[2].StartProcessing(Ship(4, 4));
    // After 6 units from A there is room for 4. B offers 5 and is passed over, C offers 4 and
    // fills the barge to 10.
    warehouse->FindJobForHandler(AddBarge(10, false));
    Tick(1000);
    EXPECT_THAT(journal.Take(), ElementsAre("claim A", "to A", "from ship 6", "release A", "claim C", "to C",
                                            "from ship 4", "release C", "home", "to depot 10"));
}

TEST_F(FacilityTest, TheNextStopOfARoundIsNotGivenToASecondVehicle)
{
    warehouse->SetMultipleSubjectsHandling(true);
    berths[0].StartProcessing(Ship(0, 2));
    berths[1].StartProcessing(Ship(3, 3));
    Barge& first = AddBarge(10);
    // The first barge gets its round before the second exists, so the second has no chance at the
    // berth at A.
    warehouse->FindJobForHandler(first);
    Barge& second = AddBarge(10);

    // The moment the first barge heads for B is the one to look at: B has no barge beside it yet
    // and must still count as taken.
    ASSERT_GT(TicksUntil([&] { return first.target == &berths[1]; }), 0);
    EXPECT_TRUE(second.IsHandlerIdle());
    EXPECT_TRUE(WorkUntilAllIsDone());
}

TEST_F(FacilityTest, AVehicleOrFacilityThatGoesInMidJobLeavesNothingDangling)
{
    berths[0].StartProcessing(Ship(0, 9));
    warehouse->FindJobForHandler(AddBarge(1));
    Tick(5);
    // Destroys the barge in the middle of its trip. The berth must drop its claim, or the next
    // barge could not be given the same ship.
    barges.clear();
    EXPECT_TRUE(berths[0].isHandlingIdle());

    EXPECT_TRUE(warehouse->FindJobForHandler(AddBarge(1)));
    // Now the warehouse goes while its barge is under way; the barge has to fall back to idle on
    // its own.
    warehouse.reset();
    Tick(100);
    EXPECT_TRUE(barges[0].IsHandlerIdle());
}

class ArrivalTest : public EngineTest, public IPlainFactory<Subject>
{
protected:
    struct Source final : SubjectSource<Subject>
    {
        using SubjectSource::SubjectSource;
        double power() const override { return 0.1; }
    };

    std::shared_ptr<Subject> Create() override { return Ship(0, 1); }

    int TicksUntilArrival()
    {
        return TicksUntil([this] { return source.isSubjectAvailable(); });
    }

    // The fixture is itself the factory, so new subjects come from Create above.
    Source source{*this};
};

TEST_F(ArrivalTest, TheClockRoundsUpEveryTickAndStandsStillWhileASubjectWaits)
{
    source.onNewSubjectWaiting.Add(journal.Noting("waiting"));
    // An arrival takes one unit at 0.1 per second. Each tick adds 0.00333, rounded up to 34 raw
    // steps, so 10000 steps need 295 ticks and not 300. The overrun, 295 * 34 - 10000 = 30, counts
    // towards the next arrival, which therefore takes 294.
    EXPECT_EQ(TicksUntilArrival(), 295);
    Tick(1000);
    EXPECT_THAT(journal.Take(), ElementsAre("waiting"));

    const std::shared_ptr<Subject> pending = source.CreateSubject();
    // Only the subject the source itself created is accepted; a foreign one leaves the waiting
    // subject in place.
    EXPECT_FALSE(source.TakeSubject(Create()));
    EXPECT_TRUE(source.TakeSubject(pending));
    EXPECT_EQ(TicksUntilArrival(), 294);

    source.TakeSubject(source.CreateSubject());
    source.SkipToNext();
    EXPECT_EQ(TicksUntilArrival(), 1);
}

// A listener of an arrival may take the subject at once, which must not leave the source asleep, or delete the source.
TEST_F(ArrivalTest, AListenerOfAnArrivalMayTakeTheSubjectOrDeleteTheSource)
{
    Source eager(*this);
    std::vector<int> takenAtOnce;
    std::vector<int> takenAfterTheTick;
    int tick = 0;
    // Takes the subject from inside the event, while the other source is emptied after the tick.
    // Both must keep the same rhythm, with arrivals at ticks 294, 588 and 882.
    eager.onNewSubjectWaiting.Add([&](const Source::SubjectCreator& create) {
        takenAtOnce.push_back(tick);
        EXPECT_TRUE(eager.TakeSubject(create()));
    });
    for (; tick < 1000; ++tick)
    {
        Tick();
        if (source.isSubjectAvailable())
        {
            takenAfterTheTick.push_back(tick);
            source.TakeSubject(source.CreateSubject());
        }
    }
    EXPECT_GE(takenAfterTheTick.size(), 3U);
    EXPECT_EQ(takenAtOnce, takenAfterTheTick);

    auto doomed = std::make_unique<Source>(*this);
    // Counted with the doomed source included, hence the final comparison with one less.
    const int before = Engine::instance().instanceCount();
    doomed->onNewSubjectWaiting.Add([&] { doomed.reset(); });
    doomed->SkipToNext();
    Tick();
    EXPECT_EQ(doomed, nullptr);
    // Further ticks would reach the deleted source if the engine still kept it in its list.
    Tick(10);
    EXPECT_EQ(Engine::instance().instanceCount(), before - 1);
}

TEST_F(ArrivalTest, TheCommanderSendsASubjectToAFinishedPlaceOfTheLastFreeHub)
{
    Harbour harbours[2];
    // A subject without properties has nothing to wait for, so these two berths hold a finished
    // subject, not an empty place.
    for (Harbour& harbour : harbours)
        harbour.berths[1].StartProcessing(std::make_shared<Subject>(std::vector<Property>()));
    SubjectCommander<Subject> commander(source);
    source.SkipToNext();
    Tick();
    EXPECT_THAT(log.Take(LogLevel::Error), ElementsAre("ISubjectCommandProvider not set!"));

    ManagedSubjectCommandProvider<Subject> provider(source, {&harbours[0], &harbours[1]});
    commander.SetSubjectCommandProvider(provider);
    Tick();
    EXPECT_TRUE(harbours[0].berths[1].isIdle());
    EXPECT_FALSE(source.isSubjectAvailable());

    Berth& chosen = harbours[1].berths[1];
    const std::shared_ptr<Subject> moored = chosen.subject();
    // The refusal shows where the arrival went: this berth held a finished subject before, and now
    // it is busy. The mooring must survive the attempt unchanged.
    chosen.StartProcessing(Create());
    EXPECT_EQ(chosen.subject(), moored);
    EXPECT_THAT(log.Take(LogLevel::Warning),
                ElementsAre("Can't start subject processing when current is not finished"));
}

TEST_F(ArrivalTest, ACommandForAnotherSubjectIsRefused)
{
    struct Impostor final : ISubjectCommandProvider<Subject>
    {
        // Builds a fresh ship on each call, so it can never be the one the source has waiting.
        std::optional<SubjectCommand<Subject>> GetCommand() override { return {{Ship(0, 1), nullptr, berth}}; }
        Berth berth;
    } impostor;
    SubjectCommander<Subject> commander(source);
    commander.SetSubjectCommandProvider(impostor);
    source.SkipToNext();
    Tick();
    EXPECT_THAT(log.Take(LogLevel::Error), ElementsAre("Unable to take subject from source, object mismatch"));
    // The berth is still idle, so the commander must ask the source for the subject before it
    // starts any processing.
    EXPECT_TRUE(impostor.berth.isIdle() && source.isSubjectAvailable());
}

} // namespace
} // namespace NimboEngine
