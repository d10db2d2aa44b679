// One running game: its scenes, assets and services, and the order of things within a frame.
#pragma once

#include "platform/base/Event.h"
#include "platform/base/Format.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Task.h"

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace Nimbo {

class Clock;
class MainThreadQueue;
class SceneManager;
class UpdateLoop;

// The host makes one and steps it. Only one exists at a time, and nothing of a game outlives it, so several games can
// run one after another in a process.
class Runtime
{
public:
    struct Options
    {
        std::uint64_t seed = 1;
        Culture culture;
        // Background jobs are finished before each frame begins, so that a seed replays a run exactly.
        bool lockstep = false;
    };

    // A longer frame counts as this long, so that a stall does not make the world jump.
    static constexpr float kMaxDeltaTime = 1.0f / 3;

    Runtime(const Clock& clock, Options options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    // Finishes the background jobs, then ends the scenes, the assets and the services, the newest first.
    ~Runtime();

    // Throws when no game is running.
    static Runtime& current();
    static bool exists();

    // The game's one T, made on first use unless it was provided. This is what the game has in place of statics.
    template <class T>
    static T& Service()
    {
        if (T* service = FindService<T>())
            return *service;
        if constexpr (std::is_default_constructible_v<T>)
            return current().Provide<T>(std::make_shared<T>());
        else
            ThrowMissingService(typeid(T));
    }

    // Null when there is no such service yet or any more, or no game.
    template <class T>
    static T* FindService()
    {
        return static_cast<T*>(ServiceAt(SlotOf<T>()));
    }

    // Name the interface: Provide<Store>(std::make_shared<LocalStore>()). A replaced service lives until the game ends.
    template <class T>
    T& Provide(std::type_identity_t<std::shared_ptr<T>> service)
    {
        T& provided = *service;
        AddService(SlotOf<T>(), std::move(service));
        return provided;
    }

    // Keeps the asset for the rest of the game and runs its enable hook.
    template <std::derived_from<Asset> T>
    T& AddAsset(std::unique_ptr<T> asset)
    {
        T& added = *asset;
        KeepAsset(std::move(asset));
        return added;
    }

    template <std::derived_from<Asset> T, class... Args>
    T& MakeAsset(Args&&... args)
    {
        return AddAsset(std::make_unique<T>(std::forward<Args>(args)...));
    }

    SceneManager& scenes();
    UpdateLoop& loop();

    // Copy it to post from another thread.
    const MainThreadQueue& mainThread() const;
    // The job runs on the one worker thread, after earlier jobs. The operation ends after all that the job posted.
    Operation RunInBackground(std::function<void()> job);
    // Blocks until the worker is idle, running meanwhile whatever it posts.
    void FinishBackgroundJobs();

    // One frame: posted work, scene loads, onInput, starts, updates, tasks, onAnimate, late updates, destruction,
    // onFrameEnd. The host draws afterwards.
    void Step(float deltaTime);
    Event<> onInput;
    Event<> onAnimate;
    Event<> onFrameEnd;

    // Tell the components that the application is leaving or coming back to the foreground, or is about to end.
    void NotifyPause(bool paused);
    void NotifyQuit();

    // The host keeps to this many frames a second.
    int targetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int rate) { _targetFrameRate = rate; }

private:
    struct State;

    template <class T>
    static std::size_t SlotOf()
    {
        static const std::size_t slot = NextSlot();
        return slot;
    }
    static std::size_t NextSlot();
    static void* ServiceAt(std::size_t slot);
    void AddService(std::size_t slot, std::shared_ptr<void> service);
    [[noreturn]] static void ThrowMissingService(const std::type_info& type);
    void KeepAsset(std::unique_ptr<Asset> asset);

    std::unique_ptr<State> _state;
    std::vector<void*> _serviceSlots;
    int _targetFrameRate = 60;
};

} // namespace Nimbo
