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

    // Draws the screen as a window would. The pixels are left to the rasteriser's threads while the game steps on and
    // the next world is drawn, and the next frame waits for them before it draws on the screen.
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
    // Draws the screen and leaves the pixels to the rasteriser's threads, so that the game can step meanwhile. The
    // frame before is shown once the world of this one has been handed to them.
    void DrawFrame();
    // Shows the frame drawn last, once its pixels are there; with none waiting, does nothing.
    void PresentFrame();

private:
    Renderer& AcquireRenderer() override { return *_renderer; }

    Window _window;
    std::unique_ptr<Renderer> _renderer;
    bool _drawn = false;
};

} // namespace Nimbo
