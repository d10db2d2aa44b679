// Small pictures of models for the interface. They are painted without the renderer, which a game need not have.
#pragma once

#include "platform/widgets/Sprite.h"

#include <string_view>

namespace Nimbo::Content {

// The design climbing to the right, with a dark outline on a clear ground. It is painted once.
const Sprite& AircraftPortrait(std::string_view designId);

} // namespace Nimbo::Content
