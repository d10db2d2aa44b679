// Rich text in a rectangle. RichText.h lists the markup.
#pragma once

#include "platform/widgets/Graphic.h"
#include "platform/widgets/TextLayout.h"

#include <limits>

namespace Nimbo {

// The text is parsed and laid out only when it is looked at after a change, so setting it is cheap.
class Label final : public Graphic
{
public:
    explicit Label(std::string text = {}, const TextFormat& format = {}) : _text(std::move(text)), _format(format) {}

    const std::string& text() const { return _text; }
    void SetText(std::string_view text);
    const TextFormat& format() const { return _format; }
    void SetFormat(const TextFormat& format);

    // Without the markup; a sprite or a line break is one character.
    int characterCount() const { return static_cast<int>(parsed().characters.size()); }
    // The hidden characters still take their room.
    void SetMaxVisibleCharacters(int count) { _maxVisibleCharacters = count; }

    // What the text needs at its full size when it is wrapped to this width.
    Vec2 PreferredSize(float width = std::numeric_limits<float>::max()) const;
    // As it lies in the element's rectangle now.
    const TextLayout& layout() const { return LayoutIn(rectTransform().size()); }
    // The id of the link under a screen position.
    std::optional<std::string> FindLink(Vec2 screenPosition) const;

    void Paint(Painter& painter, const Rect& rect) override;

private:
    enum class Layer
    {
        Shadow,
        Outline,
        Face
    };

    const RichText& parsed() const;
    const TextLayout& LayoutIn(Vec2 box) const;
    void PaintLayer(Painter& painter, const Rect& rect, Layer layer) const;

    std::string _text;
    TextFormat _format;
    int _maxVisibleCharacters = std::numeric_limits<int>::max();

    // Each result with what it was made for.
    mutable std::optional<RichText> _parsed;
    mutable std::optional<std::pair<Vec2, TextLayout>> _layout;
    mutable std::optional<std::pair<float, Vec2>> _preferred;
};

} // namespace Nimbo
