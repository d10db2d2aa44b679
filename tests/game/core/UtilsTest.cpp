/*
 * Checks the Utils helpers and the LoopingArray ring. The helpers find their surroundings through
 * Runtime services, so a test writes to a service such as Device or Screen, calls the helper, and
 * reads the outcome from the return value, the log or the last opened URL.
 */
#include "game/core/Utils.h"

#include "game/core/LoopingArray.h"
#include "platform/render/Screen.h"
#include "platform/services/Device.h"
#include "platform/services/Localization.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/UrlOpener.h"
#include "tests/support/RuntimeTest.h"

namespace Nimbo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using UtilsTest = RuntimeTest;

TEST_F(UtilsTest, SpansReadAsHoursMinutesAndSeconds)
{
    // Hours do not roll over into days and the sign of a negative span is dropped. The brief form
    // leaves out leading zero units only, so 1h keeps its "0m 0s".
    const struct
    {
        TimeSpan span;
        std::string_view full;
        std::string_view brief;
    } cases[] = {{59s, "0h 0m 59s", "59s"},
                 {61s, "0h 1m 1s", "1m 1s"},
                 {1h, "1h 0m 0s", "1h 0m 0s"},
                 {25h + 9s, "25h 0m 9s", "25h 0m 9s"},
                 {-9s, "0h 0m 9s", "9s"}};
    for (const auto& [span, full, brief] : cases)
    {
        EXPECT_EQ(Utils::Format(span), full);
        EXPECT_EQ(Utils::FormatShort(span), brief);
    }
}

TEST_F(UtilsTest, AnUnknownTermIsShownAsItIsAndLogged)
{
    EXPECT_EQ(Utils::Translate("No.Such.Term", 3), "No.Such.Term");
    EXPECT_THAT(log.Take(LogLevel::Warning), ElementsAre("No localization for term: No.Such.Term"));
}

TEST_F(UtilsTest, NothingInTheDeviceNameCanChangeTheSupportMail)
{
    // Left unescaped, the & would end the body and start a bcc field; escaped, it arrives as %26
    // and the two UTF-8 bytes of the accented letter as %C3%B3.
    Runtime::Service<Device>().model = "Ph\u00F3ne+ &bcc=x";
    Utils::SendEmail();
    const std::string& url = Runtime::Service<UrlOpener>().lastOpened();
    EXPECT_THAT(url, StartsWith("mailto:" + Runtime::Service<Links>().supportEmail +
                                "?subject=%5BSupport%5D%20NIMBO&body=Hi%20Quillory%20Team%2C%0A"));
    EXPECT_THAT(url, HasSubstr("%0ADevice%3A%20Ph%C3%B3ne%2B%20%26bcc%3Dx%0AVersion%3A%20"));
}

TEST_F(UtilsTest, AReviewIsAskedForInThisPlatformsStoreOnly)
{
    Runtime::Service<Links>().rateOnAndroid = "https://android.example";
    Runtime::Service<Links>().rateOnIos = "https://ios.example";
    // Desktop is tried before any link has been opened, so an empty URL shows that neither store
    // was asked for.
    const std::pair<OperatingSystem, std::string> cases[] = {{OperatingSystem::Desktop, ""},
                                                             {OperatingSystem::Ios, "https://ios.example"},
                                                             {OperatingSystem::Android, "https://android.example"}};
    for (const auto& [system, url] : cases)
    {
        Runtime::Service<Device>().system = system;
        Utils::AskForReview();
        EXPECT_EQ(Runtime::Service<UrlOpener>().lastOpened(), url);
    }
}

TEST_F(UtilsTest, AStoredFlagIsOnOnlyWhenItIsExactlyOne)
{
    EXPECT_TRUE(Utils::GetStateForKey("flag", true));
    Runtime::Service<SettingsStore>().SetInt("flag", 2);
    // The default applies only to a missing key: a stored 2 reads as off even though the default
    // is true.
    EXPECT_FALSE(Utils::GetStateForKey("flag", true));
    Utils::SetStateForKey("flag", true);
    EXPECT_TRUE(Utils::GetStateForKey("flag", false));
}

TEST_F(UtilsTest, TheTouchSlopFollowsTheScreensDensity)
{
    EXPECT_NEAR(Utils::GetTouchSlopTolerance(), 4.252, 0.001);
    Runtime::Service<Screen>().SetDisplay({.dpi = 420});
    // The density is read anew on each call: 24.8 / 420 is about 0.059 per dpi.
    EXPECT_NEAR(Utils::GetTouchSlopTolerance(), 24.8, 0.01);
}

TEST(LoopingArrayTest, TheNewestComesFirstAndOverwritesTheOldest)
{
    LoopingArray<int> ring(3);
    ring.Append(1);
    // Slots not yet written read as 0.
    EXPECT_THAT((std::array{ring[0], ring[1], ring[2]}), ElementsAre(1, 0, 0));
    for (const int value : {2, 3, 4})
        ring.Append(value);
    EXPECT_THAT((std::array{ring[0], ring[1], ring[2]}), ElementsAre(4, 3, 2));
}

} // namespace
} // namespace Nimbo
