/*
 * Hooks a formatter onto a text's localise event, so that the parameters are applied to each
 * translation passing through it.
 */
#include "ui/framework/TextTerms.h"

#include "platform/widgets/LocalizedText.h"

namespace Nimbo::UI {
namespace {

void FillInParameters(LocalizedText& text, FormatArguments parameters)
{
    // Clearing first keeps formatters from piling up over repeated calls, but it drops every
    // handler on the event.
    text.onLocalize.RemoveAll();
    text.onLocalize.Add([parameters = std::move(parameters)](std::string& translation) {
        translation = FormatTextWith(translation, parameters);
    });
}

} // namespace

void SetLocalizationParameters(LocalizedText& text, FormatArguments parameters)
{
    FillInParameters(text, std::move(parameters));
    if (text.isActiveAndEnabled())
        text.Localize();
}

void SetTerm(LocalizedText& text, std::string term, FormatArguments parameters)
{
    // Goes before the term, so that a localisation set off by the change already finds the new
    // parameters.
    FillInParameters(text, std::move(parameters));
    text.SetTerm(std::move(term));
}

} // namespace Nimbo::UI
