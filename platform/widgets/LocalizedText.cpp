/*
 * Looks the term up when the component is enabled, when the term is set and when the language
 * changes, then hands the text to the listeners and after them to the label.
 */
#include "platform/widgets/LocalizedText.h"

#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Localization.h"
#include "platform/widgets/Label.h"

namespace Nimbo {

void LocalizedText::SetTerm(std::string term)
{
    _term = std::move(term);
    Localize();
}

void LocalizedText::Localize()
{
    if (_term.empty())
        return;
    const std::optional<std::string> translation = Runtime::Service<Localization>().Find(_term);
    if (!translation)
        Log::Warning("No localization for term: {}", _term);
    std::string text = translation.value_or(_term);
    // Listeners edit a copy, so the term survives for the next lookup.
    onLocalize.Raise(text);
    _label.SetText(text);
}

void LocalizedText::OnEnable()
{
    Runtime::Service<Localization>().onLanguageChanged.Add(*this, &LocalizedText::Localize);
    // The language may have changed while the component was not listening.
    Localize();
}

void LocalizedText::OnDisable()
{
    Runtime::Service<Localization>().onLanguageChanged.Remove(*this, &LocalizedText::Localize);
}

} // namespace Nimbo
