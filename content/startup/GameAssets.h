// What the whole game shares. It is made once, before the first scene, and outlasts every scene.
#pragma once

#include "content/progression/ProgressionAssets.h"
#include "game/config/ScalableAttribute.h"

namespace Nimbo {
class AdManager;
class AirportSet;
class Bank;
class GameData;
class GameSettings;
class GlobalConfig;
class IAPManager;
class SaveFile;
} // namespace Nimbo

namespace Nimbo::Content {

// Scene builders are handed it; elsewhere it is `Runtime::Service<GameAssets>()`.
struct GameAssets
{
    BoosterCatalog& boosters;
    ProgressionAssets progression;
    GlobalConfig& global;
    AirportSet& airports;
    GameSettings& settings;
    GameData& data;
    SaveFile& saveFile;
    Bank& bank;
    AdManager& ads;
    IAPManager& purchases;

    ScalableAttribute timeScale;
    // Seconds.
    float lazySaveDelay;
    float minLoadingTime;
    // Below this frame rate the drawing is reduced.
    float triggerFps;
};

// Reads assets/config. Throws FatalError, naming the file and the key, when something there is wrong.
GameAssets LoadGameAssets();

} // namespace Nimbo::Content
