// Moves a content element behind a clipping viewport: by dragging with inertia and springy ends, and by the wheel.
#pragma once

#include "platform/widgets/PointerEvents.h"
#include "platform/widgets/RectTransform.h"

namespace Nimbo {

// The content hangs from the viewport's top left, so its anchored position is (-scroll x, scroll y).
class ScrollView final : public Widget, public IDragHandler, public IScrollHandler
{
public:
    ScrollView(RectTransform& viewport, RectTransform& content) : _viewport(viewport), _content(content) {}

    // The content has moved, whatever moved it. Raised at most once a frame.
    Event<> onValueChanged;

    RectTransform& viewport() const { return _viewport; }
    RectTransform& content() const { return _content; }

    bool horizontal() const { return _moves.x; }
    void SetHorizontal(bool horizontal) { _moves.x = horizontal; }
    bool vertical() const { return _moves.y; }
    void SetVertical(bool vertical) { _moves.y = vertical; }

    // The anchored positions at which the content leaves no gap in the viewport.
    Rect ScrollRange() const;
    bool isDragging() const { return _dragPointer.has_value(); }
    void StopMovement();

    // The player has taken hold of it or turned the wheel.
    Event<> onPlayerScroll;

    void OnPotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;

protected:
    void OnDisable() override;

private:
    void OnLateUpdate() override;
    void Glide(float deltaTime);
    Vec2 ToViewport(Vec2 screenPosition) const;

    RectTransform& _viewport;
    RectTransform& _content;
    glm::bvec2 _moves{false, true};
    std::optional<int> _dragPointer;
    // From the pointer to the content's position, while dragging.
    Vec2 _grip{};
    Vec2 _velocity{};
    Vec2 _wheelToGo{};
    Vec2 _lastPosition{};
};

} // namespace Nimbo
