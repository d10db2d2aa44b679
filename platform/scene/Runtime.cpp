/*
 * Runs a game from construction to teardown, one frame at a time. The constructor makes its object
 * the current one and the destructor clears that last, so hooks and destructors on the way out can
 * still reach the game. Services are looked up in a table of raw pointers by slot, while a
 * separate list owns them and fixes the order of their release.
 */
#include "platform/scene/Runtime.h"

#include "platform/base/Environment.h"
#include "platform/base/Log.h"
#include "platform/base/TypeName.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Threads.h"
#include "platform/scene/UpdateLoop.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace Nimbo {
namespace {

Runtime* currentRuntime = nullptr;

} // namespace

struct Runtime::State
{
    State(const Clock& clock, Options options)
        : environment(clock, options.seed, std::move(options.culture)), lockstep(options.lockstep)
    {}

    Environment environment;
    bool lockstep;
    MainThreadQueue mainThread;
    Worker worker;
    UpdateLoop loop;
    SceneManager scenes;
    std::vector<std::unique_ptr<Asset>> assets;
    std::vector<std::shared_ptr<void>> services;
};

Runtime::Runtime(const Clock& clock, Options options) : _state(std::make_unique<State>(clock, std::move(options)))
{
    currentRuntime = this;
}

Runtime::~Runtime()
{
    FinishBackgroundJobs();
    _state->scenes.UnloadAll();
    for (const auto& asset : _state->assets | std::views::reverse)
        RunGuarded([&] { asset->OnDisable(); });
    // The scenes and assets just ended may have started jobs of their own.
    FinishBackgroundJobs();

    // One by one, because a destructor may still use an older asset or service.
    while (!_state->assets.empty())
    {
        const auto asset = std::move(_state->assets.back());
        _state->assets.pop_back();
    }
    while (!_state->services.empty())
    {
        const auto service = std::move(_state->services.back());
        _state->services.pop_back();
        // The slot is cleared while the local still holds the service, so a lookup from its
        // destructor finds null. Whatever that destructor adds is taken by the next round.
        std::ranges::replace(_serviceSlots, service.get(), nullptr);
    }
    currentRuntime = nullptr;
}

Runtime& Runtime::current()
{
    if (!exists())
        throw std::logic_error("No game is running");
    return *currentRuntime;
}

bool Runtime::exists()
{
    return currentRuntime != nullptr;
}

SceneManager& Runtime::scenes()
{
    return _state->scenes;
}

UpdateLoop& Runtime::loop()
{
    return _state->loop;
}

const MainThreadQueue& Runtime::mainThread() const
{
    return _state->mainThread;
}

Operation Runtime::RunInBackground(std::function<void()> job)
{
    Operation operation = Operation::Begin();
    _state->worker.Run([job = std::move(job), operation, mainThread = _state->mainThread] {
        RunGuarded(job);
        // Posted once the job has returned, so it queues behind the job's own posts.
        mainThread.Post([operation] { operation.Finish(); });
    });
    return operation;
}

void Runtime::FinishBackgroundJobs()
{
    // A job may be waiting for something that it posted.
    while (!_state->worker.WaitUntilIdle(std::chrono::milliseconds(1)))
        _state->mainThread.RunPosted();
    // Catches what was posted between the last round and the worker falling idle.
    _state->mainThread.RunPosted();
}

void Runtime::Step(float deltaTime)
{
    UpdateLoop& loop = _state->loop;
    // A step of 0.5 becomes a third of a second, and -1 becomes 0.
    _state->environment.BeginFrame(deltaTime > 0 ? std::min(deltaTime, kMaxDeltaTime) : 0);

    if (_state->lockstep)
        FinishBackgroundJobs();
    else
        _state->mainThread.RunPosted();
    _state->scenes.RunRequests();
    RunGuarded([this] { onInput.Raise(); });
    loop.StartNewcomers();
    loop.Update();
    loop.tasks().ResumeAll();
    RunGuarded([this] { onAnimate.Raise(); });
    // What the tasks or onAnimate have enabled starts here, before its first late update.
    loop.StartNewcomers();
    loop.LateUpdate();
    loop.DestroyDoomed();
    RunGuarded([this] { onFrameEnd.Raise(); });
}

void Runtime::NotifyPause(bool paused)
{
    UpdateLoop::NotifyPause(_state->scenes.FindAll<Component>(), paused);
}

void Runtime::NotifyQuit()
{
    UpdateLoop::NotifyQuit(_state->scenes.FindAll<Component>());
}

std::size_t Runtime::NextSlot()
{
    // Numbers are shared by all games of the process, so a type keeps its slot from one game to
    // the next.
    static std::atomic<std::size_t> count;
    return count++;
}

void* Runtime::ServiceAt(std::size_t slot)
{
    // A mere lookup also gives a type its slot, which can lie beyond the end of the table.
    return exists() && slot < currentRuntime->_serviceSlots.size() ? currentRuntime->_serviceSlots[slot] : nullptr;
}

void Runtime::AddService(std::size_t slot, std::shared_ptr<void> service)
{
    // Never shrinks: with 5 entries, slot 2 leaves 5 and slot 7 makes 8, the gaps being null.
    _serviceSlots.resize(std::max(_serviceSlots.size(), slot + 1));
    _serviceSlots[slot] = service.get();
    _state->services.push_back(std::move(service));
}

void Runtime::ThrowMissingService(const std::type_info& type)
{
    throw std::logic_error(fmt::format("The service {} has not been provided", TypeName(type)));
}

void Runtime::KeepAsset(std::unique_ptr<Asset> asset)
{
    _state->assets.emplace_back(std::move(asset))->OnEnable();
}

} // namespace Nimbo
