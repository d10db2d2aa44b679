/*
 * Taps the centre of a label and checks which address was opened last, the link's id choosing
 * between the two pages. Plain text has to be tapped first, as the opener keeps its last address.
 */
#include "game/core/LegalAgreementLinksHandler.h"

#include "game/core/Utils.h"
#include "platform/services/UrlOpener.h"
#include "platform/widgets/Widgets.h"
#include "tests/support/RuntimeTest.h"

namespace Nimbo {
namespace {

using LegalLinksTest = RuntimeTest;

TEST_F(LegalLinksTest, EachLinkOpensItsOwnPageAndPlainTextNone)
{
    Runtime::Service<Links>().privacyPolicy = "https://example.org/privacy";
    Runtime::Service<Links>().termsOfService = "https://example.org/terms";
    Label& label = AddLabel(AddObject().Add<Canvas>().object(), "", Anchoring::Sized(400, 100), {.size = 40});
    auto& handler = label.object().Add<LegalAgreementLinksHandler>();
    const auto tap = [&](std::string_view text) {
        label.SetText(text);
        // Gives the label a frame with the new text before its rectangle is used; the label is
        // large enough for the text to lie under its centre.
        Step();
        PointerEventData event{.pressPosition = label.rectTransform().ScreenRect().center()};
        handler.OnPointerClick(event);
        return Runtime::Service<UrlOpener>().lastOpened();
    };

    EXPECT_EQ(tap("Welcome"), "");
    EXPECT_EQ(tap(R"(<link="0">Privacy</link>)"), "https://example.org/privacy");
    EXPECT_EQ(tap(R"(<link="1">Terms</link>)"), "https://example.org/terms");
}

} // namespace
} // namespace Nimbo
