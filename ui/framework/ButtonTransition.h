// How a button answers: it gives way when pressed, bounces back, pulses for attention and changes colour when locked.
#pragma once

#include "platform/widgets/Selectable.h"
#include "ui/framework/Interpolators.h"

#include <optional>

namespace Nimbo {
class ShineEffect;
}

namespace Nimbo::UI {

using ColorBlock = SelectableColors;

// It scales its own object. With a button, it passes pointer events on to its ancestors.
class ButtonTransition final : public Component,
                               public IPointerDownHandler,
                               public IPointerUpHandler,
                               public IPointerExitHandler,
                               public IPointerClickHandler
{
public:
    enum class Animation
    {
        BounceDown,
        BounceUp
    };

    struct Settings
    {
        Animation animation = Animation::BounceDown;
        float animationScale = 1;
        // The one on its own object when empty.
        Handle<Button> button;
        Handle<ShineEffect> shine;
        std::optional<ColorBlock> buttonLockedColorSet;
        std::optional<ColorBlock> buttonUnlockedColorSet;
    };

    ButtonTransition() = default;
    explicit ButtonTransition(const Settings& settings) : _settings(settings) {}

    Button* button() const;
    bool canAnimate() const { return button() == nullptr || button()->interactable(); }

    // Needs both colour sets.
    void SetLocked(bool locked);
    void SetShineEnabled(bool enabled);
    void SetPulseEnabled(bool enabled);
    void OnPointerOnObject(bool on);

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;

    // Set on waking when there is a button.
    bool bubblePointerEvents = false;

private:
    void OnWake() override { bubblePointerEvents = button() != nullptr; }
    void OnEnable() override;
    void OnDisable() override { CancelTransition(false); }

    void ScaleTo(float scale, float duration, void (ButtonTransition::*next)() = nullptr);
    void CancelTransition(bool anotherKicksIn);
    void CancelPress();
    void TryRestartPulse();
    void Pulse();
    void SettleAfterPulse();
    SceneObject* bubbleTarget() const { return bubblePointerEvents ? object().parent() : nullptr; }

    Settings _settings;
    std::optional<TransformInterpolator> _currentTransition;
    bool _pointerOnObject = false;
    bool _pulsating = false;
};

} // namespace Nimbo::UI
