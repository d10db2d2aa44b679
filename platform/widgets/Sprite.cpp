/*
 * Resolves a sprite to pixels at the moment of drawing, from a run-time bitmap, an emoji or an SVG
 * file. Symbols stay characters: symbol() reports them, and Rasterize gives an empty bitmap
 * because it finds no file. Pixels read here are premultiplied before use, and bitmaps and emoji
 * are then shrunk to the requested size, while drawings are rendered at it.
 */
#include "platform/widgets/Sprite.h"

#include "platform/base/Resources.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/RichText.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <filesystem>

namespace Nimbo {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::filesystem::path DrawingPath(const std::string& name)
{
    return AssetPath("icons/" + name + ".svg");
}

// Judges a name by its first character alone. ASCII is ruled out because emoji fonts can carry
// digits, and Rasterize asks here before it looks for a file: an icon name that begins with "3"
// must not become an emoji.
char32_t EmojiOf(std::string_view name)
{
    constexpr char32_t kLastAscii = 0x7f;
    const char32_t code = name.empty() ? 0 : TakeCharacter(name);
    return code > kLastAscii && Fonts::Shared().Has(Typeface::Emoji, code) ? code : 0;
}

Bitmap Premultiplied(Bitmap bitmap)
{
    // Division rounds down: 200 at alpha 128 becomes 100. Opaque pixels keep their values and
    // fully transparent ones turn black, so hidden colours cannot bleed into the averages in
    // Shrunk.
    for (std::size_t i = 0; i + 3 < bitmap.pixels.size(); i += 4)
        for (std::size_t channel = i; channel < i + 3; ++channel)
            bitmap.pixels[channel] = static_cast<std::uint8_t>(bitmap.pixels[channel] * bitmap.pixels[i + 3] / 255);
    return bitmap;
}

Bitmap ReadDrawing(const std::filesystem::path& path, int size)
{
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file)
        return {};
    const Surface surface(IMG_LoadSizedSVG_RW(file, size, size), SDL_FreeSurface);
    // The loader leaves the stream open, so it is closed here, before the failure check.
    SDL_RWclose(file);
    if (!surface)
        return {};

    Bitmap bitmap{surface->w, surface->h};
    bitmap.pixels.resize(static_cast<std::size_t>(surface->w) * surface->h * 4);
    // RGBA32 names the byte order in memory, whatever the machine's endianness. The source pitch
    // may include padding; the rows written are tightly packed.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * 4);
    return Premultiplied(std::move(bitmap));
}

// Averages whole boxes of pixels: bilinear scaling skips most of them when it shrinks by more than half.
Bitmap Shrunk(Bitmap source, int size)
{
    const int longest = std::max(source.width, source.height);
    if (longest <= size)
        return source;

    // Keeps the proportions: 250x100 at size 100 becomes 100x40. The lower bound of 1 keeps a very
    // thin picture from vanishing.
    Bitmap result{std::max(1, source.width * size / longest), std::max(1, source.height * size / longest)};
    for (int y = 0; y < result.height; ++y)
        for (int x = 0; x < result.width; ++x)
        {
            std::array<int, 4> sums{};
            int count = 0;
            // Each box ends where the next begins, so no pixel is skipped or counted twice. From
            // 250 to 100 columns, the boxes are alternately 2 and 3 wide.
            for (int row = y * source.height / result.height; row < (y + 1) * source.height / result.height; ++row)
                for (int column = x * source.width / result.width; column < (x + 1) * source.width / result.width;
                     ++column, ++count)
                    for (int channel = 0; channel < 4; ++channel)
                        sums[channel] += source.pixels[(row * source.width + column) * 4 + channel];
            for (const int sum : sums)
                result.pixels.push_back(static_cast<std::uint8_t>(sum / count));
        }
    return result;
}

} // namespace

bool Sprite::Exists() const
{
    return _bitmap || std::filesystem::exists(DrawingPath(_name)) || symbol() != 0 || EmojiOf(_name) != 0;
}

// A drawing file overrides the symbol of the same name. This asks the file system on every call.
char32_t Sprite::symbol() const
{
    return std::filesystem::exists(DrawingPath(_name)) ? 0 : Fonts::Shared().FindSymbol(_name);
}

Bitmap Sprite::Rasterize(int size) const
{
    if (_bitmap)
        return Shrunk(Premultiplied(*_bitmap), size);
    if (const char32_t emoji = EmojiOf(_name))
        return Shrunk(Fonts::Shared().RenderEmoji(emoji), size);
    return ReadDrawing(DrawingPath(_name), size);
}

} // namespace Nimbo
