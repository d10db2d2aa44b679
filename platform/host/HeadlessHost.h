// Runs the game without a window, on a fake clock and as fast as it goes, and plays the player's hand.
// No GL context is opened unless a picture is asked for, and taking one changes nothing in the game.
#pragma once

#include "platform/base/DateTime.h"
#include "platform/render/Gl.h"
#include "platform/render/Picture.h"
#include "platform/render/Screen.h"

#include <functional>
#include <memory>

namespace Nimbo {

class FakeClock;
class OffscreenGraphics;
class Runtime;

class HeadlessHost
{
public:
    // The clock must be the runtime's.
    HeadlessHost(Runtime& runtime, FakeClock& clock, const Screen::Display& display = {});

    // Frames last as long as the game's target frame rate says.
    void Step(int frames = 1);
    void RunFor(TimeSpan span);
    // Whether the condition came to hold within the time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, TimeSpan limit);
    // As a window runs: until SIGINT or SIGTERM arrives or `done` answers true; then tells the game that it is
    // quitting.
    void Run(const std::function<bool()>& done = nullptr);
    // Pauses the game, lets the time pass, and resumes it.
    void Minimise(TimeSpan away);

    // Gestures with the left mouse button, in screen pixels. Each steps frames until the game has seen it.
    // For touches, keys and the wheel, queue them on the Input service.
    void Press(Vec2 position);
    void Release();
    void Tap(Vec2 position);
    void Drag(Vec2 from, Vec2 to, int frames = 12);

    Picture Capture();
    // Draws one frame without reading it back, for measuring.
    DrawStats Draw();

private:
    float frameLength() const;
    int FramesIn(TimeSpan span) const;
    void DeliverInput();

    Runtime& _runtime;
    FakeClock& _clock;
    std::shared_ptr<OffscreenGraphics> _graphics;
};

} // namespace Nimbo
