// Terms with parameters on a localised text, filled in again at every change of language.
#pragma once

#include "platform/base/Format.h"

namespace Nimbo {
class LocalizedText;
}

namespace Nimbo::UI {

// The parameters stay with the text through changes of language: SetTerm(title, "Tower.Level", {level}).
void SetLocalizationParameters(LocalizedText& text, FormatArguments parameters);
void SetTerm(LocalizedText& text, std::string term, FormatArguments parameters = {});

} // namespace Nimbo::UI
