// Named values for a shader. Renderers may share one material, and each may override it with a block of its own.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Nimbo {

class Material
{
public:
    // Float: opens a screen-wide pattern of round holes in the surface. 0 is solid, and at 1 nothing is left.
    static constexpr std::string_view kDotSize = "_DotSize";
    // Vector (normal, distance): cuts away whatever lies on the side that the normal points to.
    static constexpr std::string_view kPlane = "_Plane";

    void SetFloat(std::string_view name, float value) { SetVector(name, glm::vec4(value)); }
    void SetVector(std::string_view name, glm::vec4 value)
    {
        _values.insert_or_assign(std::string(name), value);
        ++_revision;
    }

    // A value that was never set reads as zero.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    glm::vec4 GetVector(std::string_view name) const { return Find(name).value_or(glm::vec4(0)); }

    std::optional<glm::vec4> Find(std::string_view name) const
    {
        const auto entry = _values.find(name);
        return entry == _values.end() ? std::nullopt : std::optional(entry->second);
    }

    // Changes whenever a value does: for caches.
    std::uint32_t revision() const { return _revision; }

private:
    std::map<std::string, glm::vec4, std::less<>> _values;
    std::uint32_t _revision = 0;
};

using MaterialPropertyBlock = Material;

} // namespace Nimbo
