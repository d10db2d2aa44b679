/*
 * Loads boosters, technologies and quests once and has their changes tracked in the game data for
 * saving. The order matters: the technologies join the booster catalog as they load, so whatever
 * concerns plain boosters alone is done before, and whatever may name a technology comes after.
 */
#include "content/progression/ProgressionAssets.h"

#include "game/model/GameData.h"
#include "game/progression/BoosterCatalog.h"
#include "game/progression/Prestige.h"
#include "game/progression/QuestController.h"
#include "game/progression/QuestSet.h"
#include "game/progression/Technology.h"
#include "platform/scene/Runtime.h"

namespace Nimbo::Content {

ProgressionAssets LoadProgressionAssets(BoosterCatalog& boosters, GameData& data)
{
    Runtime& runtime = Runtime::current();

    // Before the technologies, which are attribute boosters too, join the catalog.
    boosters.Load(Json::LoadAsset("config/boosters.json"));
    for (AttributeBooster* booster : boosters.All<AttributeBooster>())
        data.boostersState.Track(*booster, booster->onUpgrade);
    for (TimedBooster* booster : boosters.All<TimedBooster>())
        data.timedBoostersState.Track(*booster, booster->onUpgrade);
    // Taken before the technologies load, so the list holds none of them. Boosters without a title
    // are dropped, as there would be no name to show.
    std::vector<Booster*> listed = boosters.All<Booster>();
    std::erase_if(listed, [](const Booster* booster) { return booster->titleLocalizationTerm().empty(); });

    const Json research = Json::LoadAsset("config/technologies.json");
    research.AllowOnly({"terminal", "airport", "combined", "decreaseTimers", "offlineIncome"});
    const TechnologyTree& tree =
        runtime.Provide<TechnologyTree>(std::make_shared<TechnologyTree>(TechnologyTree::Load(research, boosters)));
    // Each root leads to its chain, and each technology in it is tracked by its research state,
    // not by its upgrades.
    for (Technology* root : {&tree.airport, &tree.terminal, &tree.combined})
    {
        for (Technology* technology : root->chain())
            data.technologiesState.Track(*technology, technology->onResearchStateChanged);
    }

    return {
        .technologies = tree,
        .offlineIncomeTechnology = boosters.Read<Technology>(research["offlineIncome"]),
        .listedBoosters = runtime.MakeAsset<BoosterSet>("Boosters", std::move(listed)),
        .quests = runtime.MakeAsset<QuestSet>("Quests", Json::LoadAsset("config/quests.json"), boosters),
        .questConnector = runtime.MakeAsset<QuestConnector>("Quests"),
        .prestigeConnector = runtime.MakeAsset<PrestigeConnector>("Prestige"),
    };
}

} // namespace Nimbo::Content
