// A fixture that plays the real game. An error, an exception or a missing translation that the test does not take from
// the log fails it.
#pragma once

#include "tests/support/LogCapture.h"
#include "tools/player/GameSession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Nimbo::Content {

template <class Session>
class SessionTest : public testing::Test, public Trackable, public Session
{
protected:
    // Ends the game here, while the members of a derived fixture that it may refer to still exist.
    void TearDown() override
    {
        this->Quit();
        EXPECT_THAT(log.Take(LogLevel::Warning), Each(Not(testing::StartsWith("No localization for term"))));
        log.ExpectNoFailures();
    }

    LogCapture log;
};

class GameTest : public SessionTest<GameSession>
{};

} // namespace Nimbo::Content
