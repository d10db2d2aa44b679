/*
 * Plays a tutorial as acts made of scenes and remembers how far it got. The end of the current
 * scene calls BeginNextScene, which starts the next uncompleted scene or finishes the act.
 * Scenario passes the acts' events on to the persister, which stores the act and scene index and
 * later resumes from them. The current scene's index is negative before an act begins and equals
 * the scene count once it is finished.
 */
#include "game/progression/Scenario.h"

#include "game/core/save/GameStatePersister.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"

namespace Nimbo::Tutorial {

void Scene::End()
{
    // Set before the event, whose listeners start the next scene and save the act.
    _completed = true;
    onSceneEnd.Raise();
}

void Act::BeginActAt(int sceneIndex)
{
    if (!object().activeInHierarchy() || _currentScene >= 0)
        return;
    // One less than the wanted scene, because BeginNextScene steps on by one. With 5 scenes, a
    // saved 3 becomes 2 and play starts at 3, while a saved 9 is clamped to 5, becomes 4, and the
    // act finishes at once.
    _currentScene = _resumable ? std::clamp(sceneIndex, 0, sceneCount()) - 1 : -1;
    onActPlaying.Raise(*this);
    BeginNextScene();
}

void Act::BeginNextScene()
{
    if (isFinished())
        return;
    int next = _currentScene + 1;
    while (next < sceneCount() && GetScene(next).completed())
        ++next;

    if (next == sceneCount())
    {
        _currentScene = next;
        onActFinished.Raise(*this);
        return;
    }
    // The listener must be in place before Begin, as a scene may end while it begins.
    MakeCurrent(next);
    GetScene(next).Begin();
    // Also after a scene that ended as it began, and so announced its successor already: the listeners read the act's
    // current scene, and the persister keeps the later act's place.
    onSceneChanged.Raise(*this);
}

void Act::EndScene(int sceneIndex)
{
    if (sceneIndex < std::max(_currentScene, 0) || sceneIndex >= sceneCount())
        return;

    if (_currentScene < sceneIndex)
    {
        // With scene 1 current, ending scene 3 jumps ahead only if 1, 2 and 3 are skippable.
        // Otherwise scene 1 stays current and scene 3 is at most completed out of order.
        if (_currentScene < 0 || !std::all_of(_scenes.begin() + _currentScene, _scenes.begin() + sceneIndex + 1,
                                              std::mem_fn(&Scene::skippable)))
        {
            CompleteOutOfOrder(GetScene(sceneIndex));
            return;
        }
        Log::Info("Skipping scene {0}, current is {1}", _currentScene, sceneIndex);
        Scene& skipped = GetScene(_currentScene);
        // Otherwise the end of the skipped scene would start the one after it instead of the scene
        // asked for.
        skipped.onSceneEnd.Remove(*this, &Act::BeginNextScene);
        skipped.End();
        MakeCurrent(sceneIndex);
    }
    Log::Info("Ending scene {0}", _currentScene);
    GetScene(_currentScene).End();
}

void Act::Persist(ScenarioData::ActState& state) const
{
    state.scenes.clear();
    for (const Scene& scene : _scenes)
        scene.Persist(state.scenes.emplace_back());
}

void Act::Restore(const ScenarioData::ActState& state)
{
    if (!_resumable)
        return;
    // Scenes are matched by position, and a save may hold more or fewer of them than the act has
    // now.
    for (std::size_t index = 0; index < std::min(_scenes.size(), state.scenes.size()); ++index)
        _scenes[index].Restore(state.scenes[index]);
}

void Act::MakeCurrent(int sceneIndex)
{
    _currentScene = sceneIndex;
    Event<>& onEnd = GetScene(sceneIndex).onSceneEnd;
    // Removed first so that the listener is there once even if the scene becomes current again;
    // twice would advance the act two steps at one end.
    onEnd.Remove(*this, &Act::BeginNextScene);
    onEnd.Add(*this, &Act::BeginNextScene);
}

void Act::CompleteOutOfOrder(Scene& scene)
{
    if (!scene.skippable())
        return;
    scene.OnCompleted();
    onSceneCompleted.Raise(*this, scene);
    Log::Info("Scene {0} completed", scene.name());
}

void Scenario::BeginScenario()
{
    BeginScenario(0, 0);
    onTutorialStarted.Raise();
}

void Scenario::BeginScenario(int actIndex, int sceneIndex)
{
    if (actIndex < 0 || actIndex >= std::ssize(_acts))
        return;
    Act& act = *_acts[actIndex];
    // An index equal to the scene count is what a finished act leaves in the save. With 4 scenes,
    // act 0 and scene 4 resume at act 1, scene 0. Past the last act, nothing starts.
    if (sceneIndex == act.sceneCount())
    {
        BeginScenario(actIndex + 1, 0);
    }
    else if (object().activeInHierarchy() && act.object().activeInHierarchy())
    {
        act.BeginActAt(sceneIndex);
        onScenarioStarted.Raise();
    }
    else
    {
        Log::Warning("Scenario not active");
        onScenarioInactive.Raise();
    }
}

int Scenario::IndexOf(const Act& act) const
{
    const auto found = std::find(_acts.begin(), _acts.end(), &act);
    return found != _acts.end() ? static_cast<int>(found - _acts.begin()) : -1;
}

void Scenario::Persist(ScenarioData& state) const
{
    state.acts.clear();
    for (const Handle<Act>& act : _acts)
        act->Persist(state.acts.emplace_back());
}

void Scenario::Restore(const ScenarioData& state)
{
    for (std::size_t index = 0; index < std::min(_acts.size(), state.acts.size()); ++index)
        _acts[index]->Restore(state.acts[index]);
}

void Scenario::Initialize()
{
    for (const Handle<Act>& act : _acts)
    {
        // A finished act is announced as a scene change too, which is how its final index reaches
        // the persister.
        const auto announce = [this](Act& changed) { onSceneChanged.Raise(changed); };
        act->onSceneChanged.Add(*this, announce);
        act->onActFinished.Add(*this, announce);
        act->onSceneCompleted.Add(*this, [this](Act& owner, Scene& scene) { onSceneCompleted.Raise(owner, scene); });
    }
}

void ScenarioPersister::ResumeScenario()
{
    if (state().actIndex >= 0 && state().sceneIndex >= 0)
        target().BeginScenario(state().actIndex, state().sceneIndex);
    else
        target().BeginScenario();
}

void ScenarioPersister::RegisterForChanges(Scenario& scenario)
{
    scenario.onSceneChanged.Add(*this, &ScenarioPersister::OnSceneChanged);
    scenario.onSceneCompleted.Add(*this, &ScenarioPersister::PersistScenario);
}

void ScenarioPersister::UnregisterFromChanges(Scenario& scenario)
{
    scenario.onSceneChanged.Remove(*this, &ScenarioPersister::OnSceneChanged);
    scenario.onSceneCompleted.Remove(*this, &ScenarioPersister::PersistScenario);
}

void ScenarioPersister::OnSceneChanged(Act& act)
{
    // Where the end of an act is bound to the start of the next, the end is reported after that start.
    const int actIndex = target().IndexOf(act);
    // If act 1 has already started when the end of act 0 is reported, the stored place stays in
    // act 1. Writing 0 here would move it back.
    if (!act.isFinished() || actIndex >= state().actIndex)
    {
        state().actIndex = actIndex;
        state().sceneIndex = act.currentScene();
    }
    // Saved even when the place is kept, since the states of the scenes may have changed.
    PersistScenario();
}

void ScenarioPersister::PersistScenario()
{
    target().Persist(state());
    statePersister().SaveLazy();
}

} // namespace Nimbo::Tutorial
