/*
 * Gets past the welcome-back screen into play, and sits through an ad until its reward button has
 * been tapped.
 */
#include "tests/content/monetisation/MonetisationTest.h"

namespace Nimbo::Content {

bool MonetisationTest::ReturnToPlay()
{
    const auto skipWelcome = [] {
        // Checked on every poll, as the screen appears only once the simulation has ended.
        if (core().lifecycle.state() == LifecycleManager::State::WelcomeBack)
            core().lifecycle.OnWelcomeScreenDone();
        return isPlaying();
    };
    return RunUntil(skipWelcome, 30s);
}

void MonetisationTest::WatchAd(const std::string& window)
{
    Tap(window + "/WatchAd");
    RunFor(TimeSpan::FromSeconds(LocalAdService::kAdSeconds));
    Tap("TestAd/Ad.Collect");
}

} // namespace Nimbo::Content
