// The base of every window: it is shown with a context, fills itself from it, and plays its clips.
#pragma once

#include "game/core/DependencyResolver.h"
#include "game/core/MonoInvoker.h"
#include "platform/animation/AnimationClip.h"

#include <limits>
#include <optional>

namespace Nimbo {
class Animation;
class Graphic;
} // namespace Nimbo

namespace Nimbo::UI {

// What a window is about: nothing, an object (a controller, a scene object, an asset) or a text.
class PanelContext
{
public:
    PanelContext() = default;
    PanelContext(std::nullptr_t) {}
    PanelContext(Trackable& object) : _object(&object) {}
    PanelContext(Trackable* object) : _object(object) {}
    PanelContext(std::string text) : _text(std::move(text)) {}
    PanelContext(const char* text) : _text(text) {}

    // Null when it is something else, or gone. T may be an interface.
    template <class T>
    T* As() const
    {
        return dynamic_cast<T*>(_object.get());
    }
    const std::optional<std::string>& text() const { return _text; }

    explicit operator bool() const { return _object || _text; }
    bool operator==(const PanelContext&) const = default;

private:
    Handle<Trackable> _object;
    std::optional<std::string> _text;
};

// Any of the clips may be missing. They play only on a panel whose object has an Animation.
struct PanelAnimationSet
{
    AnimationClipPtr showPanelClip;
    AnimationClipPtr idleClip;
    AnimationClipPtr dismissPanelClip;

    void AddToAnimation(Animation& animation) const;
    // Each answers the clip's length, which is 0 for a missing one.
    static float AnimateClip(Animation& animation, const AnimationClipPtr& clip);
    float AnimatePanelShow(Animation& animation) const { return AnimateClip(animation, showPanelClip); }
    float AnimatePanelIdle(Animation& animation) const { return AnimateClip(animation, idleClip); }
    float AnimatePanelDismiss(Animation& animation) const { return AnimateClip(animation, dismissPanelClip); }
};

class Panel;
using PanelEvent = Event<Panel&>;

class Panel : public MonoInvoker, public Dependent
{
public:
    // The priority of a window that is shown at once, outside the queue.
    static constexpr int kImmediate = std::numeric_limits<int>::max();

    struct Settings
    {
        // Calls UpdateSelf while it is shown: every so many seconds, or with 0 in every frame.
        bool autoUpdate = false;
        float updateInterval = 0;
        int priority = 0;
        bool dimBackground = true;
        PanelAnimationSet animationSet;
    };

    struct Events
    {
        PanelEvent onShow;
        PanelEvent onDismiss;
        Event<> onHintsEnable;
    };

    Panel() : Panel(Settings()) {}
    explicit Panel(Settings settings);

    Events& events() { return _events; }
    PanelEvent& onShow() { return _events.onShow; }
    PanelEvent& onDismiss() { return _events.onDismiss; }

    bool isShown() const { return _shown; }
    const PanelContext& context() const { return _context; }
    int priority() const { return _settings.priority; }
    void SetPriority(int priority) { _settings.priority = priority; }
    bool dimBackground() const { return _settings.dimBackground; }
    // Negative when this one goes first.
    virtual int CompareTo(const Panel& other) const;
    // The window's opaque card. While the window is shown and its show clip is over, what lies wholly behind the card
    // is not drawn.
    void SetCover(Graphic& cover);

    // A panel that is shown already only applies the context.
    void Show(PanelContext context);
    // It takes no input while its dismiss clip plays.
    void Dismiss();
    void DismissImmediately();
    virtual void Refresh() { ApplyContext(PanelContext(_context)); }
    void RequestHints();

protected:
    // Overrides of these two call the base first.
    void OnWake() override;
    void OnDisable() override {}

    virtual void OnResolveDependencies() { DependencyResolver::ResolveDependencies(*this); }
    // On every show, and so possibly twice for one opening.
    virtual void ApplyContext(const PanelContext& /*context*/) {}
    virtual void OnContextChanged(const PanelContext& /*oldContext*/, const PanelContext& /*newContext*/) {}
    // Before it is activated; a panel that has never been active has not woken yet.
    virtual void OnBeforeShow() {}
    virtual void OnAfterShow() {}
    virtual void OnHintsRequested() {}
    virtual void OnDismiss() {}
    virtual void UpdateSelf() {}

private:
    void Enable();
    void Close(bool animated);
    void Disable();
    void AnimateIdle();
    void SetAtRest(bool atRest);
    Task SelfUpdate();

    Settings _settings;
    Events _events;
    PanelContext _context;
    Handle<Animation> _animation;
    Handle<Graphic> _cover;
    TaskHandle _selfUpdate;
    bool _shown = false;
};

} // namespace Nimbo::UI
