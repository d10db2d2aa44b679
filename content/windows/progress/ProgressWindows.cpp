#include "content/windows/progress/ProgressWindows.h"

#include "content/interface/Interface.h"
#include "content/progression/Progression.h"
#include "content/sounds/GameSounds.h"
#include "content/startup/GameAssets.h"
#include "content/windows/progress/Templates.h"
#include "game/progression/Prestige.h"
#include "game/progression/QuestController.h"
#include "platform/animation/Motions.h"
#include "platform/scene/Runtime.h"
#include "ui/hud/HUD.h"
#include "ui/screens/Indicators.h"
#include "ui/screens/TechnologyScreens.h"

namespace Nimbo::Content {
namespace {

using namespace Theme;

constexpr float kGuardSeconds = 0.4f;

// A badge forgets its state when it is disabled, and the menu bar is hidden at times. So these components go on the
// opener's object, which stays active.

void WireQuestsButton(const Hud& hud, UI::PanelOpener& opener, QuestController& quests)
{
    const HudButton& button = hud.menu(Hud::Menu::Quests);
    button.button.onClick.Bind(opener, &UI::PanelOpener::OpenPanel);
    auto& badge = opener.object().Add<UI::NotificationButton>(button.badge);
    hud.root.SetQuestsButton(badge);
    const auto refresh = [&root = hud.root, &badge, &quests] {
        if (const bool claimable = std::ranges::any_of(quests.quests(), &Quest::isComplete);
            claimable != badge.notified())
            root.OnQuestsNotification(claimable);
    };
    quests.onInitialized.Bind(badge, refresh);
    quests.events().onUpdate.Bind(badge, refresh);
    quests.events().onQuestCompleted.Bind(Sounds().chime, &UI::SoundDefinition::Play);
}

void WireResearchButton(const HudButton& button, UI::PanelOpener& opener, TechnologyController& technologies)
{
    button.button.onClick.Bind(opener, &UI::PanelOpener::OpenPanel);
    Label& timer = AddTimerTag(button.object, Anchor::kTop);
    auto& badge = opener.object().Add<UI::TechnologiesButton>(button.badge, *timer.object().parent(), timer);
    badge.technologyController = &technologies;

    TechnologyController::Events& events = technologies.events();
    events.onActionNeeded.Bind(badge, &UI::NotificationButton::Notify, true);
    events.onActionNeeded.Bind(badge, &UI::TechnologiesButton::Refresh);
    events.onNoActionNeeded.Bind(badge, &UI::NotificationButton::Notify, false);
    events.onResearchComplete.Bind(Sounds().chime, &UI::SoundDefinition::Play);
}

void AddPrestigeStars(SceneObject& place, UI::PanelOpener& opener)
{
    PrestigeConnector& connector = Runtime::Service<GameAssets>().progression.prestigeConnector;
    const ButtonParts pill = AddBlankButton(place, "PrestigeStars", Anchoring::Left(330), kPill);
    pill.button.onClick.Bind(opener, &UI::PanelOpener::OpenPanel);

    UI::StarProgressBar& stars = AddStars(pill.object, Anchoring::Top(52, {30, 8, 30, 0}));
    Slider& track = AddBar(pill.object, "NextStar", Anchoring::Bottom(12, {38, 0, 38, 12}),
                           {.fill = kWhite.WithAlpha(0.25f), .radius = BoxStyle::kRound},
                           {.fill = kGold.light, .radius = BoxStyle::kRound});
    opener.object().Add<UI::PrestigeIndicator>(connector, pill.button, stars,
                                               track.object().Add<UI::SliderProgressBar>(track));
    opener.object().Add<UI::NotificationButton>(connector, AddBadge(pill.object));
}

} // namespace

SceneObject& AddGuardedView(SceneObject& parent, std::string name, const Anchoring& anchoring)
{
    const auto appear = [](SceneObject& view, float t) {
        auto& group = view.GetOrAdd<CanvasGroup>();
        group.SetAlpha(t * 2);
        group.SetBlocksRaycasts(t == 1);
    };
    SceneObject& view = AddElement(parent, std::move(name), anchoring);
    view.Add<CanvasGroup>();
    PlayOnce(view, kGuardSeconds, appear);
    return view;
}

ProgressWindows AddProgressWindows(const Interface& interface, const ProgressionParts& progression)
{
    SceneObject& openers = interface.openers;
    WindowConnectors& connectors = interface.connectors;
    auto& prestige = Runtime::Service<PrestigeWindowConnectors>();
    const ProgressWindows windows{
        .quests = AddOpener(openers, {"QuestsWindow", BuildQuestsWindow}, &connectors.quests),
        .research = AddOpener(openers, {"ResearchWindow", BuildResearchWindow}, &connectors.research),
        .booster = AddOpener(openers, {"BoosterWindow", BuildBoosterWindow}, &connectors.booster),
        .boosterList = AddOpener(openers, {"BoosterListWindow", BuildBoosterListWindow}),
        .airports = AddOpener(openers, {"AirportsWindow", BuildAirportsWindow}, &connectors.airports),
        .prestige = AddOpener(openers, {"PrestigeWindow", BuildPrestigeWindow}, &prestige.prestige),
    };
    AddOpener(openers, {"MaxPrestigeWindow", BuildMaxPrestigeWindow}, &prestige.maxPrestige);

    const Hud& hud = interface.hud;
    WireQuestsButton(hud, windows.quests, progression.quests);
    WireResearchButton(hud.menu(Hud::Menu::Research), windows.research, progression.technologies);
    hud.menu(Hud::Menu::Boosters).button.onClick.Bind(windows.boosterList, &UI::PanelOpener::OpenPanel);
    AddPrestigeStars(hud.statusLeft, windows.airports);

    QuestController::Events& quests = progression.quests.events();
    quests.onGoToTechnology.Bind(windows.research, &UI::PanelOpener::OpenPanel);
    quests.onGoToPrestige.Bind(windows.airports, &UI::PanelOpener::OpenPanel);
    // The list waits for the quests window to go, and can point at nothing before that.
    quests.onGoToPrestige.Bind(windows.airports, [&airports = windows.airports] {
        airports.RunNextFrame({airports, &UI::PanelOpener::ActivateHints});
    });
    return windows;
}

} // namespace Nimbo::Content
