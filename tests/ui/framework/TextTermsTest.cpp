/*
 * Checks that a localized label keeps its latest parameters when the language changes. The test
 * writes a small dictionary for two languages, provides a localization service that reads it, and
 * then sets a term, replaces its parameter and switches the language, reading the label after the
 * last two steps.
 */
#include "ui/framework/TextTerms.h"

#include "game/core/Utils.h"
#include "platform/services/Localization.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LocalizedText.h"
#include "tests/support/RuntimeTest.h"
#include "tests/support/TemporaryFolder.h"

#include <fstream>

namespace Nimbo::UI {
namespace {

using TextTermsTest = RuntimeTest;

TEST_F(TextTermsTest, NewParametersReplaceTheOldAndOutlastAChangeOfLanguage)
{
    const TemporaryFolder folder;
    for (const auto& [language, text] : {std::pair{"en_GB", "Gate {0}"}, {"pl", "Bramka {0}"}})
    {
        std::filesystem::create_directory(folder / language);
        std::ofstream(folder / language / "terms.json") << R"({"Gate": ")" << text << R"("})";
    }
    // The dictionaries are on disk before the service is made; en_GB is in use without being
    // chosen.
    auto& localization = runtime.Provide<Localization>(std::make_shared<Localization>(folder.path()));
    EXPECT_EQ(Utils::Translate("Gate", 7), "Gate 7");

    auto& label = AddObject().Add<Label>();
    auto& text = label.object().Add<LocalizedText>(label);
    SetTerm(text, "Gate", {1});
    SetLocalizationParameters(text, {2});
    EXPECT_EQ(label.text(), "Gate 2");
    localization.SetLanguageCode("pl");
    // No frame runs after the switch, so the label has to be rewritten within SetLanguageCode.
    EXPECT_EQ(label.text(), "Bramka 2");
}

} // namespace
} // namespace Nimbo::UI
