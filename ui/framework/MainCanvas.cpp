/*
 * Keeps requested windows in a queue sorted by priority. A request is shown at once if it is alone
 * there or outranks the current window; otherwise it waits until a dismissal, heard through the
 * panel's onDismiss event, brings it to the head. The static functions work through _instance,
 * which is set on waking, and each has a fallback for when there is none.
 */
#include "ui/framework/MainCanvas.h"

#include "game/core/Utils.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Canvas.h"

namespace Nimbo::UI {
namespace {

Canvas* CanvasOf(const SceneObject* object)
{
    return object != nullptr ? object->Get<Canvas>() : nullptr;
}

Canvas* FindTaggedCanvas()
{
    return CanvasOf(Runtime::current().scenes().FindObjectTagged(MainCanvas::kTag));
}

Canvas* FindWorldCanvas()
{
    return CanvasOf(Runtime::current().scenes().FindObjectNamed(MainCanvas::kWorldCanvasName));
}

} // namespace

Handle<MainCanvas> MainCanvas::_instance;

void MainCanvas::ShowPanel(Panel& panel, const PanelContext& context)
{
    // A window that is already on the screen only gets the new context. It does not pass through
    // the queue, so its hitCount stays the same and one dismissal still closes it.
    if (!_instance || (panel.isShown() && _instance->_current == &panel))
        panel.Show(context);
    else
        _instance->ShowPanelQueued(panel, context);
}

TaskHandle MainCanvas::StartUICoroutine(Task task)
{
    return _instance ? _instance->StartTask(std::move(task)) : TaskHandle();
}

Canvas* MainCanvas::canvas()
{
    return _instance && _instance->_mainCanvas ? _instance->_mainCanvas.get() : FindTaggedCanvas();
}

Canvas* MainCanvas::worldCanvas()
{
    return _instance && _instance->_parts.worldCanvas ? _instance->_parts.worldCanvas.get() : FindWorldCanvas();
}

RectTransform* MainCanvas::focusFrame()
{
    return _instance ? _instance->_parts.focusFrame.get() : nullptr;
}

Panel* MainCanvas::currentPanel()
{
    return _instance ? _instance->_current.get() : nullptr;
}

void MainCanvas::OnWake()
{
    _mainCanvas = object().tag() == kTag ? CanvasOf(&object()) : FindTaggedCanvas();
    if (_mainCanvas)
        _mainCanvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    else
        Log::Error("No Canvas tagged MainCanvas found");
    AttachCamera();
    if (!_parts.worldCanvas)
        _parts.worldCanvas = FindWorldCanvas();
    _instance = this;

    if (auto* scaler = object().Get<CanvasScaler>())
        scaler->MatchHeightFromAspect(kMatchHeightAspect);
    Log::Info("1cm is {0}px", Utils::CmToPx(1));
}

// Tried in every frame, because the scene's cameras wake later than this. Until then the canvas acts as an overlay.
void MainCanvas::AttachCamera()
{
    if (!_mainCanvas || _mainCanvas->worldCamera() != nullptr)
        return;
    if (const Camera* main = Camera::Main(); main != nullptr && !main->stack().empty())
        _mainCanvas->SetWorldCamera(main->stack().front().get());
}

void MainCanvas::ShowPanelQueued(Panel& panel, const PanelContext& context)
{
    PutInQueue(panel, context);
    SortQueue();
    // Only a strictly higher priority interrupts: 5 dismisses a current 0, but waits behind
    // another 5.
    if (_panelQueue.size() != 1 && !(_current && _current->priority() < panel.priority()))
        return;

    // Its dismissal already shows the head of the queue, which may dismiss itself at once.
    if (_current)
        _current->Dismiss();
    if (FindEntry(panel) == _panelQueue.end())
        return;
    // If the dismissal above has already opened this panel, Show only applies the context again.
    _current = &panel;
    panel.Show(context);
}

void MainCanvas::PutInQueue(Panel& panel, const PanelContext& context)
{
    if (const auto entry = FindEntry(panel); entry != _panelQueue.end())
    {
        entry->context = context;
        ++entry->hitCount;
        return;
    }
    _panelQueue.push_back({&panel, context});
    panel.onShow().Add(*this, &MainCanvas::OnPanelShow);
    panel.onDismiss().Add(*this, &MainCanvas::OnPanelDismiss);
}

void MainCanvas::RemoveFromQueue(Panel& panel)
{
    const auto entry = FindEntry(panel);
    // A panel asked for twice while it waits has a hitCount of 2. Its first dismissal leaves it in
    // the queue, so it is shown again when it comes to the head, and the second one removes it.
    if (entry == _panelQueue.end() || --entry->hitCount > 0)
        return;
    panel.onShow().Remove(*this, &MainCanvas::OnPanelShow);
    panel.onDismiss().Remove(*this, &MainCanvas::OnPanelDismiss);
    _panelQueue.erase(entry);
}

// Equal priorities keep the order in which they were asked for.
void MainCanvas::SortQueue()
{
    // Entries whose panel is gone must go first, because the comparison dereferences both handles.
    std::erase_if(_panelQueue, [](const QueuedPanel& entry) { return !entry.panel; });
    std::ranges::stable_sort(_panelQueue,
                             [](const auto& a, const auto& b) { return a.panel->CompareTo(*b.panel) < 0; });
}

std::vector<MainCanvas::QueuedPanel>::iterator MainCanvas::FindEntry(const Panel& panel)
{
    return std::ranges::find_if(_panelQueue, [&](const QueuedPanel& entry) { return entry.panel == &panel; });
}

void MainCanvas::OnPanelShow(Panel& panel)
{
    SetDim(panel.dimBackground());
}

void MainCanvas::OnPanelDismiss(Panel& panel)
{
    RemoveFromQueue(panel);
    SortQueue();
    if (_panelQueue.empty())
    {
        _current = nullptr;
        SetDim(false);
        return;
    }
    // _current is set before Show, so that code called from there finds the right window. Show
    // takes the context by value, so the queue may change meanwhile without harming it.
    _current = _panelQueue.front().panel;
    _current->Show(_panelQueue.front().context);
}

void MainCanvas::SetDim(bool on)
{
    if (_parts.dim)
        _parts.dim->SetActive(on);
}

} // namespace Nimbo::UI
