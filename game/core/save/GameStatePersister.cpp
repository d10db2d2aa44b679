/*
 * A load ends in OnStateLoaded, either through the serializer's event or directly when there is
 * nothing to read. Immediate and delayed saves meet in Save, which refuses until the state counts
 * as loaded, so that a fresh state cannot overwrite a save that has not been read yet.
 */
#include "game/core/save/GameStatePersister.h"

#include "game/core/save/ObjectSerializer.h"
#include "game/model/GameData.h"
#include "platform/scene/SceneObject.h"

namespace Nimbo {

GameStatePersister::GameStatePersister(ObjectSerializer& serializer, float lazySaveDelay)
    : _state(serializer.targetObject()), _serializer(serializer), _lazySaveDelay(lazySaveDelay)
{}

bool GameStatePersister::stateFileExists() const
{
    return _serializer.fileExists();
}

bool GameStatePersister::hasSessionToResume() const
{
    return _state.exitTime != DateTime();
}

bool GameStatePersister::IsStateLoaded() const
{
    return _state.loadedFromFile();
}

Operation GameStatePersister::LoadState()
{
    if (!IsStateLoaded() && stateFileExists())
        return _serializer.LoadData();
    OnStateLoaded();
    return {};
}

void GameStatePersister::SaveLazy()
{
    const Action save(*this, &GameStatePersister::OnLazySave);
    // Requests at 0, 4 and 9 seconds with a delay of 10 give one save, at 10.
    if (!IsInvoked(save) && object().activeInHierarchy())
        Invoke(save, _lazySaveDelay);
}

bool GameStatePersister::SaveState()
{
    if (!enabled())
        return false;
    // The save below covers what the pending request asked for.
    CancelInvoke({*this, &GameStatePersister::OnLazySave});
    return Save(false);
}

void GameStatePersister::OnEnable()
{
    _serializer.onLoadFinished.Add(*this, &GameStatePersister::OnStateLoaded);
}

void GameStatePersister::OnDisable()
{
    _serializer.onLoadFinished.Remove(*this, &GameStatePersister::OnStateLoaded);
}

void GameStatePersister::OnDestroy()
{
    if (IsInvoked({*this, &GameStatePersister::OnLazySave}))
        SaveState();
}

void GameStatePersister::OnStateLoaded()
{
    _state.OnLoadedFromFile();
    // These are restored before the event, so that its listeners find them ready.
    _state.boostersState.RestoreState();
    _state.timedBoostersState.RestoreState();
    _state.technologiesState.RestoreState();
    onStateLoaded.Raise();
}

void GameStatePersister::OnLazySave()
{
    if (enabled())
        Save(true);
}

bool GameStatePersister::Save(bool async)
{
    if (!IsStateLoaded())
        return false;
    if (_inSession)
        _state.exitTime = DateTime::Now();
    // False for a lazy save even if the write later succeeds, so OnLazySave ignores it.
    return _serializer.SaveData(async);
}

} // namespace Nimbo
