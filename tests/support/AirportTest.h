// A fixture that plays a real airport through its controllers, with money no object.
#pragma once

#include "tests/support/GameTest.h"
#include "tools/player/AirportSession.h"

namespace Nimbo::Content {

class AirportTest : public SessionTest<AirportSession>
{};

} // namespace Nimbo::Content
