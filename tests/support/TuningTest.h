// A fixture for tests that write their own tuning, in the JSON of the game's configuration files.
#pragma once

#include "game/progression/BoosterCatalog.h"
#include "tests/support/RuntimeTest.h"

namespace Nimbo {

class TuningTest : public RuntimeTest
{
protected:
    static Json Parse(std::string_view text) { return Json::Parse(text, "tuning.json"); }

    template <class Config>
    Config& MakeConfig(std::string_view text)
    {
        return runtime.MakeAsset<Config>("Config", Parse(text), boosters);
    }

    BoosterCatalog boosters;
};

} // namespace Nimbo
