// Shared assets through which objects of different scenes meet.
#pragma once

#include "game/core/Events.h"
#include "platform/scene/Asset.h"

namespace Nimbo {

class Connector : public Asset
{
public:
    using Asset::Asset;

    virtual bool enabled() const { return _enabled; }

    // A change runs the enable or the disable hook.
    virtual void SetEnabled(bool value)
    {
        if (value == enabled())
            return;
        _enabled = value;
        if (value)
            OnEnable();
        else
            OnDisable();
    }

private:
    bool _enabled = true;
};

// A connector that is itself a service. It starts afresh when it is loaded and whenever it is switched back on.
class Module : public Connector
{
public:
    using Connector::Connector;

    void OnEnable() override
    {
        OnReset();
        OnInitialize();
    }

    virtual void OnReset() = 0;
    virtual void OnInitialize() = 0;
};

// Holds the one function that a scene provides. With none, or once its owner is gone, the answer is a default value.
template <class Result, class... Args>
class ProviderConnector : public Connector
{
public:
    using Provider = Callback<Result(Args...)>;
    using Connector::Connector;

    void Provide(Provider provider) { _delegate = std::move(provider); }

    // Leaves a different provider in place.
    void Forget(const Provider& provider)
    {
        if (_delegate == provider)
            _delegate = nullptr;
    }

    Result Invoke(Args... args) const { return _delegate(std::move(args)...); }

private:
    Provider _delegate;
};

template <class T>
using FuncConector = ProviderConnector<T>;

template <class Arg, class Result>
using FuncConnector = ProviderConnector<Result, Arg>;

// Relays an event from one scene to listeners in others.
template <class T>
class DispatchConnector : public Connector
{
public:
    using Connector::Connector;

    void Dispatch(T value) { onDispatch.Raise(std::move(value)); }

    Event<T> onDispatch;
};

using BoolDispatch = DispatchConnector<bool>;

} // namespace Nimbo
