// Windows are made on first use by an opener in the scene, and opened from anywhere through its connector.
#pragma once

#include "game/core/ConnectorClient.h"
#include "game/core/PrefabInstantiator.h"
#include "ui/framework/Panel.h"

namespace Nimbo::UI {

class PanelOpener;

// Without a parent of its own it puts the window under the main canvas. Repeats the window's events as its own.
class PanelInstantiator final : public PrefabInstantiator<Panel>
{
public:
    using PrefabInstantiator::PrefabInstantiator;

    PanelEvent& onShow() { return _events.onShow; }
    PanelEvent& onDismiss() { return _events.onDismiss; }

private:
    SceneObject* defaultParent() const override;
    void OnInstanceCreated(Panel& panel) override;

    Panel::Events _events;
};

// Requests are dropped while no opener is connected. The operations are those of the opener.
class PanelConnector : public FuncConector<PanelOpener*>
{
public:
    using ProviderConnector::ProviderConnector;

    void OpenPanel() const { OpenPanelWithContext({}); }
    void OpenPanelWithContext(const PanelContext& context) const;
    void OpenPanelWithContextOf(const Panel& panel) const { OpenPanelWithContext(panel.context()); }
    void ActivateHints() const;
};

class PanelOpener final : public ConnectorClient<PanelConnector>
{
public:
    explicit PanelOpener(PanelInstantiator& instantiator) : _instantiator(instantiator) {}
    PanelOpener(PanelInstantiator& instantiator, PanelConnector& connector)
        : ConnectorClient(connector), _instantiator(instantiator)
    {}

    // The next show and the next dismissal after each opening.
    Panel::Events& events() { return _events; }

    // The three have different names so that each can be bound to an event. Any object or text converts to a context.
    void OpenPanel() { OpenPanelWithContext({}); }
    void OpenPanelWithContext(const PanelContext& context);
    void OpenPanelWithContextOf(const Panel& panel) { OpenPanelWithContext(panel.context()); }

    // Never makes the window.
    Panel* GetCreatedInstance() const;
    void ActivateHints() const;
    PanelOpener* ConnectorDelegate() { return this; }

private:
    void OnConnect(PanelConnector& connector) override;
    void OnDisconnect(PanelConnector& connector) override;
    void RelayShow(Panel& panel);
    void RelayDismiss(Panel& panel);

    PanelInstantiator& _instantiator;
    Panel::Events _events;
};

} // namespace Nimbo::UI
