/*
 * Creates OpenGL ES objects, fills them and binds them for drawing, with GlObject releasing each
 * one. Much of this works on the context's current bindings, so the order of bind calls matters,
 * and several constructors leave their object bound. Buffer contents go through a separate copy
 * target to leave the drawing state alone. Shader sources that fail to compile or link end in a
 * FatalError carrying the first line of the driver's log.
 */
#include "platform/render/Gl.h"

#include "platform/base/Resources.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <array>
#include <stdexcept>

namespace Nimbo {
namespace {

std::string FirstLineOfLog(GLuint object, void (*getLog)(GLuint, GLsizei, GLsizei*, GLchar*))
{
    // Longer logs are cut to fit, and the zeroed array makes an empty log an empty string.
    std::array<char, 512> log{};
    getLog(object, log.size(), nullptr, log.data());
    const std::string_view text = log.data();
    return std::string(text.substr(0, text.find('\n')));
}

GlObject Compile(GLenum stage, const std::string& file, std::span<const std::string_view> defines)
{
    // The version directive has to come before everything else in the source, so the defines
    // follow it.
    std::string source = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    for (std::string_view define : defines)
        source += fmt::format("#define {}\n", define);
    // Restarts the line count, so that errors in the driver's log refer to lines of the file and
    // not of the assembled source.
    source += "#line 1\n" + ReadResource(AssetPath(file));

    // Owned before compiling, so the throw below still deletes it.
    GlObject shader(glCreateShader(stage), glDeleteShader);
    const char* text = source.c_str();
    glShaderSource(shader.id(), 1, &text, nullptr);
    glCompileShader(shader.id());
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.id(), GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE)
    {
        throw FatalError(
            fmt::format("The shader {} does not compile: {}", file, FirstLineOfLog(shader.id(), glGetShaderInfoLog)));
    }
    return shader;
}

GLenum TargetOf(GlBuffer::Kind kind)
{
    return kind == GlBuffer::Kind::Vertices ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER;
}

GLenum StorageOf(GlTexture::Format format)
{
    if (format == GlTexture::Format::ShadowDepth)
        return GL_DEPTH_COMPONENT16;
    return format == GlTexture::Format::Red ? GL_R8 : GL_RGBA8;
}

// GL generates and deletes names in arrays, while GlObject releases one at a time. Taking the
// functions as template arguments lets the lambda capture nothing and so convert to a plain
// function pointer.
template <auto Generate, auto Delete>
GlObject Make()
{
    GLuint id = 0;
    Generate(1, &id);
    return {id, [](unsigned name) { Delete(1, &name); }};
}

// Attaches to whichever framebuffer is bound, so the caller binds its own first.
GlObject MakeRenderbuffer(GLenum attachment, GLenum storage, glm::ivec2 size)
{
    GlObject buffer = Make<glGenRenderbuffers, glDeleteRenderbuffers>();
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.id());
    glRenderbufferStorage(GL_RENDERBUFFER, storage, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.id());
    return buffer;
}

} // namespace

GlShader::GlShader(std::string_view vertex, std::string_view fragment, std::span<const std::string_view> defines)
    : GlObject(glCreateProgram(), glDeleteProgram)
{
    // The stages are deleted when the constructor ends, but GL keeps attached shaders alive until
    // the program itself goes.
    const GlObject vertexStage = Compile(GL_VERTEX_SHADER, fmt::format("shaders/{}.vert", vertex), defines);
    const GlObject fragmentStage = Compile(GL_FRAGMENT_SHADER, fmt::format("shaders/{}.frag", fragment), defines);
    glAttachShader(id(), vertexStage.id());
    glAttachShader(id(), fragmentStage.id());
    glLinkProgram(id());
    GLint linked = GL_FALSE;
    glGetProgramiv(id(), GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE)
    {
        throw FatalError(fmt::format("The shaders {}.vert and {}.frag do not link: {}", vertex, fragment,
                                     FirstLineOfLog(id(), glGetProgramInfoLog)));
    }
}

void GlShader::Use() const
{
    glUseProgram(id());
}

void GlShader::Set(const char* name, int value) const
{
    // An unknown name has location -1, which GL silently ignores.
    glUniform1i(glGetUniformLocation(id(), name), value);
}

void GlShader::Set(const char* name, float value) const
{
    glUniform1f(glGetUniformLocation(id(), name), value);
}

void GlShader::Set(const char* name, glm::vec2 value) const
{
    glUniform2fv(glGetUniformLocation(id(), name), 1, glm::value_ptr(value));
}

void GlShader::Set(const char* name, glm::vec3 value) const
{
    glUniform3fv(glGetUniformLocation(id(), name), 1, glm::value_ptr(value));
}

void GlShader::Set(const char* name, glm::vec4 value) const
{
    glUniform4fv(glGetUniformLocation(id(), name), 1, glm::value_ptr(value));
}

void GlShader::Set(const char* name, const glm::mat4& value) const
{
    // No transposing, since glm stores columns first just as GL expects.
    glUniformMatrix4fv(glGetUniformLocation(id(), name), 1, GL_FALSE, glm::value_ptr(value));
}

GlBuffer::GlBuffer(Kind kind) : GlObject(Make<glGenBuffers, glDeleteBuffers>()), _kind(kind) {}

void GlBuffer::Bind() const
{
    glBindBuffer(TargetOf(_kind), id());
}

void GlBuffer::Upload(std::span<const std::byte> bytes) const
{
    // Binding an index buffer to its usual target would replace the indices of the bound vertex
    // array; the copy target belongs to no vertex array.
    glBindBuffer(GL_COPY_WRITE_BUFFER, id());
    glBufferData(GL_COPY_WRITE_BUFFER, std::ssize(bytes), bytes.data(), GL_DYNAMIC_DRAW);
}

void GlBuffer::Reserve(std::size_t size) const
{
    glBindBuffer(GL_COPY_WRITE_BUFFER, id());
    // Allocates without filling, so the contents are undefined until Write supplies them.
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(size), nullptr, GL_DYNAMIC_DRAW);
}

void GlBuffer::Write(std::size_t offset, std::span<const std::byte> bytes) const
{
    glBindBuffer(GL_COPY_WRITE_BUFFER, id());
    // The range must lie within the storage from the last Upload or Reserve; GL rejects a write
    // that goes past it.
    glBufferSubData(GL_COPY_WRITE_BUFFER, static_cast<GLintptr>(offset), std::ssize(bytes), bytes.data());
}

GlVertexArray::GlVertexArray() : GlObject(Make<glGenVertexArrays, glDeleteVertexArrays>()) {}

void GlVertexArray::Bind() const
{
    glBindVertexArray(id());
}

void GlVertexArray::SetAttributes(const GlBuffer& buffer, std::size_t stride,
                                  std::initializer_list<GlAttribute> attributes, bool perInstance) const
{
    using enum GlAttribute::Type;
    // The attribute calls below record into the bound vertex array and capture the buffer bound at
    // that moment, so both must be bound first.
    Bind();
    buffer.Bind();
    for (const auto& [location, components, type, offset] : attributes)
    {
        const auto* start = reinterpret_cast<const void*>(offset); // NOLINT(performance-no-int-to-ptr)
        const auto step = static_cast<GLsizei>(stride);
        // The integer variant keeps the values whole; the other calls convert them to floats.
        if (type == Unsigned)
            glVertexAttribIPointer(location, components, GL_UNSIGNED_INT, step, start);
        else if (type == Float)
            glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, step, start);
        else
            glVertexAttribPointer(location, components, type == UnitByte ? GL_UNSIGNED_BYTE : GL_BYTE, GL_TRUE, step,
                                  start);
        // A divisor of 1 advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(location, perInstance ? 1 : 0);
        glEnableVertexAttribArray(location);
    }
}

void GlVertexArray::SetIndices(const GlBuffer& buffer) const
{
    // The index binding is stored in the bound vertex array, so the array comes first.
    Bind();
    buffer.Bind();
}

GlTexture::GlTexture(glm::ivec2 size, Format format)
    : GlObject(Make<glGenTextures, glDeleteTextures>()), _size(size), _format(format)
{
    Bind();
    // This storage is immutable with a single level: pixels can be rewritten, but another size
    // takes a new texture, as in FitTarget.
    glTexStorage2D(GL_TEXTURE_2D, 1, StorageOf(format), size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Shader lookups then compare a reference with the stored depth. ES 3 also needs this mode for
    // filtering a depth texture linearly.
    if (format == Format::ShadowDepth)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void GlTexture::Bind(int unit) const
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id());
}

void GlTexture::Write(glm::ivec2 corner, glm::ivec2 size, std::span<const std::byte> pixels) const
{
    const bool red = _format == Format::Red;
    // GL reads as many bytes as the area calls for, whatever the span holds. An area of 64 by 64
    // takes 4096 bytes in red and 16384 in RGBA.
    if (std::ssize(pixels) < std::ptrdiff_t{size.x} * size.y * (red ? 1 : 4))
        throw std::invalid_argument("Too few pixels for the area of the texture");
    Bind();
    // By default GL expects rows to start at multiples of 4 bytes, so a red area 5 pixels wide
    // would be read with a stride of 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, red ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
}

void GlSurface::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void GlSurface::StretchOver(const GlSurface& target) const
{
    // Leaves different framebuffers bound for reading and drawing, so a surface must be bound
    // again before drawing on it.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, target.size.x, target.size.y, GL_COLOR_BUFFER_BIT,
                      size == target.size ? GL_NEAREST : GL_LINEAR);
}

void DrawAround(const std::optional<Rect>& hole, const std::function<void()>& draw)
{
    if (!hole || hole->width() <= 0 || hole->height() <= 0)
    {
        draw();
        return;
    }
    // The bands reach beyond any surface; scissoring keeps them on it.
    constexpr int kFar = 1 << 15;
    const glm::ivec2 low(hole->min);
    const glm::ivec2 high(hole->max);
    // Below and above span the full width, left and right only the hole's height, so no pixel is
    // drawn twice. For a hole from (100, 50) to (300, 150), they end at y = 50, start at y = 150,
    // end at x = 100 and start at x = 300.
    const std::array<glm::ivec4, 4> bands{
        glm::ivec4(-kFar, -kFar, 2 * kFar, low.y + kFar), glm::ivec4(-kFar, high.y, 2 * kFar, kFar),
        glm::ivec4(-kFar, low.y, low.x + kFar, high.y - low.y), glm::ivec4(high.x, low.y, kFar, high.y - low.y)};
    glEnable(GL_SCISSOR_TEST);
    for (const glm::ivec4& band : bands)
    {
        glScissor(band.x, band.y, band.z, band.w);
        draw();
    }
    glDisable(GL_SCISSOR_TEST);
}

GlTarget::GlTarget(glm::ivec2 size, GlTexture::Format format, bool depth)
    : GlObject(Make<glGenFramebuffers, glDeleteFramebuffers>()), _size(size), _texture(std::in_place, size, format)
{
    // Attachments go to the bound framebuffer, so this comes first. The new target stays bound,
    // with the viewport set to its size.
    surface().Bind();
    // A shadow target has its texture as the depth attachment and no colour at all.
    const GLenum attachment = format == GlTexture::Format::ShadowDepth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0;
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, _texture->id(), 0);
    if (depth)
        _depth = MakeRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
}

} // namespace Nimbo
