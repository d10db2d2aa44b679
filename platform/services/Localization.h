// The player-facing texts: terms and their translations in a language that can change while the game runs.
#pragma once

#include "platform/base/Event.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbo {

// Reached as `Runtime::Service<Localization>()`.
//
// A language is a folder of JSON files, each an object from term to text. The folder of the language "en-GB" is
// `en_GB`. A term that a language lacks is taken from the default language, so `en_US` holds only what differs.
class Localization
{
public:
    static constexpr std::string_view kDefaultLanguage = "en-GB";

    // Reads `assets/translations`.
    Localization();
    explicit Localization(std::filesystem::path folder);

    Event<> onLanguageChanged;

    const std::string& languageCode() const { return _languageCode; }
    // Takes "en-US" or "en_US". A language without a folder logs a warning and changes nothing.
    void SetLanguageCode(std::string_view code);
    std::vector<std::string> AvailableLanguages() const;

    bool HasTerm(std::string_view term) const;
    // The translation with its `{0}` placeholders still in it.
    std::optional<std::string> Find(std::string_view term) const;

    using Terms = std::map<std::string, std::string, std::less<>>;
    // What the language itself translates. Throws when a file is malformed.
    Terms ReadTerms(std::string_view code) const;

private:
    std::filesystem::path _folder;
    std::string _languageCode{kDefaultLanguage};
    Terms _defaultTerms;
    Terms _terms;
};

} // namespace Nimbo
