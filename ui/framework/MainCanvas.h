// The canvas of the windows. It shows them one at a time, by priority, over a dim overlay.
#pragma once

#include "ui/framework/Panel.h"

#include <string_view>
#include <vector>

namespace Nimbo {
class Canvas;
class RectTransform;
} // namespace Nimbo

namespace Nimbo::UI {

class MainCanvas final : public Component
{
public:
    static constexpr std::string_view kTag = "MainCanvas";
    static constexpr std::string_view kWorldCanvasName = "WorldCanvas";
    // From this width over height on, the interface is scaled to the screen's height instead of its width.
    static constexpr float kMatchHeightAspect = 0.625f;

    struct Parts
    {
        Handle<SceneObject> dim;
        Handle<Canvas> worldCanvas;
        // Where on the screen the carousel puts what it looks at.
        Handle<RectTransform> focusFrame;
    };

    explicit MainCanvas(const Parts& parts = {}) : _parts(parts) {}

    // Shows it now, or when its turn comes. A higher priority dismisses the window on the screen.
    static void ShowPanel(Panel& panel, const PanelContext& context);
    // For a task that must outlive whatever asked for it.
    static TaskHandle StartUICoroutine(Task task);

    // Each may be null.
    static Canvas* canvas();
    static Canvas* worldCanvas();
    static RectTransform* focusFrame();
    static Panel* currentPanel();

    int executionRank() const override { return -200; }

private:
    struct QueuedPanel
    {
        Handle<Panel> panel;
        PanelContext context;
        // It leaves the queue when it has been dismissed this often.
        int hitCount = 1;
    };

    void OnWake() override;
    void OnUpdate() override { AttachCamera(); }
    void AttachCamera();

    void ShowPanelQueued(Panel& panel, const PanelContext& context);
    void PutInQueue(Panel& panel, const PanelContext& context);
    void RemoveFromQueue(Panel& panel);
    void SortQueue();
    std::vector<QueuedPanel>::iterator FindEntry(const Panel& panel);
    void OnPanelShow(Panel& panel);
    void OnPanelDismiss(Panel& panel);
    void SetDim(bool on);

    static Handle<MainCanvas> _instance;

    Parts _parts;
    Handle<Canvas> _mainCanvas;
    Handle<Panel> _current;
    std::vector<QueuedPanel> _panelQueue;
};

} // namespace Nimbo::UI
