// Packs every glyph and picture of the interface into one texture, so that none of them breaks a batch.
#pragma once

#include "platform/base/Math.h"
#include "platform/widgets/Fonts.h"

#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Nimbo {

// Knows nothing of GL: whoever owns the texture applies `TakeUploads`.
class Atlas
{
public:
    static constexpr int kSize = 2048;

    // An empty `texels` means that there is nothing to draw.
    struct Entry
    {
        // Where the lower left and the upper right corner are in the texture.
        Vec2 uvMin{};
        Vec2 uvMax{};
        Vec2 texels{};
        // Glyphs only, in ems.
        Vec2 origin{};
        Vec2 size{};
    };

    struct Upload
    {
        int x = 0;
        int y = 0;
        Bitmap bitmap;
    };

    const Entry& Glyph(Typeface typeface, char32_t code);
    // The picture at a resolution that suits `pixels` on the screen.
    const Entry& Picture(const Sprite& sprite, float pixels);
    // `Sprite::symbol`, remembered.
    char32_t SymbolOf(const Sprite& sprite);

    std::vector<Upload> TakeUploads() { return std::exchange(_uploads, {}); }

    // Something found no room. Clear the atlas and paint the frame again to be rid of what is no longer shown.
    bool isFull() const { return _full; }
    void Clear();
    // For when even one frame's pictures don't fit, as on a very large screen. False when they can get no smaller.
    bool LowerResolution();

private:
    struct Shelf
    {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    Entry Insert(const Bitmap& bitmap);
    Shelf* FindShelf(int width, int height);

    std::unordered_map<std::uint32_t, Entry> _glyphs;
    std::map<std::tuple<int, std::string, std::shared_ptr<const Bitmap>>, Entry, std::less<>> _pictures;
    std::unordered_map<std::string, char32_t> _symbols;
    std::vector<Shelf> _shelves;
    std::vector<Upload> _uploads;
    bool _full = false;
    int _sizesGivenUp = 0;
};

} // namespace Nimbo
