/*
 * Fills the loading scene with the analytics sender, the loader and its saving chain, the game
 * state and the loading screen. When the legal agreement was accepted earlier, nothing more is
 * needed. Otherwise the loader's first-run event opens the agreement window, and acceptance either
 * brings the loading screen's foreground back, if a state file exists, or switches the loader off
 * and plays the intro.
 */
#include "content/monetisation/MonetisationAssets.h"
#include "content/sounds/GameSounds.h"
#include "content/startup/GameAssets.h"
#include "content/startup/Intro.h"
#include "content/startup/LoadingScreen.h"
#include "content/startup/Scenes.h"
#include "content/windows/welcome/WelcomeWindows.h"
#include "game/config/AirportSet.h"
#include "game/core/AirportLoader.h"
#include "game/core/GameSettings.h"
#include "game/core/NimboGame.h"
#include "game/core/save/GameStatePersister.h"
#include "game/core/save/ObjectSerializer.h"
#include "game/services/Analytics.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "ui/framework/InputModule.h"
#include "ui/framework/PanelOpener.h"

namespace Nimbo::Content {
namespace {

struct LegalConnector final : UI::PanelConnector
{
    LegalConnector() : PanelConnector("Legal") {}
};

// The agreement can be accepted in either of two windows, which lead to each other until it is.
void AddLegalAgreement(const LoadingScreen& screen, AirportLoader& loader, const GameSettings& settings,
                       const Action& onAccepted)
{
    // The return type is spelled out because a lambda would otherwise deduce a value and try to
    // copy the component.
    const auto addInstantiator = [&screen](const Template<UI::Panel>& window) -> UI::PanelInstantiator& {
        return screen.canvas.AddChild(window.blueprint()->name + "Opener")
            .Add<UI::PanelInstantiator>(window, &screen.canvas);
    };
    auto& connector = Runtime::Service<LegalConnector>();
    // Comes first because the builder of the agreement window needs the opener made from it.
    auto& privacyWindow = addInstantiator({"PrivacySettingsWindow", BuildPrivacySettingsWindow});
    auto& privacy = privacyWindow.object().Add<UI::PanelOpener>(privacyWindow);
    auto& legalWindow = addInstantiator({"LegalAgreementWindow", [&privacy, &connector](SceneObject& root) {
                                             BuildLegalAgreementWindow(root, privacy, connector);
                                         }});
    auto& legal = legalWindow.object().Add<UI::PanelOpener>(legalWindow, connector);

    screen.canvas.Add<UI::InputModule>();
    loader.onFirstRunBegin.Bind(legal, &UI::PanelOpener::OpenPanel);
    // The screen is captured by value, since the event may fire after the caller's local has gone.
    // The copy still refers to the same scene objects.
    loader.onFirstRunBegin.Bind(legal, [screen] { screen.foreground.SetActive(false); });
    for (UI::PanelInstantiator* window : {&legalWindow, &privacyWindow})
    {
        // A window may also close to make way for the other, so a dismissal alone proves nothing
        // and the setting decides.
        window->onDismiss().Bind(legal, [&settings, onAccepted] {
            if (settings.legalAgreement())
                onAccepted();
        });
    }
}

} // namespace

void BuildLoadingScene(Scene& scene, GameAssets& assets)
{
    Analytics& analytics = Runtime::Service<MonetisationAssets>().analytics;
    scene.AddObject("Analytics").Add<AnalyticsSender>(analytics);

    SceneObject& root = scene.AddObject("AirportLoader");
    // The three are made in the order they need each other: the serializer for the persister, the
    // persister for the loader.
    auto& serializer = root.Add<ObjectSerializer>(assets.data, assets.saveFile);
    auto& persister = root.Add<GameStatePersister>(serializer);
    auto& loader = root.Add<AirportLoader>(assets.airports, assets.settings, persister);
    loader.minShowingTime = assets.minLoadingTime;

    scene.AddObject("GameState").Add<GameState>();
    const LoadingScreen screen = AddLoadingScreen(scene);
    Loudspeakers::Get();
    if (assets.settings.legalAgreement())
        return;

    // A new player has no save to load, and the intro takes the loader's place.
    AddLegalAgreement(screen, loader, assets.settings, [screen, &analytics, &persister, &assets] {
        analytics.LogLegalAgreementAccepted();
        // Accepting doesn't imply a new player: with a state on disk, the foreground hidden for
        // the window is shown again and the intro is skipped.
        if (persister.stateFileExists())
            return screen.foreground.SetActive(true);
        // The loader sits on this same object, so it is switched off together with the persister.
        persister.object().SetActive(false);
        // The first airport must not be one that is coming soon, because InstallGame registers no
        // scene for those.
        PlayIntro(persister.scene(), assets.airports.GetAirportAt(0).scenePath);
    });
}

} // namespace Nimbo::Content
