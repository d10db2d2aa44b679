// What the local ad service and the local store show in place of a real ad and a real payment sheet.
#pragma once

namespace Nimbo::Content {

struct AirportCore;

// They lie on a canvas of their own, over every window, and take all input while they are shown.
void AddTestDialogs(const AirportCore& core);

} // namespace Nimbo::Content
