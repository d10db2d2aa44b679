/*
 * Registers the named text styles with the TextStyles service, which must therefore exist before
 * the call; markup refers to them by these names.
 */
#include "content/windows/kit/Theme.h"

#include "platform/scene/Runtime.h"

namespace Nimbo::Content::Theme {

void DefineTextStyles()
{
    auto& styles = Runtime::Service<TextStyles>();
    styles.Define("paramValue", {.color = kGreen.dark, .typeface = Typeface::Bold, .scale = 0.85f});
    styles.Define("timeLeftOK", {.color = kGreen.dark});
    styles.Define("timeLeftDELAYED", {.color = kRed.base});
    styles.Define("link", {.color = kBlue.dark, .typeface = Typeface::Bold});
}

} // namespace Nimbo::Content::Theme
