// Controls that answer the pointer by tinting a graphic: buttons, toggles and sliders.
#pragma once

#include "platform/widgets/Graphic.h"
#include "platform/widgets/PointerEvents.h"

namespace Nimbo {

// Tints of the target graphic, which multiply its own colours.
struct SelectableColors
{
    Color normal;
    Color highlighted{0.96f, 0.96f, 0.96f};
    Color pressed{0.86f, 0.86f, 0.86f};
    // A toggle that is on.
    Color selected;
    Color disabled;
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
    // 0 turns a disabled graphic grey; 1 leaves it to the tint.
    float disabledSaturation = 0;
};

// By itself it only shows its state: a star that is lit while it is interactable.
class Selectable : public Widget,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler
{
public:
    // The target also becomes what the pointer hits. Without one, some graphic below must be a raycast target.
    explicit Selectable(Graphic* targetGraphic = nullptr, const SelectableColors& colors = {});

    Graphic* targetGraphic() const { return _target.get(); }
    const SelectableColors& colors() const { return _colors; }
    void SetColors(const SelectableColors& colors) { _colors = colors; }

    // Its own flag.
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Its own flag and those of the canvas groups above it.
    bool IsInteractable() const;

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

protected:
    void OnDisable() override;

    bool Accepts(const PointerEventData& event) const { return event.button == MouseButton::Left && IsInteractable(); }
    virtual bool isSelected() const { return false; }

private:
    void OnLateUpdate() override;

    Handle<Graphic> _target;
    SelectableColors _colors;
    // What the target shows now; nothing until the first frame, which does not fade.
    std::optional<std::pair<Color, float>> _shown;
    bool _interactable = true;
    bool _pressed = false;
    bool _hovered = false;
};

class Button final : public Selectable, public IPointerClickHandler
{
public:
    using Selectable::Selectable;

    Event<> onClick;

    void OnPointerClick(PointerEventData& event) override;
};

class Toggle final : public Selectable, public IPointerClickHandler
{
public:
    // The mark is active while the toggle is on.
    explicit Toggle(Graphic* targetGraphic = nullptr, SceneObject* mark = nullptr, const SelectableColors& colors = {});

    Event<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    // Raises the event when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(PointerEventData& event) override;

protected:
    bool isSelected() const override { return _isOn; }

private:
    Handle<SceneObject> _mark;
    bool _isOn = false;
};

// Stretches a fill from the left of its parent by a value from 0 to 1. Make it non-interactable for a plain bar.
class Slider final : public Selectable, public IDragHandler
{
public:
    explicit Slider(RectTransform& fill, Graphic* targetGraphic = nullptr);

    Event<float> onValueChanged;

    float value() const { return _value; }
    void SetValue(float value);

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

private:
    void ShowValue();

    RectTransform& _fill;
    float _value = 0;
};

} // namespace Nimbo
