#include "content/monetisation/MonetisationAssets.h"
#include "content/sounds/GameSounds.h"
#include "content/startup/GameAssets.h"
#include "content/startup/Scenes.h"
#include "game/core/AirportLoader.h"
#include "game/core/NimboGame.h"
#include "game/core/save/GameStatePersister.h"
#include "game/core/save/ObjectSerializer.h"
#include "game/services/Analytics.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Widgets.h"

namespace Nimbo::Content {
namespace {

// In front of everything that an airport shows.
constexpr int kSortingOrder = 100;

void AddLoadingScreen(Scene& scene)
{
    SceneObject& screen = scene.AddObject("LoadingScreen");
    screen.Add<Canvas>(Canvas::Settings{.sortingOrder = kSortingOrder});
    screen.Add<CanvasScaler>().MatchHeightFromAspect(9.0f / 16);

    AddBox(screen, "Sky", Anchoring::Fill(), {.fill = Color::Hex(0x4FB3EC)});
    AddPicture(screen, Sprite("logo"), Anchoring::At(Anchor::kCenter, {0, 180}, {520, 520}));
    AddLabel(screen, "Nimbo", Anchoring::At(Anchor::kCenter, {0, -200}, {900, 220}),
             {.size = 180, .color = Color::Hex(0xFFFFFF)});
}

} // namespace

void BuildLoadingScene(Scene& scene, GameAssets& assets)
{
    SceneObject& root = scene.AddObject("AirportLoader");
    auto& serializer = root.Add<ObjectSerializer>(assets.data, assets.saveFile);
    auto& persister = root.Add<GameStatePersister>(serializer);
    auto& loader = root.Add<AirportLoader>(assets.airports, assets.settings, persister);
    loader.minShowingTime = assets.minLoadingTime;
    root.Add<AnalyticsSender>(Runtime::Service<MonetisationAssets>().analytics);

    scene.AddObject("GameState").Add<GameState>();
    AddLoadingScreen(scene);
    Loudspeakers::Get();
}

} // namespace Nimbo::Content
