/*
 * Looks texts up in two tables: the chosen language's terms first, then those of the default
 * language. The default table is read once, at construction, while SetLanguageCode replaces the
 * other and then raises the event. Codes use a hyphen in memory and an underscore in folder names,
 * and are converted on the way in and out.
 */
#include "platform/services/Localization.h"

#include "platform/base/Json.h"
#include "platform/base/Log.h"

#include <algorithm>

namespace Nimbo {
namespace {

std::string Replaced(std::string_view text, char from, char to)
{
    std::string result(text);
    std::ranges::replace(result, from, to);
    return result;
}

// Sorted, and empty when there is no such folder.
std::vector<std::filesystem::path> EntriesOf(const std::filesystem::path& folder)
{
    std::error_code ignored;
    // With an error code, a folder that can't be opened gives an end iterator, hence an empty
    // list. The system's own order is unspecified, so the entries are sorted.
    std::vector<std::filesystem::path> entries(std::filesystem::directory_iterator(folder, ignored), {});
    std::ranges::sort(entries);
    return entries;
}

} // namespace

Localization::Localization() : Localization(AssetPath("translations")) {}

// ReadTerms uses `_folder`, which therefore has to be declared before `_defaultTerms`.
Localization::Localization(std::filesystem::path folder)
    : _folder(std::move(folder)), _defaultTerms(ReadTerms(kDefaultLanguage))
{}

void Localization::SetLanguageCode(std::string_view code)
{
    std::string wanted = Replaced(code, '_', '-');
    if (wanted == _languageCode)
        return;
    if (std::ranges::count(AvailableLanguages(), wanted) == 0)
    {
        Log::Warning("There are no translations for the language {}", code);
        return;
    }
    // Read before anything is changed: if a file is malformed, the exception leaves the old
    // language fully in force.
    _terms = ReadTerms(wanted);
    _languageCode = std::move(wanted);
    onLanguageChanged.Raise();
}

std::vector<std::string> Localization::AvailableLanguages() const
{
    std::vector<std::string> codes;
    for (const std::filesystem::path& entry : EntriesOf(_folder))
    {
        if (is_directory(entry))
            codes.push_back(Replaced(entry.filename().string(), '_', '-'));
    }
    return codes;
}

bool Localization::HasTerm(std::string_view term) const
{
    return _terms.contains(term) || _defaultTerms.contains(term);
}

std::optional<std::string> Localization::Find(std::string_view term) const
{
    // The order makes the fallback. A term whose translation is an empty text still counts as
    // found.
    for (const Terms* terms : {&_terms, &_defaultTerms})
    {
        if (const auto found = terms->find(term); found != terms->end())
            return found->second;
    }
    return std::nullopt;
}

Localization::Terms Localization::ReadTerms(std::string_view code) const
{
    Terms terms;
    for (const std::filesystem::path& file : EntriesOf(_folder / Replaced(code, '-', '_')))
    {
        if (file.extension() != ".json")
            continue;
        // When two files share a term, the one later in the sorted order wins.
        for (const auto& [term, text] : Json::Parse(ReadResource(file), file.string()).Members())
            terms[term] = text.AsString();
    }
    return terms;
}

} // namespace Nimbo
