// The translations against each other, and against the terms that the code, the tuning and the windows use.
#include "content/interface/Interface.h"
#include "platform/base/Resources.h"
#include "platform/services/Localization.h"
#include "platform/widgets/LocalizedText.h"
#include "tests/support/AirportTest.h"
#include "ui/framework/PanelOpener.h"

#include <fstream>
#include <regex>
#include <set>

namespace Nimbo::Content {
namespace {

namespace fs = std::filesystem;
using Terms = Localization::Terms;

// Each call reads through a temporary Localization of its own, so the tests that use it need no
// running game.
Terms TermsOf(std::string_view language)
{
    return Localization().ReadTerms(language);
}

std::multiset<std::string> MatchesIn(const std::string& text, const std::regex& pattern)
{
    // Takes capture group 1 of each match, so a pattern must have at least one group. A multiset
    // ignores order but keeps counts: "{0} of {1}" equals "{1} of {0}", while a text that drops
    // one of two "{0}" differs.
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), std::sregex_token_iterator()};
}

TEST(TranslationsTest, EveryLanguageHasTheSameTermsWithTheSameParametersAndMarkup)
{
    // The lookahead exempts the plain br tag, so a translation may break its lines elsewhere than
    // the default language does.
    const std::regex parameterOrTag(R"((\{[^}]*\}|<(?!br>)[^>]*>))");
    const Terms original = TermsOf(Localization::kDefaultLanguage);
    const std::vector<std::string> languages = Localization().AvailableLanguages();
    // Without a minimum, an empty list of languages would let the loop pass with nothing checked.
    ASSERT_GE(languages.size(), 3u);
    for (const std::string& language : languages)
    {
        SCOPED_TRACE(language);
        const Terms terms = TermsOf(language);
        for (const auto& [term, text] : terms)
        {
            ASSERT_TRUE(original.contains(term)) << term << " is not in the default language";
            EXPECT_NE(text, "") << term;
            EXPECT_EQ(MatchesIn(text, parameterOrTag), MatchesIn(original.at(term), parameterOrTag)) << term;
        }
        // Another kind of English holds only what differs.
        for (const auto& [term, text] : original)
            EXPECT_TRUE(language.starts_with("en") || terms.contains(term)) << term << " is missing";
    }
}

TEST(TranslationsTest, AmericanEnglishShowsNoBritishWords)
{
    // The word boundaries let "still" and "until" pass although they contain "till", and [^r] lets
    // "rising" pass while "organised" is caught.
    const std::regex british(R"((harbour|colour|favour|centre|for ever|\btills?\b|tonne|[^r]is(ed|ing)\b|elling\b|)"
                             R"(railway|timetable|travelator|queue|nippy|takings|aeroplane|afresh))",
                             std::regex::icase);
    Terms shown = TermsOf("en-US");
    // A merge adds only the keys that are absent, so the American text wins where both have a
    // term, and the default text fills the rest.
    shown.merge(TermsOf(Localization::kDefaultLanguage));
    for (const auto& [term, text] : shown)
        EXPECT_FALSE(std::regex_search(text, british)) << term << ": " << text;
}

TEST(TranslationsTest, EveryTermThatTheCodeOrTheTuningNamesExists)
{
    const Terms terms = TermsOf(Localization::kDefaultLanguage);
    // Matches a quoted, capitalised word with one or more dotted parts, such as "Shop.Title" or
    // "Shop.{0}", but not "Shop" alone. The raw string needs its own delimiter because the pattern
    // itself contains a bracket followed by a quote.
    const std::regex looksLikeATerm(R"re("([A-Z][A-Za-z]+(?:\.(?:\w+|\{0\}))+)")re");
    const fs::path root = fs::canonical(AssetPath("translations")).parent_path().parent_path();
    int found = 0;
    for (const char* folder : {"game", "ui", "content", "assets/config", "assets/airports"})
    {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder))
        {
            std::ifstream file(entry.path());
            for (std::string line; entry.is_regular_file() && std::getline(file, line);)
            {
                const std::string code = line.substr(0, line.find("//"));
                if (code.find('"') == std::string::npos || code.find("SetName(") != std::string::npos)
                    continue;
                for (const std::string& term : MatchesIn(code, looksLikeATerm))
                {
                    // Some are only the stem of several terms.
                    const std::string stem = term.ends_with("{0}") ? term.substr(0, term.size() - 3) : term + ".";
                    // Terms are sorted, so if any begins with the stem, the first one not below
                    // the stem does. The stem ends in a dot: "Shop.Name" looks for "Shop.Name.",
                    // which "Shop.Names" does not satisfy.
                    const auto next = terms.lower_bound(stem);
                    EXPECT_TRUE(terms.contains(term) || (next != terms.end() && next->first.starts_with(stem)))
                        << term << " in " << entry.path();
                    ++found;
                }
            }
        }
    }
    // A wrong folder or pattern would find nothing and so fail nothing; this minimum shows that
    // the scan really read terms.
    EXPECT_GT(found, 200);
}

// For the terms that are put together as the game runs. Hidden labels count too.
TEST_F(AirportTest, EveryLabelOfEveryWindowHasATranslation)
{
    // By bus and by train.
    for (const int airportIndex : {0, 1})
    {
        // Emptied for each round, so that the second airport does not start from files that the
        // first one left.
        fs::remove_all(folder.path());
        fs::create_directory(folder.path());
        StartAt(airportIndex);
        const Interface& interface = GetParts<Interface>();
        // The openers make their windows on request, so each must be asked for its instance before
        // the labels are gathered.
        for (UI::PanelInstantiator* window : interface.openers.GetAllInChildren<UI::PanelInstantiator>())
            window->GetInstance();

        const auto labels = interface.openers.parent()->GetAllInChildren<LocalizedText>(Search::IncludeInactive);
        EXPECT_GT(labels.size(), 200u);
        for (const LocalizedText* label : labels)
            EXPECT_TRUE(label->term().empty() || Runtime::Service<Localization>().HasTerm(label->term()))
                << label->term();
        Quit();
    }
}

} // namespace
} // namespace Nimbo::Content
