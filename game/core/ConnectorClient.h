// Components that are connected to a connector from when they wake until they are destroyed.
#pragma once

#include "game/core/Connector.h"
#include "game/core/ControllerBase.h"

namespace Nimbo {

// The connector may be missing or already destroyed, and then neither hook runs.
template <class T>
class ConnectorClient : public MonoInvoker
{
public:
    // One that connects to nothing.
    ConnectorClient() = default;
    explicit ConnectorClient(T& connector) : _module(&connector) {}

    // Does not check the handle, so it must not be called on a client that connects to nothing.
    T& connector() const { return *_module; }

protected:
    virtual void OnConnect(T& connector) = 0;
    virtual void OnDisconnect(T& connector) = 0;

    void OnWake() override
    {
        if (_module)
            OnConnect(*_module);
    }

    void OnDestroy() override
    {
        if (_module)
            OnDisconnect(*_module);
    }

private:
    Handle<T> _module;
};

// Keeps a plain reference, so the connector must outlive the controller. It connects in OnCreated,
// which runs after the Resolve members are filled, so OnConnect may use them.
template <class T>
class ControllerConnectorClient : public ControllerBase
{
public:
    explicit ControllerConnectorClient(T& connector) : _module(connector) {}

    T& connector() const { return _module; }

protected:
    virtual void OnConnect(T& connector) = 0;
    virtual void OnDisconnect(T& connector) = 0;

    void OnCreated() override { OnConnect(_module); }
    void OnDestroy() override { OnDisconnect(_module); }

private:
    T& _module;
};

} // namespace Nimbo
