// Owners of OpenGL ES objects. Each must be made and destroyed while its context is current.
#pragma once

#include "platform/base/Math.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace Nimbo {

// What one frame asked of the driver.
struct DrawStats
{
    int drawCalls = 0;
    int triangles = 0;

    void CountDraw(std::size_t triangleCount)
    {
        ++drawCalls;
        triangles += static_cast<int>(triangleCount);
    }
};

class GlObject
{
public:
    GlObject(unsigned id, void (*release)(unsigned)) : _id(id), _release(release) {}
    GlObject(GlObject&& other) noexcept : _id(std::exchange(other._id, 0)), _release(other._release) {}
    GlObject& operator=(GlObject&& other) noexcept
    {
        std::swap(_id, other._id);
        std::swap(_release, other._release);
        return *this;
    }
    ~GlObject()
    {
        if (_id != 0)
            _release(_id);
    }

    unsigned id() const { return _id; }

private:
    unsigned _id;
    void (*_release)(unsigned);
};

class GlShader : public GlObject
{
public:
    // Reads assets/shaders/<vertex>.vert and <fragment>.frag, and puts the version, the default precisions and the
    // defines in front of both. Throws when a file is missing or does not compile.
    GlShader(std::string_view vertex, std::string_view fragment, std::span<const std::string_view> defines = {});

    void Use() const;

    // These set uniforms of the shader in use. A uniform that this variant lacks is skipped.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, glm::vec2 value) const;
    void Set(const char* name, glm::vec3 value) const;
    void Set(const char* name, glm::vec4 value) const;
    void Set(const char* name, const glm::mat4& value) const;
};

class GlBuffer : public GlObject
{
public:
    enum class Kind
    {
        Vertices,
        Indices
    };

    explicit GlBuffer(Kind kind);

    void Bind() const;
    // Replaces the contents. Neither this nor the two below changes what is bound for drawing.
    void Upload(std::span<const std::byte> bytes) const;
    void Reserve(std::size_t size) const;
    void Write(std::size_t offset, std::span<const std::byte> bytes) const;

private:
    Kind _kind;
};

struct GlAttribute
{
    enum class Type
    {
        Float,
        UnitByte,       // 0..255, read as 0..1
        SignedUnitByte, // -127..127, read as -1..1
        Unsigned        // 32 bits, read as uint
    };

    unsigned location;
    int components;
    Type type;
    std::size_t offset;
};

class GlVertexArray : public GlObject
{
public:
    GlVertexArray();

    void Bind() const;
    // Both leave the array bound.
    void SetAttributes(const GlBuffer& buffer, std::size_t stride, std::initializer_list<GlAttribute> attributes,
                       bool perInstance = false) const;
    void SetIndices(const GlBuffer& buffer) const;
};

// Filtered linearly and clamped at its edges.
class GlTexture : public GlObject
{
public:
    enum class Format
    {
        Rgba,
        Red,
        ShadowDepth
    };

    GlTexture(glm::ivec2 size, Format format);

    glm::ivec2 size() const { return _size; }

    void Bind(int unit = 0) const;
    // The rows of `pixels` are tightly packed.
    void Write(glm::ivec2 corner, glm::ivec2 size, std::span<const std::byte> pixels) const;

private:
    glm::ivec2 _size;
    Format _format;
};

// Something to draw on: a window (framebuffer 0) or a GlTarget.
struct GlSurface
{
    unsigned framebuffer = 0;
    glm::ivec2 size{0};

    void Bind() const;
    void StretchOver(const GlSurface& target) const;
};

class GlTarget : public GlObject
{
public:
    // Draws into a texture, with a depth buffer of its own if asked.
    explicit GlTarget(glm::ivec2 size, GlTexture::Format format = GlTexture::Format::Rgba, bool depth = false);

    glm::ivec2 size() const { return _size; }
    GlSurface surface() const { return {id(), _size}; }
    const GlTexture& texture() const { return _texture.value(); }

private:
    glm::ivec2 _size;
    std::optional<GlTexture> _texture;
    std::optional<GlObject> _depth;
};

// Calls `draw` once for each band of the bound surface around the hole, scissored to it, or once alone when there is
// no hole. The hole's corners are whole pixels. Leaves scissoring off.
void DrawAround(const std::optional<Rect>& hole, const std::function<void()>& draw);

// The target in `slot`, made anew if it is missing or of another size.
template <typename... Args>
GlTarget& FitTarget(std::optional<GlTarget>& slot, glm::ivec2 size, Args... args)
{
    return slot && slot->size() == size ? *slot : slot.emplace(size, args...);
}

} // namespace Nimbo
