// Something that a movement or a transfer starts or ends at: a facility, a place or a subject.
#pragma once

#include "engine/Prelude.h"
#include "platform/base/Handle.h"

namespace NimboEngine {

// The engine only passes endpoints along. The game asks what they are: `if (auto* stand = to.As<AircraftStand>())`.
class Endpoint : public virtual Trackable
{
public:
    template <class T>
    T* As()
    {
        return dynamic_cast<T*>(this);
    }

    template <class T>
    const T* As() const
    {
        return dynamic_cast<const T*>(this);
    }
};

} // namespace NimboEngine
