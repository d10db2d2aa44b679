// The tutorial's skeleton: a scenario of acts, each a list of scenes. What a scene shows and what ends it is wiring.
#pragma once

#include "game/core/save/ControllerPersister.h"
#include "game/model/ScenarioData.h"

#include <deque>

namespace Nimbo::Tutorial {

// One step of guidance.
class Scene
{
public:
    Scene(std::string name, bool skippable) : _name(std::move(name)), _skippable(skippable) {}

    const std::string& name() const { return _name; }
    bool completed() const { return _completed; }
    // Whether it may be done out of order, or jumped over.
    bool skippable() const { return _skippable; }

    void Begin() { onSceneBegin.Raise(); }
    void End();
    void OnCompleted() { _completed = true; }

    void Persist(ScenarioData::SceneState& state) const { state.completed = _completed; }
    void Restore(const ScenarioData::SceneState& state) { _completed = state.completed; }

    Event<> onSceneBegin;
    Event<> onSceneEnd;

private:
    std::string _name;
    bool _completed = false;
    bool _skippable;
};

class Act;
using ActEvent = Event<Act&>;
using SceneEvent = Event<Act&, Scene&>;

class Act final : public MonoInvoker
{
public:
    // An act that is not resumable starts from its first scene after a restart.
    explicit Act(int actIndex, bool resumable = true) : _actIndex(actIndex), _resumable(resumable) {}

    // The reference lasts as long as the act.
    Scene& AddScene(std::string name, bool skippable = false)
    {
        return _scenes.emplace_back(std::move(name), skippable);
    }
    Scene& GetScene(int index) { return _scenes.at(index); }
    const Scene& GetScene(int index) const { return _scenes.at(index); }

    int actIndex() const { return _actIndex; }
    // -1 before it starts, and sceneCount() once it is finished.
    int currentScene() const { return _currentScene; }
    int sceneCount() const { return static_cast<int>(_scenes.size()); }
    bool isFinished() const { return _currentScene == sceneCount(); }

    // Only once, and only on an active object.
    void BeginAct() { BeginActAt(0); }
    void BeginActAt(int sceneIndex);
    // Passes over completed scenes.
    void BeginNextScene();

    // The player has done what that scene asks. A later scene is jumped to if all on the way are skippable; failing
    // that, it is marked as completed if it is skippable itself.
    void EndScene(int sceneIndex);
    void EndSceneAfter1Second(int sceneIndex) { EndSceneAfter(1, sceneIndex); }
    void EndSceneAfter3Seconds(int sceneIndex) { EndSceneAfter(3, sceneIndex); }
    void EndSceneAfter5Seconds(int sceneIndex) { EndSceneAfter(5, sceneIndex); }
    void EndSceneAfter7Seconds(int sceneIndex) { EndSceneAfter(7, sceneIndex); }

    void Persist(ScenarioData::ActState& state) const;
    void Restore(const ScenarioData::ActState& state);

    ActEvent onActPlaying;
    ActEvent onSceneChanged;
    // Out of order.
    SceneEvent onSceneCompleted;
    // The scene binds this, or whatever else is to start it, to the next act.
    ActEvent onActFinished;

private:
    void EndSceneAfter(float seconds, int sceneIndex) { Invoke({*this, &Act::EndScene, sceneIndex}, seconds); }
    void MakeCurrent(int sceneIndex);
    void CompleteOutOfOrder(Scene& scene);

    int _actIndex;
    int _currentScene = -1;
    bool _resumable;
    std::deque<Scene> _scenes;
};

class Scenario final : public ControllerBase
{
public:
    explicit Scenario(const std::vector<Act*>& acts) : _acts(acts.begin(), acts.end()) {}

    // From the very start.
    void BeginScenario();
    // The end of one act stands for the start of the next. Past the last act nothing happens.
    void BeginScenario(int actIndex, int sceneIndex);
    // -1 for an act of another scenario.
    int IndexOf(const Act& act) const;

    void Persist(ScenarioData& state) const;
    void Restore(const ScenarioData& state);

    Event<> onTutorialStarted;
    Event<> onScenarioStarted;
    Event<> onScenarioInactive;
    // Also when an act finishes.
    ActEvent onSceneChanged;
    SceneEvent onSceneCompleted;

private:
    bool IsReadyToInitialize() const override { return true; }
    void Initialize() override;

    std::vector<Handle<Act>> _acts;
};

// Every step that it records also asks for a delayed save.
class ScenarioPersister final : public ControllerPersister<Scenario, ScenarioData>
{
public:
    using ControllerPersister::ControllerPersister;

    // Where the player left off, or else from the start. The scenario must be initialised.
    void ResumeScenario();

private:
    void RestoreState(Scenario& scenario) override { scenario.Restore(state()); }
    void RegisterForChanges(Scenario& scenario) override;
    void UnregisterFromChanges(Scenario& scenario) override;
    void OnSceneChanged(Act& act);
    void PersistScenario();
};

} // namespace Nimbo::Tutorial
