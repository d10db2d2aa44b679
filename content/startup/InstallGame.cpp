/*
 * Brings a runtime to the point where the loading scene can come up. Services go in first, because
 * loading the assets looks up the data folder among them; the assets follow, and the scene
 * builders come last because they need both the assets and the list of airports. The runtime
 * shares ownership of the assets, and the builders merely refer to them.
 */
#include "content/startup/InstallGame.h"

#include "content/monetisation/MonetisationAssets.h"
#include "content/startup/GameAssets.h"
#include "content/startup/Scenes.h"
#include "content/windows/kit/Theme.h"
#include "game/config/AirportSet.h"
#include "game/core/AirportLoader.h"
#include "game/core/Language.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Files.h"
#include "platform/services/SettingsStore.h"

namespace Nimbo::Content {
namespace {

void ProvideServices(Runtime& runtime, const Installation& installation)
{
    runtime.Provide<DataFolder>(std::make_shared<DataFolder>(installation.dataFolder));
    runtime.Provide<SettingsStore>(std::make_shared<SettingsStore>(installation.dataFolder / "settings.json"));
    runtime.Provide<Device>(std::make_shared<Device>(installation.device));
    runtime.Provide<UrlOpener>(std::make_shared<UrlOpener>(installation.urls));
    ProvideLocalServices(runtime, installation.dataFolder);
}

// The builders run long after this returns. They hold the assets by reference, but the index by
// value, since the loop variable is gone by then.
void RegisterScenes(SceneManager& scenes, GameAssets& assets)
{
    scenes.Register(std::string(AirportLoader::NAME), [&assets](Scene& scene) { BuildLoadingScene(scene, assets); });
    for (int index = 0; index < assets.airports.airportCount(); ++index)
    {
        const AirportSet::AirportDefinition& airport = assets.airports.GetAirportAt(index);
        // A skipped airport still uses up its index: if airport 1 is coming soon, airport 2 is
        // built as 2.
        if (!airport.isComingSoon())
            scenes.Register(airport.scenePath,
                            [&assets, index](Scene& scene) { BuildAirportScene(scene, assets, index); });
    }
}

} // namespace

GameAssets& InstallGame(Runtime& runtime, const Installation& installation)
{
    ProvideServices(runtime, installation);
    RestoreLanguage();
    Theme::DefineTextStyles();
    GameAssets& assets = runtime.Provide<GameAssets>(std::make_shared<GameAssets>(LoadGameAssets()));
    RegisterScenes(runtime.scenes(), assets);
    AirportLoader::Show(false);
    return assets;
}

} // namespace Nimbo::Content
