/*
 * Finds glyphs and pictures in caches, and on a miss renders them and places them on horizontal
 * shelves of the texture. Insert queues the pixels for TakeUploads and returns texture
 * coordinates. When there is no room it sets the full flag, and the empty entry stays cached until
 * Clear.
 */
#include "platform/widgets/Atlas.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <array>

namespace Nimbo {
namespace {

// A clear border keeps neighbours from bleeding into each other.
constexpr int kBorder = 1;
// Rounded heights let pictures of nearly the same height share a shelf.
constexpr int kShelfStep = 16;
// Few enough that a picture which grows is not rasterised in every frame, close enough that none looks soft.
constexpr std::array kPictureSizes{24, 32, 48, 64, 96, 128, 192, 256, 384, 512, 768};

// The resize fills with zeros, so the rim stays clear and just the rows inside it are copied.
Bitmap WithBorder(const Bitmap& bitmap)
{
    Bitmap result{bitmap.width + 2 * kBorder, bitmap.height + 2 * kBorder};
    result.pixels.resize(static_cast<std::size_t>(result.width) * result.height * 4);
    for (std::ptrdiff_t y = 0; y < bitmap.height; ++y)
        std::copy_n(bitmap.pixels.begin() + y * bitmap.width * 4, bitmap.width * 4,
                    result.pixels.begin() + ((y + kBorder) * result.width + kBorder) * 4);
    return result;
}

} // namespace

const Atlas::Entry& Atlas::Glyph(Typeface typeface, char32_t code)
{
    // The typeface sits above the low 24 bits, which hold any Unicode code point.
    const auto [found, isNew] = _glyphs.try_emplace(static_cast<std::uint32_t>(typeface) << 24 | code);
    if (isNew)
    {
        const DistanceField field = Fonts::Shared().RenderField(typeface, code);
        found->second = Insert(field.bitmap);
        found->second.origin = field.origin;
        found->second.size = field.size;
    }
    return found->second;
}

const Atlas::Entry& Atlas::Picture(const Sprite& sprite, float pixels)
{
    // The smallest size that is not below `pixels`: 50 gives 64. The search stops one short of the
    // largest allowed size, which is thus the answer for anything bigger: 1000 gives 768, or 512
    // after one size was given up.
    const int size = *std::lower_bound(kPictureSizes.begin(), kPictureSizes.end() - 1 - _sizesGivenUp, pixels);
    const auto key = std::tie(size, sprite.name(), sprite.bitmap());
    if (const auto found = _pictures.find(key); found != _pictures.end())
        return found->second;

    const Bitmap bitmap = sprite.Rasterize(size);
    if (bitmap.pixels.empty())
        Log::Warning("No picture named \"{}\"", sprite.name());
    // An empty result is stored too, so a missing picture is not rasterised and warned about in
    // every frame.
    return _pictures[key] = Insert(bitmap);
}

char32_t Atlas::SymbolOf(const Sprite& sprite)
{
    const auto [found, isNew] = _symbols.try_emplace(sprite.name());
    if (isNew)
        found->second = sprite.symbol();
    return found->second;
}

// Ends the life of entries returned by reference. The lowered resolution is kept, or the next
// frame would overflow again.
void Atlas::Clear()
{
    const int sizesGivenUp = _sizesGivenUp;
    *this = {};
    _sizesGivenUp = sizesGivenUp;
}

bool Atlas::LowerResolution()
{
    if (_sizesGivenUp + 1 == std::ssize(kPictureSizes))
        return false;
    ++_sizesGivenUp;
    return true;
}

Atlas::Entry Atlas::Insert(const Bitmap& bitmap)
{
    if (bitmap.pixels.empty())
        return {};
    Shelf* shelf = FindShelf(bitmap.width + 2 * kBorder, bitmap.height + 2 * kBorder);
    if (!shelf)
    {
        _full = true;
        return {};
    }

    const Vec2 corner(shelf->used + kBorder, shelf->y + kBorder);
    const Vec2 texels(bitmap.width, bitmap.height);
    _uploads.push_back({shelf->used, shelf->y, WithBorder(bitmap)});
    shelf->used += _uploads.back().bitmap.width;
    // Rows count downwards, so the lower left corner has the larger y. A first picture of 64 by 64
    // gets (1, 65) and (65, 1), divided by 2048.
    return {Vec2(corner.x, corner.y + texels.y) / float{kSize}, Vec2(corner.x + texels.x, corner.y) / float{kSize},
            texels};
}

Atlas::Shelf* Atlas::FindShelf(int width, int height)
{
    // Rounds up to the step: 66 becomes 80. Just shelves of exactly that height are used, and a
    // new one opens below the last.
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : _shelves)
        if (shelf.height == height && shelf.used + width <= kSize)
            return &shelf;
    const int top = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
    return top + height <= kSize ? &_shelves.emplace_back(Shelf{top, height}) : nullptr;
}

} // namespace Nimbo
