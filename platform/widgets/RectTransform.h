// The rectangle of an interface element, tied to its parent's by anchors. Y is up.
#pragma once

#include "platform/scene/SceneObject.h"

#include <limits>

namespace Nimbo {

class CanvasGroup;
class Graphic;
class LayoutElement;
class LayoutGroup;
class RectMask;

namespace Anchor {
inline const Vec2 kTopLeft(0, 1);
inline const Vec2 kTop(0.5f, 1);
inline const Vec2 kTopRight(1, 1);
inline const Vec2 kLeft(0, 0.5f);
inline const Vec2 kCenter(0.5f, 0.5f);
inline const Vec2 kRight(1, 0.5f);
inline const Vec2 kBottomLeft(0, 0);
inline const Vec2 kBottom(0.5f, 0);
inline const Vec2 kBottomRight(1, 0);
} // namespace Anchor

struct Insets
{
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Axes(float sides, float ends) { return {sides, ends, sides, ends}; }

    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

// Where an element lies in its parent. The named forms keep the pivot in the middle, so that it scales about its
// centre.
struct Anchoring
{
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    // Of the pivot, from the corresponding point between the anchors.
    Vec2 position{};
    // Added to the distance between the anchors.
    Vec2 sizeDelta{};
    // Keeps a stretched element to a column in a wide window.
    float maxWidth = std::numeric_limits<float>::max();

    // Over the whole parent, less the insets.
    static Anchoring Fill(Insets insets = {}) { return Between({0, 0}, {1, 1}, insets); }
    // Over a share of the parent, less the insets.
    static Anchoring Between(Vec2 anchorMin, Vec2 anchorMax, Insets insets = {});
    // The element's own `anchor` point lies `offset` from the parent's: At(Anchor::kTopRight, {-20, -20}, {96, 96}).
    static Anchoring At(Vec2 anchor, Vec2 offset, Vec2 size);
    // Centred. Also for the children of a LayoutGroup, which only need a size.
    static Anchoring Sized(float width, float height) { return {.sizeDelta = {width, height}}; }
    // A strip along one edge. The inset of the opposite edge is not used.
    static Anchoring Top(float height, Insets insets = {});
    static Anchoring Bottom(float height, Insets insets = {});
    static Anchoring Left(float width, Insets insets = {});
    static Anchoring Right(float width, Insets insets = {});

    // The same rectangle with another pivot.
    Anchoring WithPivot(Vec2 newPivot) const;
    Anchoring WithMaxWidth(float width) const;
};

// The pivot is the object's local position, so moving the transform moves the element, and it then follows its anchors
// from there.
class RectTransform final : public Component
{
public:
    // The other interface components of the object, found once instead of in every frame.
    struct Neighbours
    {
        Graphic* graphic = nullptr;
        CanvasGroup* group = nullptr;
        RectMask* mask = nullptr;
        LayoutGroup* layout = nullptr;
        LayoutElement* element = nullptr;
    };

    // Raised when the canvas lays out, at the end of the frame.
    Event<> onDimensionsChanged;

    Anchoring anchoring() const;
    void SetAnchoring(const Anchoring& anchoring) { SetAnchoring(anchoring, parentRect()); }

    Vec2 anchorMin() const { return _anchoring.anchorMin; }
    Vec2 anchorMax() const { return _anchoring.anchorMax; }
    Vec2 pivot() const { return _anchoring.pivot; }
    Vec2 sizeDelta() const { return _anchoring.sizeDelta; }
    Vec2 anchoredPosition() const { return Vec2(transform().localPosition()) - _anchorPoint; }
    // Each of these leaves the others as they are.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetSizeDelta(Vec2 sizeDelta) { _anchoring.sizeDelta = sizeDelta; }
    void SetAnchoredPosition(Vec2 position);

    // The lower left and upper right corners, from their anchors.
    Vec2 offsetMin() const { return anchoredPosition() - sizeDelta() * pivot(); }
    Vec2 offsetMax() const { return offsetMin() + sizeDelta(); }
    void SetOffsets(Vec2 min, Vec2 max);

    // Around the pivot. Always up to date with the anchors of its ancestors.
    Rect rect() const { return RectIn(parentRect()); }
    Vec2 size() const { return rect().size(); }
    // The box around it in screen pixels; empty outside a canvas.
    Rect ScreenRect() const;

    // For the canvas, which works from the top down.
    Rect RectIn(const Rect& parent) const;
    void SetAnchoring(const Anchoring& anchoring, const Rect& parent);
    Rect FollowParent(const Rect& parent);
    const Neighbours& neighbours();

private:
    Rect parentRect() const;
    Vec2 AnchorPointIn(const Rect& parent) const;
    void MoveAnchorPoint(Vec2 anchorPoint, Vec2 anchoredPosition);

    // Its position is not used: the transform holds that.
    Anchoring _anchoring;
    Vec2 _anchorPoint{};
    Vec2 _reportedSize{};
    Neighbours _neighbours;
    std::uint32_t _neighboursVersion = 0;
};

// A component of an interface element.
class Widget : public Component
{
public:
    RectTransform& rectTransform() const { return object().GetOrAdd<RectTransform>(); }
};

} // namespace Nimbo
