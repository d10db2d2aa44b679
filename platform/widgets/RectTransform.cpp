/*
 * Resolves an element's rectangle from its parent's: a share of the parent's size plus a fixed
 * size, laid around a pivot. The transform's local position holds the live pivot, and _anchorPoint
 * remembers the point it is measured from, so their difference is the anchored position. When the
 * parent changes, FollowParent moves the anchor point, carries that difference along and then
 * reports a changed size.
 */
#include "platform/widgets/RectTransform.h"

#include "platform/widgets/Canvas.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/LayoutGroup.h"

namespace Nimbo {

Anchoring Anchoring::Between(Vec2 anchorMin, Vec2 anchorMax, Insets insets)
{
    // Shrinking a zero rectangle turns insets into offsets from the anchors. Left 10 and right 30
    // give position -10 and sizeDelta -40, so in a parent 100 wide the element runs from 10 to 70.
    const Rect offsets = insets.Shrink({});
    return {.anchorMin = anchorMin, .anchorMax = anchorMax, .position = offsets.center(), .sizeDelta = offsets.size()};
}

Anchoring Anchoring::At(Vec2 anchor, Vec2 offset, Vec2 size)
{
    return Anchoring{anchor, anchor, anchor, offset, size}.WithPivot(Anchor::kCenter);
}

Anchoring Anchoring::Top(float height, Insets insets)
{
    // With top 10 and height 50 this is -60: the strip lies between 60 and 10 below the parent's
    // top edge, whatever the parent's height.
    insets.bottom = -insets.top - height;
    return Between({0, 1}, {1, 1}, insets);
}

Anchoring Anchoring::Bottom(float height, Insets insets)
{
    insets.top = -insets.bottom - height;
    return Between({0, 0}, {1, 0}, insets);
}

Anchoring Anchoring::Left(float width, Insets insets)
{
    insets.right = -insets.left - width;
    return Between({0, 0}, {0, 1}, insets);
}

Anchoring Anchoring::Right(float width, Insets insets)
{
    insets.left = -insets.right - width;
    return Between({1, 0}, {1, 1}, insets);
}

Anchoring Anchoring::WithPivot(Vec2 newPivot) const
{
    Anchoring result = *this;
    // The parent's share of the size needs no term here, since the reference point between the
    // anchors shifts by it when the pivot changes.
    result.position += (newPivot - pivot) * sizeDelta;
    result.pivot = newPivot;
    return result;
}

Anchoring Anchoring::WithMaxWidth(float width) const
{
    Anchoring result = *this;
    result.maxWidth = width;
    return result;
}

Anchoring RectTransform::anchoring() const
{
    Anchoring result = _anchoring;
    result.position = anchoredPosition();
    return result;
}

void RectTransform::SetAnchoring(const Anchoring& anchoring, const Rect& parent)
{
    _anchoring = anchoring;
    MoveAnchorPoint(AnchorPointIn(parent), anchoring.position);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    _anchoring.anchorMin = min;
    _anchoring.anchorMax = max;
    // anchoring() still measures from the old anchor point, so the anchored position is kept and
    // the element moves to its new anchors.
    SetAnchoring(anchoring());
}

void RectTransform::SetAnchoredPosition(Vec2 position)
{
    MoveAnchorPoint(_anchorPoint, position);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max)
{
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + sizeDelta() * pivot());
}

Rect RectTransform::ScreenRect() const
{
    const std::optional<ScreenPlacement> placement = Canvas::PlacementOf(object());
    return placement ? placement->ToScreen(rect()) : Rect{};
}

Rect RectTransform::RectIn(const Rect& parent) const
{
    // Insets larger than the parent would otherwise give a negative size.
    Vec2 size = glm::max(parent.size() * (anchorMax() - anchorMin()) + sizeDelta(), 0.0f);
    size.x = std::min(size.x, _anchoring.maxWidth);
    return {-size * pivot(), size * (1.0f - pivot())};
}

Rect RectTransform::FollowParent(const Rect& parent)
{
    // The anchored position is read before the anchor point is replaced, so a move made directly
    // on the transform is kept too.
    if (const Vec2 anchorPoint = AnchorPointIn(parent); anchorPoint != _anchorPoint)
        MoveAnchorPoint(anchorPoint, anchoredPosition());
    const Rect resolved = RectIn(parent);
    if (std::exchange(_reportedSize, resolved.size()) == resolved.size())
        return resolved;
    onDimensionsChanged.Raise();
    // A handler may have changed the anchors or the size. Such a new size is reported by the next
    // call.
    return RectIn(parent);
}

const RectTransform::Neighbours& RectTransform::neighbours()
{
    const SceneObject& self = object();
    if (std::exchange(_neighboursVersion, self.structureVersion()) != self.structureVersion())
    {
        _neighbours = {self.Get<Graphic>(), self.Get<CanvasGroup>(), self.Get<RectMask>(), self.Get<LayoutGroup>(),
                       self.Get<LayoutElement>()};
    }
    return _neighbours;
}

Rect RectTransform::parentRect() const
{
    const SceneObject* parent = object().parent();
    const RectTransform* above = parent != nullptr ? parent->GetInParents<RectTransform>() : nullptr;
    return above != nullptr ? above->rect() : Rect{};
}

Vec2 RectTransform::AnchorPointIn(const Rect& parent) const
{
    return parent.min + parent.size() * glm::mix(anchorMin(), anchorMax(), pivot());
}

void RectTransform::MoveAnchorPoint(Vec2 anchorPoint, Vec2 anchoredPosition)
{
    _anchorPoint = anchorPoint;
    const Vec3 position(anchorPoint + anchoredPosition, transform().localPosition().z);
    if (position != transform().localPosition())
        transform().SetLocalPosition(position);
}

} // namespace Nimbo
