// Something that an interface element shows. An object has at most one.
#pragma once

#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScreenPlacement.h"

#include <optional>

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

    // While set, what is drawn before the graphic and lies wholly behind its opaque part is left out, the world
    // included. For a window at rest in front of everything else.
    bool occludes() const { return _occludes; }
    void SetOccludes(bool occludes) { _occludes = occludes; }
    // The part of the screen that Paint covers wholly and opaquely, in pixels; nothing where it knows of none.
    virtual std::optional<Rect> OpaqueRect(const Rect& /*rect*/, const ScreenPlacement& /*placement*/) const
    {
        return std::nullopt;
    }

protected:
    void OnWake() override { rectTransform(); }

private:
    Color _color;
    Color _tint;
    float _saturation = 1;
    float _raycastMargin = 0;
    bool _raycastTarget = false;
    bool _occludes = false;
};

} // namespace Nimbo
