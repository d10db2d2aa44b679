// One mesh at one place in one frame, as components hand it to the renderer.
#pragma once

#include "platform/render/Mesh.h"

#include <glm/gtc/type_precision.hpp>

#include <array>

namespace Nimbo {

using Tints = std::array<glm::u8vec4, 4>;

inline const Tints kNoTints{glm::u8vec4(255), glm::u8vec4(255), glm::u8vec4(255), glm::u8vec4(255)};

inline glm::u8vec4 ToTint(const Color& color)
{
    return glm::round(Vec4(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), 1) * 255.0f);
}

struct DrawItem
{
    const MeshPtr& mesh;
    Mat4 matrix;
    Tints tints;
    float swing = 0;
    float opacity = 1;
};

} // namespace Nimbo
