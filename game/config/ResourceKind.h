// The kinds of resource that aircraft carry and vehicles move.
#pragma once

#include "engine/core/Resource.h"

namespace Nimbo::ResourceKind {

inline constexpr ResourceType Passenger{"Passenger"};
inline constexpr ResourceType Baggage{"Baggage"};
inline constexpr ResourceType Fuel{"Fuel"};

} // namespace Nimbo::ResourceKind
