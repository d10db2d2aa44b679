#include "platform/host/Graphics.h"

#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/Runtime.h"
#include "platform/widgets/CanvasRenderer.h"

#include <GLES3/gl3.h>
#include <malloc.h>

namespace Nimbo {
namespace {

std::unique_ptr<Renderer> MakeRenderer()
{
#ifdef __GLIBC__
    // Mesa's software rasteriser allocates and frees megabytes in every frame. Handing them back to the system each
    // time makes it several times slower.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 64 << 20);
#endif
    return std::make_unique<Renderer>(std::make_unique<CanvasRenderer>());
}

} // namespace

OffscreenGraphics::OffscreenGraphics() = default;

OffscreenGraphics::~OffscreenGraphics()
{
    if (_context)
        _context->MakeCurrent();
}

DrawStats OffscreenGraphics::DrawFrame()
{
    Renderer& renderer = AcquireRenderer();
    // As a window's picture is shown: once everything before has been rasterised.
    const DrawStats stats =
        renderer.DrawScreen(FitTarget(_frame, Runtime::Service<Screen>().display().size).surface(), [] { glFinish(); });
    glFlush();
    return stats;
}

Renderer& OffscreenGraphics::AcquireRenderer()
{
    (_context ? *_context : _context.emplace()).MakeCurrent();
    if (!_renderer)
        _renderer = MakeRenderer();
    return *_renderer;
}

WindowGraphics::WindowGraphics(const std::string& title, glm::ivec2 size)
    : _window(title, size), _renderer(MakeRenderer())
{}

WindowGraphics::~WindowGraphics() = default;

void WindowGraphics::DrawFrame()
{
    _renderer->DrawScreen(_window.surface(), [this] { PresentFrame(); });
    glFlush();
    _drawn = true;
}

void WindowGraphics::PresentFrame()
{
    if (std::exchange(_drawn, false))
        _window.Present();
}

} // namespace Nimbo
