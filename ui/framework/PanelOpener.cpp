/*
 * Opens a window on request and relays its events. A connector passes the request to the opener
 * that provided itself, the opener gets the window from its instantiator, and the window is shown
 * directly or through the main canvas, depending on its priority. The instantiator repeats every
 * show and dismissal, while the opener subscribes anew at each opening and drops each subscription
 * once it has fired.
 */
#include "ui/framework/PanelOpener.h"

#include "platform/widgets/Canvas.h"
#include "ui/framework/MainCanvas.h"

namespace Nimbo::UI {

SceneObject* PanelInstantiator::defaultParent() const
{
    const Canvas* canvas = MainCanvas::canvas();
    return canvas != nullptr ? &canvas->object() : nullptr;
}

void PanelInstantiator::OnInstanceCreated(Panel& panel)
{
    panel.onShow().Add(*this, [this](Panel& shown) { onShow().Raise(shown); });
    panel.onDismiss().Add(*this, [this](Panel& dismissed) { onDismiss().Raise(dismissed); });
}

void PanelConnector::OpenPanelWithContext(const PanelContext& context) const
{
    if (PanelOpener* opener = Invoke())
        opener->OpenPanelWithContext(context);
}

void PanelConnector::ActivateHints() const
{
    if (const PanelOpener* opener = Invoke())
        opener->ActivateHints();
}

void PanelOpener::OpenPanelWithContext(const PanelContext& context)
{
    Panel* panel = _instantiator.GetInstance();
    if (panel == nullptr)
        return;

    // However often it is opened meanwhile, the next show and dismissal are relayed once.
    panel->onShow().Remove(*this, &PanelOpener::RelayShow);
    panel->onShow().Add(*this, &PanelOpener::RelayShow);
    panel->onDismiss().Remove(*this, &PanelOpener::RelayDismiss);
    panel->onDismiss().Add(*this, &PanelOpener::RelayDismiss);

    // A window that is not showing yet stays inactive until its turn comes; one already on the
    // screen is left as it is.
    if (!panel->isShown())
        panel->object().SetActive(false);
    if (panel->priority() == Panel::kImmediate)
        panel->Show(context);
    else
        MainCanvas::ShowPanel(*panel, context);
}

Panel* PanelOpener::GetCreatedInstance() const
{
    // The check comes first because GetInstance makes the window when there is none.
    return _instantiator.isInstantiated() ? _instantiator.GetInstance() : nullptr;
}

void PanelOpener::ActivateHints() const
{
    if (Panel* panel = GetCreatedInstance())
        panel->RequestHints();
}

void PanelOpener::OnConnect(PanelConnector& connector)
{
    connector.Provide({*this, &PanelOpener::ConnectorDelegate});
}

void PanelOpener::OnDisconnect(PanelConnector& connector)
{
    // Must name the same object and method as OnConnect, or the connector would not recognise what
    // to forget.
    connector.Forget({*this, &PanelOpener::ConnectorDelegate});
}

void PanelOpener::RelayShow(Panel& panel)
{
    // Unsubscribes before raising, so a handler that opens the window again keeps the new
    // subscription.
    panel.onShow().Remove(*this, &PanelOpener::RelayShow);
    _events.onShow.Raise(panel);
}

void PanelOpener::RelayDismiss(Panel& panel)
{
    panel.onDismiss().Remove(*this, &PanelOpener::RelayDismiss);
    _events.onDismiss.Raise(panel);
}

} // namespace Nimbo::UI
