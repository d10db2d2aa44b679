/*
 * Loads the fonts through FreeType and turns single characters into bitmaps: distance fields for
 * text and symbols, colour pictures for emoji. The constructor opens every face, fixes its size
 * and reads the table of symbol names, and throws if a file cannot be read. Measurements are in
 * ems, so callers can scale them to any text size. Rendering goes through each face's single glyph
 * slot, which the next load overwrites, so the pixels are copied out at once.
 */
#include "platform/widgets/Fonts.h"

#include "platform/base/Resources.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_MODULE_H

#include <algorithm>
#include <array>
#include <fstream>
#include <map>

namespace Nimbo {
namespace {

// Faces are indexed by the value of Typeface, so this order must match that enumeration.
constexpr std::array kFontFiles{"Quicksand-Medium.ttf", "Quicksand-Bold.ttf", "MaterialIcons-Regular.ttf",
                                "NotoColorEmoji.ttf"};
constexpr auto kSymbolNamesFile = "MaterialIcons-Regular.codepoints";

// Symbols are drawn on a grid of 24 and have sharp corners, which need the finer field.
constexpr int FieldEm(Typeface typeface)
{
    // 72 gives each unit of the symbols' grid exactly 3 pixels. The constructor sizes the faces by
    // this value and RenderField divides by it, so both must use the same one.
    return typeface == Typeface::Symbols ? 72 : 48;
}

[[noreturn]] void ThrowUnreadable(const std::filesystem::path& path)
{
    throw FatalError("The font file " + path.string() + " cannot be read.");
}

} // namespace

struct Fonts::Faces
{
    FT_Face operator[](Typeface typeface) const { return faces[static_cast<std::size_t>(typeface)]; }

    // The library owns its faces.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    std::array<FT_Face, kFontFiles.size()> faces{};
    std::map<std::string, char32_t, std::less<>> symbols;
};

Fonts::Fonts() : _faces(std::make_unique<Faces>())
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw FatalError("The font library cannot be started.");
    // Owned from here on, so a throw below still frees the library and the faces opened so far.
    _faces->library.reset(library);

    for (std::size_t i = 0; i < kFontFiles.size(); ++i)
        if (const auto path = FontPath(kFontFiles[i]); FT_New_Face(library, path.c_str(), 0, &_faces->faces[i]) != 0)
            ThrowUnreadable(path);
    for (const Typeface typeface : {Typeface::Medium, Typeface::Bold, Typeface::Symbols})
        FT_Set_Pixel_Sizes((*_faces)[typeface], 0, FieldEm(typeface));
    // Picks the first of the font's fixed bitmap sizes, in place of a pixel size.
    FT_Select_Size((*_faces)[Typeface::Emoji], 0);

    std::ifstream names(FontPath(kSymbolNamesFile));
    if (!names)
        ThrowUnreadable(FontPath(kSymbolNamesFile));
    std::string name;
    // Reads pairs of a name and a hexadecimal code, so "home e88a" maps home to 0xE88A. Of a
    // repeated name the first code stays.
    for (unsigned code = 0; names >> name >> std::hex >> code;)
        _faces->symbols.emplace(name, code);
}

// Defined here because destroying the pointer needs the complete Faces.
Fonts::~Fonts() = default;

const Fonts& Fonts::Shared()
{
    static const Fonts fonts;
    return fonts;
}

bool Fonts::Has(Typeface typeface, char32_t code) const
{
    // FreeType gives index 0 to characters that the font lacks.
    return FT_Get_Char_Index((*_faces)[typeface], code) != 0;
}

float Fonts::Advance(Typeface typeface, char32_t code) const
{
    FT_Face face = (*_faces)[typeface];
    FT_Fixed advance = 0;
    FT_Get_Advance(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_SCALE, &advance);
    // Unscaled advances are in font units: 600 in a font of 1000 units per em gives 0.6.
    return static_cast<float>(advance) / face->units_per_EM;
}

float Fonts::DigitCell(Typeface typeface) const
{
    // The mean, not the widest: round digits can spare their margins, and a 1 would otherwise stand in a gap.
    float sum = 0;
    for (char32_t digit = U'0'; digit <= U'9'; ++digit)
        sum += Advance(typeface, digit);
    return sum / 10;
}

char32_t Fonts::FindSymbol(std::string_view name) const
{
    const auto found = _faces->symbols.find(name);
    return found == _faces->symbols.end() ? 0 : found->second;
}

DistanceField Fonts::RenderField(Typeface typeface, char32_t code) const
{
    FT_Face face = (*_faces)[typeface];
    const auto em = static_cast<float>(FieldEm(typeface));
    const auto spread = static_cast<FT_Int>(std::lround(em * kFieldReach));
    // The setting belongs to the whole library, not to a face, and depends on the em, so it is set
    // before each rendering.
    FT_Property_Set(_faces->library.get(), "bsdf", "spread", &spread);

    // The field is made from a rendered bitmap: made from the outline it is slower, and breaks where strokes overlap.
    if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0 || face->glyph->bitmap.rows == 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0)
        return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    Bitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows)};
    // All white, with the distance in the alpha. Rows of the source are `pitch` bytes apart, which
    // may exceed the width.
    bitmap.pixels.assign(std::size_t{source.width} * source.rows * 4, 255);
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            bitmap.pixels[(y * bitmap.width + x) * 4 + 3] = source.buffer[y * source.pitch + x];

    // The lower left corner relative to the pen on the baseline, with y upwards: a top of 40 and a
    // height of 50 put the bottom at -10. Taken before the bitmap is moved away below.
    const glm::vec2 origin(face->glyph->bitmap_left, face->glyph->bitmap_top - bitmap.height);
    const glm::vec2 size(bitmap.width, bitmap.height);
    return {std::move(bitmap), origin / em, size / em};
}

Bitmap Fonts::RenderEmoji(char32_t code) const
{
    FT_Face face = (*_faces)[Typeface::Emoji];
    if (FT_Load_Char(face, code, FT_LOAD_COLOR) != 0 || face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
        return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    Bitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows)};
    // Reorders blue, green, red, alpha into red, green, blue, alpha: 10, 20, 30, 255 becomes 30,
    // 20, 10, 255. FreeType delivers these colours already multiplied by alpha.
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            for (const int channel : {2, 1, 0, 3})
                bitmap.pixels.push_back(source.buffer[y * source.pitch + x * 4 + channel]);
    return bitmap;
}

} // namespace Nimbo
