/*
 * Sends events to a file in a temporary folder and checks that its size stays bounded and that a
 * failing file brings one warning, not one per event.
 */
#include "platform/services/LocalAnalytics.h"

#include "platform/services/Files.h"
#include "tests/support/RuntimeTest.h"
#include "tests/support/TemporaryFolder.h"

namespace Nimbo {
namespace {

using LocalAnalyticsTest = RuntimeTest;

TEST_F(LocalAnalyticsTest, TheFilesStayBoundedAndKeepTheNewestEvents)
{
    const TemporaryFolder folder;
    LocalAnalytics analytics(folder / "events", 500);
    analytics.SetPrivacy({.submitEvents = true});
    for (int i = 0; i < 100; ++i)
        analytics.AddDesignEvent("STEP:" + std::to_string(i));

    // If every line ends like the last, the endings alone take 1090 bytes, more than both files
    // may hold, so the oldest events have to go.
    EXPECT_LE(file_size(folder / "events"), 500U);
    EXPECT_LE(file_size(folder / "events.old"), 500U);
    EXPECT_THAT(Files::Read(folder / "events").value(), testing::EndsWith("\"STEP:99\"}\n"));
}

TEST_F(LocalAnalyticsTest, AFileThatCannotBeWrittenIsReportedOnce)
{
    const TemporaryFolder folder;
    // The folder in between does not exist, so the file cannot be created.
    LocalAnalytics analytics(folder / "missing" / "events");
    analytics.SetPrivacy({.submitEvents = true});
    analytics.AddDesignEvent("A");
    analytics.AddDesignEvent("B");
    EXPECT_EQ(log.Take(LogLevel::Warning).size(), 1U);
}

} // namespace
} // namespace Nimbo
