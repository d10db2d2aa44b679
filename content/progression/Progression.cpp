/*
 * Builds research, prestige and quests as children of one scene object and connects them to the
 * bank, the save and the interface's connectors. All three are built before they are wired to each
 * other, because the quests listen to the prestige. They are then queued for initialization, and
 * the simulator is given what it needs to work out an absence. A prestige upgrade or a switch of
 * airport ends this scene and starts over.
 */
#include "content/progression/Progression.h"

#include "content/airports/AirportParts.h"
#include "content/airports/AirportSite.h"
#include "engine/core/Engine.h"
#include "game/config/GlobalConfig.h"
#include "game/core/save/AttributesHolderPersister.h"
#include "game/economy/BankController.h"
#include "game/model/GameData.h"
#include "game/progression/BoosterCatalog.h"
#include "game/progression/GameSimulator.h"
#include "game/progression/Prestige.h"
#include "game/progression/QuestController.h"
#include "game/progression/TechnologyController.h"
#include "platform/scene/Scene.h"

namespace Nimbo::Content {
namespace {

// The technologies themselves belong to the lasting assets; this controller only runs them for the
// current airport.
TechnologyController& BuildResearch(SceneObject& object, const AirportCore& core)
{
    GameAssets& assets = core.assets;
    auto& research = object.Add<TechnologyController>(assets.progression.technologies);
    // Figures that are under way are told when a technology changes the walking speed.
    research.events().onNoActionNeeded.Bind(assets.global, &GlobalConfig::DispatchPassengerSpeedChanged);
    return research;
}

void AddBuildingSites(SceneObject& object, PrestigeController& prestige, const Scenery& scenery)
{
    PrestigeObjectActivator::Sets sets;
    // The number of levels comes from the size of `sets`, and level 0 fills the first entry. A
    // level with nothing unfinished leaves its entry empty.
    for (int level = 0; level < std::ssize(sets); ++level)
        std::ranges::copy(scenery.UnfinishedAt(level), std::back_inserter(sets.at(level)));
    object.Add<PrestigeObjectActivator>(prestige, std::move(sets));
}

// The config is tuned by the airport, but the state is saved in the shared game data, which is how
// a level outlives the airport it was reached in.
PrestigeController& BuildPrestige(SceneObject& object, const AirportCore& core, const AirportParts& airport)
{
    GameAssets& assets = core.assets;
    auto& config = airport.site.MakeAsset<PrestigeConfig>("Prestige", airport.site.LoadTuning("prestige.json"),
                                                          assets.boosters, assets.airports);
    auto& prestige = object.Add<PrestigeController>(config, assets.data, assets.bank);
    object.Add<GeneralAttributesPersister>(core.persister, assets.data.prestigeState, prestige);
    AddBuildingSites(object, prestige, airport.scenery);

    PrestigeController::Events& events = prestige.events();
    PrestigeConnector& connector = assets.progression.prestigeConnector;
    // Each change of the coins reaches the prestige, which answers through the events below: its
    // progress, and whether an upgrade can be had.
    core.bank.onCoinsAmountChanged.Bind(prestige, &PrestigeController::OnCurrencyAmountChanged);
    events.onNextPrestigeProgress.Bind(connector, &PrestigeConnector::OnNextPrestigeProgress);
    events.onPrestigeLevelChanged.Bind(connector, &PrestigeConnector::OnPrestigeLevelChanged);
    // Two events feed one method, told apart by the bound flag.
    events.onPrestigeUpgradeAvailable.Bind(connector, &PrestigeConnector::Dispatch, true);
    events.onPrestigeUpgradeUnavailable.Bind(connector, &PrestigeConnector::Dispatch, false);

    // The old airport lasts until the next frame, and one more of its payments would dwarf the new starting coins.
    const auto startOver = [&core] {
        Engine::SetTimeScale(0);
        core.StartOver();
    };
    // An upgrade and a switch both replace the airport, so they share one handler.
    events.onPrestigeUpgraded.Bind(prestige, startOver);
    events.onAirportSwitched.Bind(prestige, startOver);
    return prestige;
}

// The factory comes first, since the controller takes it, and the persister last, since it needs
// the controller.
QuestController& BuildQuests(SceneObject& object, const AirportCore& core, CurrencyCollector& rewards)
{
    GameAssets& assets = core.assets;
    auto& factory = object.Add<QuestFactory>(assets.progression.quests);
    auto& quests = object.Add<QuestController>(assets.progression.questConnector, factory);
    object.Add<QuestPersister>(core.persister, assets.data.questsState, quests);

    // A quest is paid when it is removed, so each removal must stand for one reward.
    quests.events().onQuestRemoved.Bind(rewards, &CurrencyCollector::CollectReward);
    // Updates can come in quick succession, so they ask for a lazy save.
    quests.events().onUpdate.Bind(core.persister, &GameStatePersister::SaveLazy);
    // A technology is one of them.
    for (AttributeBooster* booster : assets.boosters.All<AttributeBooster>())
        booster->onUpgrade.Bind(quests, &QuestController::OnBoosterUpgrade);
    return quests;
}

} // namespace

ProgressionParts BuildProgression(const AirportCore& core, const AirportParts& airport)
{
    SceneObject& root = core.scene.AddObject("Progression");
    // Made before the quests, which bind their rewards to it. The offers and the lost bag later
    // pay through this same collector.
    auto& rewards = root.Add<CurrencyCollector>(core.assets.bank, CurrencyCollector::Payment::Promised);
    const ProgressionParts parts{.technologies = BuildResearch(root.AddChild("Research"), core),
                                 .prestige = BuildPrestige(root.AddChild("Prestige"), core, airport),
                                 .quests = BuildQuests(root.AddChild("Quests"), core, rewards),
                                 .rewards = rewards};

    WireQuestIntake(parts.quests, core, airport);
    // Bound after the handler that starts over. The old scene lasts until the next frame, so the
    // quests are still there to count the level.
    parts.prestige.events().onPrestigeUpgraded.Bind(parts.quests, &QuestController::OnLevelUpEvent);

    // An absence is simulated only once its multipliers and its counters have been restored.
    core.initialization.Add(parts.technologies);
    core.initialization.Add(parts.prestige);
    core.initialization.Add(parts.quests);
    // The simulator works with this airport's quests, so they are set anew for each airport built.
    core.simulator.SetQuests(parts.quests);
    core.simulator.SetIncomeMultiplierTechnology(core.assets.progression.offlineIncomeTechnology);
    return parts;
}

} // namespace Nimbo::Content
