// The budgets of docs/performance.md, measured on the real game with everything bought.
#include "engine/core/Engine.h"

#include "game/core/save/GameStatePersister.h"
#include "game/core/save/ObjectSerializer.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/widgets/RectTransform.h"
#include "tests/support/CountedAllocations.h"
#include "tools/bench/DrawnFrames.h"
#include "tools/player/AirportSession.h"
#include "ui/framework/MainCanvas.h"
#include "ui/framework/Panel.h"

namespace Nimbo::Content {
namespace {

constexpr int kLargestAirport = 2;

// Fully upgraded, and played until its halls have filled.
class BusyAirport : public AirportSession
{
public:
    explicit BusyAirport(int airportIndex = kLargestAirport)
    {
        StartAt(airportIndex);
        BuyEveryPlace();
        HireEveryone();
        MaxOutThroughput();
        GiveTheGatesEveryClass();
        Engine::SetTimeScale(20);
        RunFor(15s);
        Engine::SetTimeScale(1);
        RunFor(5s);
    }
    BusyAirport(const BusyAirport&) = delete;
    BusyAirport& operator=(const BusyAirport&) = delete;
    ~BusyAirport() { Quit(); }

    // Null for none.
    void Open(const char* button)
    {
        if (button == nullptr)
            return;
        Tap(button);
        RunFor(1s);
    }

private:
    // Keeps the game's log out of the table.
    LogSink _log{[](LogLevel, std::string_view) {}};
};

// With all that the scene does in answer. A frame runs before each tick, so the caches are as cold as in play.
void AirportTick(benchmark::State& state)
{
    BusyAirport game(static_cast<int>(state.range()));
    Engine& engine = Engine::instance();
    Timings ticks(Timings::kThisThread);
    const auto countAllocations = [&engine](float length) {
        const auto before = allocations;
        engine.DispatchUpdate(length);
        return static_cast<double>(allocations - before);
    };

    double allocated = 0;
    double withoutAllocation = 0;
    Engine::SetTimeScale(10);
    for ([[maybe_unused]] auto iteration : state)
    {
        game.Step();
        double count = 0;
        state.SetIterationTime(ticks.Time([&] { count = countAllocations(Engine::kTickLength); }));
        allocated += count;
        withoutAllocation += count == 0 ? 1 : 0;
    }
    ticks.Report(state);
    state.counters["objects"] = engine.instanceCount();
    state.counters["figures"] = game.figuresMade();
    state.counters["allocations"] = benchmark::Counter(allocated, benchmark::Counter::kAvgIterations);
    state.counters["share_without"] = benchmark::Counter(withoutAllocation, benchmark::Counter::kAvgIterations);

    constexpr int kInARow = 3000;
    const auto tickInARow = [&engine] {
        for (int tick = 0; tick < kInARow; ++tick)
            engine.DispatchUpdate(Engine::kTickLength);
    };
    state.counters["in_a_row"] = Timings(Timings::kThisThread).Time(tickInARow) / kInARow;

    // While no time passes, nothing starts or ends once what was due has been done.
    for (int tick = 0; tick < 100; ++tick)
        engine.DispatchUpdate(0);
    double whenQuiet = 0;
    for (int tick = 0; tick < 1000; ++tick)
        whenQuiet += countAllocations(0);
    state.counters["quiet_allocations"] = whenQuiet;
}
BENCHMARK(AirportTick)
    ->DenseRange(0, kLargestAirport)
    ->Iterations(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void AirportFrame(benchmark::State& state)
{
    BusyAirport game;
    game.Open("Menu.Upgrades");
    Timings frames(Timings::kThisThread);
    for ([[maybe_unused]] auto iteration : state)
        frames.Time([&] { game.Step(); });
    frames.Report(state);
}
BENCHMARK(AirportFrame)->Iterations(3600)->Unit(benchmark::kMillisecond);

void AirportDraw(benchmark::State& state, const char* button, bool postProcessing)
{
    BusyAirport game;
    game.Open(button);
    // The optimizer has judged the fake clock's frames, which says nothing about this machine.
    Camera::Main()->SetShadows(true);
    Camera::Main()->SetPostProcessing(postProcessing);
    MeasureDrawnFrames(state, game.host());
}
BENCHMARK_CAPTURE(AirportDraw, Overview, nullptr, true)->Apply(ConfigureDrawnFrames);
BENCHMARK_CAPTURE(AirportDraw, Page, "Menu.Upgrades", true)->Apply(ConfigureDrawnFrames);
BENCHMARK_CAPTURE(AirportDraw, Shop, "Menu.Shop", true)->Apply(ConfigureDrawnFrames);
BENCHMARK_CAPTURE(AirportDraw, OverviewWithoutPostProcessing, nullptr, false)->Apply(ConfigureDrawnFrames);

// The main thread's longest frame, drawing included, while each window opens for the first time.
void AirportFirstOpening(benchmark::State& state)
{
    BusyAirport game;
    const auto longestOf = [&game](int count) {
        Timings frames(Timings::kThisThread);
        for (int frame = 0; frame < count; ++frame)
        {
            frames.Time([&] {
                game.Step();
                game.host().Draw();
            });
        }
        return frames.Percentile(100);
    };
    state.counters["first_frame"] = longestOf(3);
    state.counters["no_window"] = longestOf(10);
    for ([[maybe_unused]] auto iteration : state)
    {
        for (const std::string name : {"Quests", "Research", "Boosters", "Shop", "Upgrades"})
        {
            const Vec2 button = game.Find("Menu." + name).Get<RectTransform>()->ScreenRect().center();
            game.host().Press(button);
            Runtime::Service<Input>().QueueMouseButton(MouseButton::Left, false);
            state.counters[name] = longestOf(15);
            if (UI::Panel* window = UI::MainCanvas::currentPanel())
                window->Dismiss();
            game.RunFor(1s);
        }
    }
}
BENCHMARK(AirportFirstOpening)->Iterations(1)->Unit(benchmark::kMillisecond);

// All the work between starting the program and the end of the loading screen, and the frame that builds the scene.
void AirportLoad(benchmark::State& state)
{
    BusyAirport game;
    Timings frames(Timings::kThisThread);
    for ([[maybe_unused]] auto iteration : state)
    {
        state.PauseTiming();
        game.Quit();
        state.ResumeTiming();
        game.Launch();
        do
            frames.Time([&] { game.Step(); });
        while (game.isLoading());
    }
    state.counters["longest_frame"] = frames.Percentile(100);
}
BENCHMARK(AirportLoad)->Iterations(3)->Unit(benchmark::kMillisecond);

void AirportDelayedSave(benchmark::State& state)
{
    BusyAirport game;
    ObjectSerializer& serializer = game.core().persister.serializer();
    Timings saves(Timings::kThisThread);
    for ([[maybe_unused]] auto iteration : state)
    {
        game.Step();
        state.SetIterationTime(saves.Time([&] { serializer.SaveData(true); }));
    }
    saves.Report(state);
}
BENCHMARK(AirportDelayedSave)->Iterations(100)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Nimbo::Content
