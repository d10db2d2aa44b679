// Lines up the active children of an element in a row or a column.
#pragma once

#include "platform/widgets/RectTransform.h"
#include "platform/widgets/TextLayout.h"

#include <optional>
#include <vector>

namespace Nimbo {

enum class Axis
{
    Horizontal,
    Vertical
};

// Changes how a LayoutGroup sizes this child, which otherwise keeps its size along the line.
class LayoutElement final : public Widget
{
public:
    struct Settings
    {
        // Above 0, it takes this share of the room that the others leave.
        float flexible = 0;
        // It is as long as its label needs. In a row that is too short, such labels shrink.
        bool fitText = false;
        // It keeps its own anchors.
        bool ignored = false;
    };

    explicit LayoutElement(const Settings& settings) : _settings(settings) {}

    const Settings& settings() const { return _settings; }

private:
    Settings _settings;
};

// It places its children in every frame: to slide one about, move a child of that child.
class LayoutGroup final : public Widget
{
public:
    struct Settings
    {
        float spacing = 0;
        Insets padding;
        // Where the children gather when they leave room.
        Align along = Align::Start;
        // Without this the children are stretched across the line; with it they keep their size.
        std::optional<Align> across;
        // The element grows and shrinks along the line, about its pivot, to hold its children.
        bool fitContent = false;
    };

    LayoutGroup(Axis axis, const Settings& settings) : _axis(static_cast<int>(axis)), _settings(settings) {}

    // For the canvas. Answers whether it changed its own size.
    bool Arrange(const Rect& rect);

private:
    struct Slot
    {
        RectTransform* child = nullptr;
        Vec2 size{};
        LayoutElement::Settings rules;
    };

    void MeasureChildren(float breadth);

    int _axis;
    Settings _settings;
    std::vector<Slot> _slots;
};

} // namespace Nimbo
