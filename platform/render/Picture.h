// Pixels read back from the renderer.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>

#include <filesystem>
#include <vector>

namespace Nimbo {

struct GlSurface;

class Picture
{
public:
    // Reads the surface. Its context must be current.
    explicit Picture(const GlSurface& surface);

    glm::ivec2 size() const { return _size; }
    // The colour at a screen position, counted from the bottom left. Throws outside the picture.
    glm::u8vec3 at(glm::ivec2 position) const;

    // Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;

private:
    glm::ivec2 _size;
    std::vector<glm::u8vec4> _pixels; // top row first, as in files
};

} // namespace Nimbo
