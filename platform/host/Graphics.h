// The two places where a renderer can live. Each is the game's ScreenCapture service.
#pragma once

#include "platform/host/OffscreenContext.h"
#include "platform/host/Window.h"
#include "platform/render/ScreenCapture.h"

#include <memory>
#include <optional>

namespace Nimbo {

// Opens no context until the first picture is asked for.
class OffscreenGraphics final : public ScreenCapture
{
public:
    OffscreenGraphics();
    ~OffscreenGraphics() override;

    // Draws the screen as a window would and waits until the pixels are there.
    DrawStats DrawFrame();

private:
    Renderer& AcquireRenderer() override;

    std::optional<OffscreenContext> _context;
    std::unique_ptr<Renderer> _renderer;
    std::optional<GlTarget> _frame;
};

class WindowGraphics final : public ScreenCapture
{
public:
    WindowGraphics(const std::string& title, glm::ivec2 size);
    ~WindowGraphics() override;

    Window& window() { return _window; }
    // Draws the screen and waits until the pixels are there, but does not present them.
    void DrawFrame();

private:
    Renderer& AcquireRenderer() override { return *_renderer; }

    Window _window;
    std::unique_ptr<Renderer> _renderer;
};

} // namespace Nimbo
