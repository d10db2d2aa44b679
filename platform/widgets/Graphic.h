// Something that an interface element shows. An object has at most one.
#pragma once

#include "platform/widgets/RectTransform.h"

namespace Nimbo {

class Painter;

// Disabling the component hides the graphic and leaves the object's children alone.
class Graphic : public Widget
{
public:
    // Multiplies everything that it draws.
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }

    // What a Selectable does to it, on top of its own colour.
    void SetTint(Color tint, float saturation)
    {
        _tint = tint;
        _saturation = saturation;
    }
    Color tintedColor() const { return _color * _tint; }
    float saturation() const { return _saturation; }

    // Whether it stops pointers. Boxes do unless told otherwise; pictures and labels do not.
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    // Lets a small element be hit from this far outside its rectangle.
    float raycastMargin() const { return _raycastMargin; }
    void SetRaycastMargin(float margin) { _raycastMargin = margin; }

    virtual void Paint(Painter& painter, const Rect& rect) = 0;

protected:
    void OnWake() override { rectTransform(); }

private:
    Color _color;
    Color _tint;
    float _saturation = 1;
    float _raycastMargin = 0;
    bool _raycastTarget = false;
};

} // namespace Nimbo
