/*
 * Measures the children, settles the difference between their length and the room, then walks a
 * pen along the line to place them. A surplus goes to flexible children and a shortage comes off
 * fitted labels, unless the element resizes itself instead. The slots are rebuilt in each run and
 * carry the sizes from measuring to placing.
 */
#include "platform/widgets/LayoutGroup.h"

#include "platform/widgets/Label.h"

namespace Nimbo {

bool LayoutGroup::Arrange(const Rect& rect)
{
    const int cross = 1 - _axis;
    const Vec2 room = _settings.padding.Shrink(rect).size();
    MeasureChildren(room[cross]);

    float length = _slots.empty() ? 0 : _settings.spacing * static_cast<float>(_slots.size() - 1);
    float flexible = 0;
    float text = 0;
    for (const Slot& slot : _slots)
    {
        length += slot.size[_axis];
        flexible += slot.rules.flexible;
        text += slot.rules.fitText ? slot.size[_axis] : 0;
    }

    constexpr float kSlack = 0.01f;
    float spare = room[_axis] - length;
    const bool resized = _settings.fitContent && std::abs(spare) > kSlack;
    if (resized)
    {
        Vec2 sizeDelta = rectTransform().sizeDelta();
        // With room for 100 and children 130 long, spare is -30 and the element grows by 30.
        // Zeroing spare places the children as if they already fitted.
        sizeDelta[_axis] -= std::exchange(spare, 0.0f);
        rectTransform().SetSizeDelta(sizeDelta);
    }
    const float shared = flexible > 0 ? std::max(spare, 0.0f) : 0;
    const float squeezed = std::clamp(-spare, 0.0f, text);

    // From the top left corner, with y downwards.
    const Vec2 corner(_settings.padding.left, _settings.padding.top);
    Vec2 pen = corner;
    pen[_axis] += (spare - shared + squeezed) * Fraction(_settings.along);
    for (Slot& slot : _slots)
    {
        // Labels of 240 and 120 in a room of 300 are 60 too long, so each loses a sixth and they
        // end at 200 and 100.
        if (slot.rules.fitText && squeezed > 0)
            slot.size[_axis] *= 1 - squeezed / text;
        if (shared > 0)
            slot.size[_axis] += shared * slot.rules.flexible / flexible;
        pen[cross] =
            corner[cross] + (room[cross] - slot.size[cross]) * Fraction(_settings.across.value_or(Align::Start));

        const Anchoring place = Anchoring::At(Anchor::kTopLeft, {pen.x, -pen.y}, slot.size);
        slot.child->SetAnchoring(place.WithPivot(slot.child->pivot()), rect);
        pen[_axis] += slot.size[_axis] + _settings.spacing;
    }
    return resized;
}

void LayoutGroup::MeasureChildren(float breadth)
{
    _slots.clear();
    for (const SceneObject& member : object().children())
    {
        auto* child = member.activeSelf() ? member.Get<RectTransform>() : nullptr;
        if (child == nullptr)
            continue;
        const RectTransform::Neighbours& neighbours = child->neighbours();
        Slot slot{child, child->sizeDelta()};
        if (neighbours.element != nullptr)
            slot.rules = neighbours.element->settings();
        if (slot.rules.ignored)
            continue;

        // Must come before the label is measured: in a column this is the width at which its text
        // wraps.
        if (!_settings.across)
            slot.size[1 - _axis] = breadth;
        // Its share is then its whole length, unless a fitted label sets a length to start from.
        if (slot.rules.flexible > 0)
            slot.size[_axis] = 0;
        if (const auto* label = slot.rules.fitText ? dynamic_cast<const Label*>(neighbours.graphic) : nullptr)
            slot.size[_axis] = _axis == 0 ? label->PreferredSize().x : label->PreferredSize(slot.size.x).y;
        _slots.push_back(slot);
    }
}

} // namespace Nimbo
