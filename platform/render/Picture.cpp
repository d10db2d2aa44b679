/*
 * Copies a surface's pixels into memory and serves them as single colours or as a PNG file.
 */
#include "platform/render/Picture.h"

#include "platform/render/Gl.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Nimbo {

Picture::Picture(const GlSurface& surface) : _size(surface.size), _pixels(static_cast<std::size_t>(_size.x) * _size.y)
{
    surface.Bind();
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, _pixels.data());

    const auto row = [this](std::ptrdiff_t y) { return _pixels.begin() + y * _size.x; };
    // OpenGL returns the bottom row first. Swapping stops at the middle: of five rows, 0 trades
    // with 4 and 1 with 3, while 2 stays.
    for (int y = 0; y < _size.y / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(_size.y - 1 - y));
    // Whatever alpha the surface held would make the PNG see-through.
    for (glm::u8vec4& pixel : _pixels)
        pixel.a = 255;
}

glm::u8vec3 Picture::at(glm::ivec2 position) const
{
    if (position != glm::clamp(position, glm::ivec2(0), _size - 1))
        throw std::out_of_range(fmt::format("({}, {}) is outside the picture", position.x, position.y));
    // Positions count from the bottom, rows from the top: in a picture 100 high, y 0 is row 99.
    return _pixels[static_cast<std::size_t>(_size.y - 1 - position.y) * _size.x + position.x];
}

void Picture::SavePng(const std::filesystem::path& path) const
{
    // SDL only reads the pixels, but has no surface type that says so.
    auto* pixels = const_cast<glm::u8vec4*>(_pixels.data());
    // The surface borrows the pixels, so freeing it leaves them to the vector.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, _size.x, _size.y, 32, _size.x * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error(fmt::format("Cannot write the picture {}: {}", path.string(), SDL_GetError()));
}

} // namespace Nimbo
