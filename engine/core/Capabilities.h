// The small interfaces through which the game feeds live rates and conditions into the engine.
#pragma once

#include "engine/Prelude.h"

#include <memory>

namespace NimboEngine {

class IProgressAttribute
{
public:
    virtual ~IProgressAttribute() = default;

    // From 0 to 1.
    virtual float progress() const = 0;
};

class ISpeedAttribute
{
public:
    virtual ~ISpeedAttribute() = default;

    // Distance per second.
    virtual float speed() const = 0;
};

class IPowerAttribute
{
public:
    virtual ~IPowerAttribute() = default;

    // Resource units per second.
    virtual double power() const = 0;
};

class IDelayAttribute
{
public:
    virtual ~IDelayAttribute() = default;

    // Seconds.
    virtual float delay() const = 0;
};

class ICompletable
{
public:
    virtual ~ICompletable() = default;

    virtual bool IsCompleted() const = 0;
};

template <class T>
class IPlainFactory
{
public:
    virtual ~IPlainFactory() = default;

    // Null when the factory cannot make one.
    virtual std::shared_ptr<T> Create() = 0;
};

// A rate that empties any store within a tick.
class InfinitePowerAttribute final : public IPowerAttribute
{
public:
    static const InfinitePowerAttribute& instance()
    {
        static const InfinitePowerAttribute unlimited;
        return unlimited;
    }

    double power() const override { return 1e8; }
};

} // namespace NimboEngine
