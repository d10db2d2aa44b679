// Small ways of telling the player something: a passing note, a message window, a fade-in and a badge on a button.
#pragma once

#include "game/core/ConnectorClient.h"
#include "platform/animation/Tween.h"
#include "ui/framework/Panel.h"

namespace Nimbo {
class LocalizedText;
}

namespace Nimbo::UI {

// Shows over whatever else is open, and goes away by itself.
class NotificationPanel : public Panel
{
public:
    explicit NotificationPanel(Settings settings = {}, int showingTime = 3)
        : Panel(std::move(settings)), _showingTime(showingTime)
    {}

protected:
    void OnWake() override;
    void OnAfterShow() override;

private:
    int _showingTime;
};

// Its context is the term of the message.
class PopupWindow : public Panel
{
public:
    explicit PopupWindow(LocalizedText& localize, Settings settings = {})
        : Panel(std::move(settings)), _localize(localize)
    {}

protected:
    void ApplyContext(const PanelContext& context) override;

private:
    LocalizedText& _localize;
};

// Fades the canvas group of its object.
class CanvasGroupAppear final : public Component
{
public:
    struct Settings
    {
        bool appearOnEnable = true;
        float delay = 0;
        float time = 2;
    };

    CanvasGroupAppear() = default;
    explicit CanvasGroupAppear(const Settings& settings) : _settings(settings) {}

    void FadeIn() { FadeTo(1, 0); }
    void FadeOut() { FadeTo(0, 0); }

private:
    void OnEnable() override;
    void FadeTo(float alpha, float delay);

    Settings _settings;
    Tween _fade;
};

// The base of the buttons that carry a badge, which a connector or a subclass switches.
class NotificationButton : public ConnectorClient<BoolDispatch>
{
public:
    // Both are optional.
    struct Badge
    {
        Handle<SceneObject> icon;
        Handle<Animation> animation;
    };

    explicit NotificationButton(const Badge& badge = {}) : _badge(badge) {}
    NotificationButton(BoolDispatch& connector, const Badge& badge) : ConnectorClient(connector), _badge(badge) {}

    BoolEvent onNotifyChanged;

    bool notified() const { return _notify; }
    void Notify(bool on);

protected:
    void OnConnect(BoolDispatch& connector) override;
    void OnDisconnect(BoolDispatch& connector) override;
    void OnDisable() override;

private:
    Badge _badge;
    bool _notify = false;
};

} // namespace Nimbo::UI
