/*
 * Reads the JSON configuration, makes the shared objects from it and gathers references to them in
 * one struct. The order follows what each one needs: the booster catalogue and the game data come
 * first, then the configs that take the catalogue, then the bank, which starts from the airports'
 * defaults. The save file, the time scale and the plain numbers are read last, while the struct is
 * being filled.
 */
#include "content/startup/GameAssets.h"

#include "content/monetisation/MonetisationAssets.h"
#include "game/config/AirportSet.h"
#include "game/config/GlobalConfig.h"
#include "game/core/GameSettings.h"
#include "game/core/Utils.h"
#include "game/core/save/SaveFile.h"
#include "game/economy/Bank.h"
#include "game/model/GameData.h"
#include "game/progression/BoosterCatalog.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Files.h"

namespace Nimbo::Content {
namespace {

constexpr std::size_t kSaveKeyLength = 48;

// Needs the DataFolder service, so that must have been provided before the assets are loaded.
SaveFile& MakeSaveFile(const Json& save)
{
    // The delay is let through here although LoadGameAssets reads it, from this same object.
    save.AllowOnly({"fileName", "obfuscate", "key", "lazyDelay"});
    // The size counts bytes, not letters: 47 plain letters and one that takes two bytes in UTF-8
    // make 49 and are refused.
    if (save["key"].AsString().size() != kSaveKeyLength)
        save["key"].Fail("a text of 48 bytes");
    return Runtime::current().MakeAsset<SaveFile>(Runtime::Service<DataFolder>().path / save["fileName"].AsString(),
                                                  save["obfuscate"].AsBool(), Obfuscator(save["key"].AsString()));
}

ScalableAttribute ReadTimeScale(const Json& json, const BoosterCatalog& boosters)
{
    ScalableAttribute timeScale(json, boosters);
    // The test for an empty list has to come first, as front() has nothing to return then. Casting
    // a pointer yields null for another kind of booster, where casting a reference would throw.
    if (timeScale.boosters().empty() || dynamic_cast<TimedBooster*>(timeScale.boosters().front()) == nullptr)
        json.Fail("an attribute whose first booster is the timed speed-up");
    return timeScale;
}

} // namespace

GameAssets LoadGameAssets()
{
    Runtime& runtime = Runtime::current();
    const Json game = Json::LoadAsset("config/game.json");
    game.AllowOnly({"save", "consentHost", "timeScale", "minLoadingTime", "triggerFps"});
    // Now rather than at the first tap on a link, so that a wrong file stops the start.
    runtime.Provide<Links>(std::make_shared<Links>());

    auto& data = runtime.MakeAsset<GameData>();
    auto& boosters = Runtime::Service<BoosterCatalog>();
    const ProgressionAssets progression = LoadProgressionAssets(boosters, data);
    auto& global = runtime.MakeAsset<GlobalConfig>("Global", Json::LoadAsset("config/global.json"), boosters);
    auto& airports = runtime.MakeAsset<AirportSet>("Airports", Json::LoadAsset("config/airports.json"), boosters);
    auto& settings = runtime.MakeAsset<GameSettings>(game["consentHost"].AsString());
    auto& bank = runtime.MakeAsset<Bank>(airports.currentBankDefaults());
    const MonetisationAssets& monetisation = LoadMonetisationAssets(boosters, global, settings, data);

    // Members in braces are evaluated in the order written, so the save file is made before the
    // time scale is checked.
    return {
        .boosters = boosters,
        .progression = progression,
        .global = global,
        .airports = airports,
        .settings = settings,
        .data = data,
        .saveFile = MakeSaveFile(game["save"]),
        .bank = bank,
        .ads = monetisation.ads,
        .purchases = monetisation.purchases,
        .timeScale = ReadTimeScale(game["timeScale"], boosters),
        .lazySaveDelay = game["save"]["lazyDelay"].AsFloat(1, 60),
        .minLoadingTime = game["minLoadingTime"].AsFloat(0),
        .triggerFps = game["triggerFps"].AsFloat(1, 60),
    };
}

} // namespace Nimbo::Content
