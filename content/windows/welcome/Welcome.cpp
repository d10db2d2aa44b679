#include "content/windows/welcome/Welcome.h"

#include "content/interface/Interface.h"
#include "content/progression/Progression.h"
#include "content/startup/AirportCore.h"
#include "content/tutorial/Tutorial.h"
#include "content/windows/kit/WindowFrame.h"
#include "content/windows/welcome/WelcomeWindows.h"
#include "game/core/LifecycleManager.h"
#include "game/progression/GameSimulator.h"
#include "game/progression/Prestige.h"
#include "platform/animation/Motions.h"
#include "platform/scene/Runtime.h"
#include "platform/services/AdService.h"
#include "ui/screens/RequestWindows.h"

namespace Nimbo::Content {
namespace {

using namespace Theme;

// Seconds. Long enough for the coins to have landed, and for a look at the rebuilt airport.
constexpr float kNotificationRequestDelay = 3;
constexpr float kRatingRequestDelay = 20;

void AddRacingClock(SceneObject& parent, const Anchoring& anchoring)
{
    SceneObject& face =
        AddBox(parent, "Clock", anchoring, {.fill = kWhite, .radius = BoxStyle::kRound, .border = {18, kBlue.base}})
            .object();
    for (const auto& [length, secondsPerTurn, color] :
         {std::tuple(56.0f, 6.0f, kInk), std::tuple(80.0f, 0.8f, kRed.base)})
    {
        SceneObject& axle = AddElement(face, "Axle");
        AddBox(axle, "Hand", Anchoring::At(Anchor::kCenter, {0, length / 2 - 8}, {16, length}),
               {.fill = color, .radius = BoxStyle::kRound});
        Spin(axle, secondsPerTurn);
    }
}

// Takes every tap while time is simulated: whatever a tap earned then would be scaled up too.
void AddSimulationCover(const AirportCore& core, Canvas& overlay)
{
    SceneObject& cover = AddBox(overlay.object(), "SimulationCover", Anchoring::Fill(), {.fill = kDim}).object();
    cover.Add<CanvasGroup>();
    cover.Add<UI::CanvasGroupAppear>(UI::CanvasGroupAppear::Settings{.time = 0.2f});
    AddRacingClock(cover, Anchoring::At(Anchor::kCenter, {0, 130}, {240, 240}));
    AddLocalizedLabel(cover, "Simulation.Running", Anchoring::At(Anchor::kCenter, {0, -70}, {960, 100}), kTitle);
    cover.SetActive(false);

    core.simulator.onSimulationStarted.Bind(cover, [&cover] { cover.SetActive(true); });
    core.lifecycle.onWelcomeBack.Bind(cover, [&cover] { cover.SetActive(false); });
    core.lifecycle.onPlayBegin.Bind(cover, [&cover] { cover.SetActive(false); });
}

// After an absence in mid-ad, the window that is waiting for the ad's reward must not be pushed aside.
Task OpenAfterAd(UI::PanelOpener* opener)
{
    const AdService& ads = Runtime::Service<AdService>();
    if (ads.isShowing())
    {
        while (ads.isShowing())
            co_await NextFrame();
        // The reward reaches its window by way of the main thread's queue.
        co_await NextFrame();
    }
    opener->OpenPanel();
}

void AddSettings(const Interface& interface)
{
    UI::PanelOpener& privacy = AddOpener(interface.openers, {"PrivacySettingsWindow", BuildPrivacySettingsWindow});
    UI::PanelOpener& settings = AddOpener(
        interface.openers, {"SettingsWindow", [&privacy](SceneObject& root) { BuildSettingsWindow(root, privacy); }});
    interface.hud.settings.button.onClick.Bind(settings, &UI::PanelOpener::OpenPanel);
    // Queued behind it, and so back when it closes.
    privacy.events().onShow.Bind(settings, &UI::PanelOpener::OpenPanel);
}

UI::OneTimeRequest& AddRequest(const Interface& interface, const Template<UI::Panel>& window, std::string key,
                               float delay)
{
    UI::PanelOpener& opener = AddOpener(interface.openers, window);
    return opener.object().Add<UI::OneTimeRequest>(std::move(key), opener, delay);
}

} // namespace

void AddWelcome(const AirportCore& core, const ProgressionParts& progression, const Interface& interface)
{
    UI::PanelOpener& welcomeBack = AddOpener(interface.openers, {"WelcomeBackWindow", BuildWelcomeBackWindow});
    core.lifecycle.onWelcomeBack.Bind(welcomeBack,
                                      [&welcomeBack] { welcomeBack.StartTask(OpenAfterAd(&welcomeBack)); });
    AddSimulationCover(core, interface.overlayCanvas);
    AddSettings(interface);

    // Reminders make sense once the player has seen what an absence earns, and an opinion after the first prestige.
    auto& notifications = AddRequest(interface, {"AskForNotificationsWindow", BuildAskForNotificationsWindow},
                                     "notificationsAsked", kNotificationRequestDelay);
    welcomeBack.events().onDismiss.Bind(notifications, [&notifications, &core, &progression] {
        if (!IsLearningTheBasics(core, progression))
            notifications.Ask();
    });

    auto& rating = AddRequest(interface, {"RateGameWindow", BuildRateGameWindow}, "ratingAsked", kRatingRequestDelay);
    core.lifecycle.onPlayBegin.Bind(rating, [&rating, &prestige = progression.prestige] {
        if (prestige.currentPrestige() > 1)
            rating.Ask();
    });
}

} // namespace Nimbo::Content
