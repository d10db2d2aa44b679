// Loads the saved game once, and saves it: a while after a request, or at once when the player leaves.
#pragma once

#include "game/core/MonoInvoker.h"

namespace Nimbo {

class GameData;
class ObjectSerializer;

// Nothing is saved before the state has been loaded.
class GameStatePersister final : public MonoInvoker
{
public:
    static constexpr float kDefaultLazySaveDelay = 10;

    explicit GameStatePersister(ObjectSerializer& serializer, float lazySaveDelay = kDefaultLazySaveDelay);

    GameData& state() const { return _state; }
    ObjectSerializer& serializer() const { return _serializer; }
    bool stateFileExists() const;
    bool hasSessionToResume() const;
    bool IsStateLoaded() const;

    // The operation is over at once when there is nothing to read.
    Operation LoadState();
    void StartLoadState() { LoadState(); }

    // A pending request is not put off by further ones, and is carried out early if the scene goes away.
    void SaveLazy();
    // Whether the game is now on disk.
    bool SaveState();

    // Saves stamp the exit time only during a session. Outside one, the time on record still stands for an absence that
    // has not been worked out, or is the zero that a prestige left.
    void BeginSession() { _inSession = true; }
    void EndSession() { _inSession = false; }

    int executionRank() const override { return -100; }

    Event<> onStateLoaded;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnStateLoaded();
    void OnLazySave();
    bool Save(bool async);

    GameData& _state;
    ObjectSerializer& _serializer;
    float _lazySaveDelay;
    bool _inSession = false;
};

} // namespace Nimbo
