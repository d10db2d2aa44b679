/*
 * Checks the way from a tap on a legal link to the address that is opened. The handler finds the
 * link under the press and opens the page set for it in Links; LegalPageURL picks the file for the
 * language in use, and FileURL turns a path into an escaped address. The tests cover each of these
 * stages directly.
 */
#include "ui/screens/LegalLinks.h"

#include "game/core/Utils.h"
#include "platform/services/Localization.h"
#include "platform/services/UrlOpener.h"
#include "platform/widgets/Widgets.h"
#include "tests/support/RuntimeTest.h"

namespace Nimbo::UI {
namespace {

using testing::EndsWith;
using testing::StartsWith;

class LegalLinksTest : public RuntimeTest
{
protected:
    LegalLinksTest()
    {
        Links& links = Runtime::Service<Links>();
        links.privacyPolicy = "legal/privacy.html";
        links.termsOfService = "legal/terms.html";
    }
};

TEST_F(LegalLinksTest, EachLinkOpensItsOwnShippedPageAndPlainTextNone)
{
    Label& label = AddLabel(AddObject().Add<Canvas>().object(), "", Anchoring::Sized(400, 100), {.size = 40});
    auto& handler = label.object().Add<LegalAgreementLinksHandler>();
    const auto tap = [&](std::string_view text) {
        label.SetText(text);
        // The frame lays out the new text, so that the press at the label's centre meets the link.
        Step();
        PointerEventData event{.pressPosition = label.rectTransform().ScreenRect().center()};
        handler.OnPointerClick(event);
        return Runtime::Service<UrlOpener>().lastOpened();
    };

    // Plain text has to come first, because lastOpened keeps the previous address once a link has
    // been opened.
    EXPECT_EQ(tap("Welcome"), "");
    EXPECT_THAT(tap(R"(<link="0">Privacy</link>)"), EndsWith("/assets/legal/en_GB/privacy.html"));
    EXPECT_THAT(tap(R"(<link="1">Terms</link>)"), EndsWith("/assets/legal/en_GB/terms.html"));
    EXPECT_THAT(Runtime::Service<UrlOpener>().lastOpened(), StartsWith("file:///"));
    EXPECT_THAT(log.Take(LogLevel::Info), testing::Contains("Link clicked: 1"));
}

TEST_F(LegalLinksTest, APageIsReadInTheLanguageInUseOrElseInTheDefaultOne)
{
    const struct
    {
        std::string_view language;
        std::string_view address;
        std::string_view opens;
    } cases[] = {
        {"en-GB", "legal/terms.html", "/assets/legal/en_GB/terms.html"},
        {"pl", "legal/privacy.html", "/assets/legal/pl/privacy.html"},
        {"pl", "legal/terms.html", "/assets/legal/pl/terms.html"},
        {"en-US", "legal/terms.html", "/assets/legal/en_GB/terms.html"},
        {"pl", "https://example.org/terms", "https://example.org/terms"},
    };
    for (const auto& [language, address, opens] : cases)
    {
        Runtime::Service<Localization>().SetLanguageCode(language);
        EXPECT_THAT(LegalPageURL(address), EndsWith(opens)) << language << " " << address;
    }

    EXPECT_EQ(LegalPageURL("legal/missing.html"), "");
    EXPECT_THAT(log.Take(LogLevel::Warning),
                testing::Contains("The page legal/missing.html does not ship with the game"));
}

TEST_F(LegalLinksTest, AFileAddressEscapesWhatAUrlCannotHold)
{
    EXPECT_EQ(FileURL("/opt/my games/zażółć #1?.html"),
              "file:///opt/my%20games/za%C5%BC%C3%B3%C5%82%C4%87%20%231%3F.html");
    EXPECT_EQ(FileURL("/srv/nimbo-2.0/assets/legal/en_GB/terms.html"),
              "file:///srv/nimbo-2.0/assets/legal/en_GB/terms.html");
}

} // namespace
} // namespace Nimbo::UI
