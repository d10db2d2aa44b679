// A subject is something that arrives, is served at a place and leaves: an aircraft, a bus, a train.
#pragma once

#include "engine/core/Endpoint.h"
#include "engine/core/PropertyCarrier.h"

namespace NimboEngine {

// Held by shared_ptr: its source, its place and the screens that show it let go at different times.
class Subject : public PropertyCarrier, public Endpoint
{
public:
    using PropertyCarrier::PropertyCarrier;
};

} // namespace NimboEngine
