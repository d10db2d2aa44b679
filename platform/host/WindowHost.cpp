/*
 * Drives the runtime from a real window. Each turn of Run waits until the frame is due, reads the
 * window's events and state into the Screen and Input services, then steps the game and draws it.
 * When the window is out of sight, the loop stays in PauseWhileOutOfSight, which keeps polling
 * until the window is back or closed.
 */
#include "platform/host/WindowHost.h"

#include "platform/audio/Audio.h"
#include "platform/host/Graphics.h"
#include "platform/input/Input.h"
#include "platform/scene/Runtime.h"
#include "platform/services/QuitRequest.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace Nimbo {

using namespace std::chrono_literals;
using FloatSeconds = std::chrono::duration<float>;
using SteadyClock = std::chrono::steady_clock;

WindowHost::WindowHost(Runtime& runtime, const std::string& title, glm::ivec2 size)
    : _runtime(runtime), _graphics(std::make_shared<WindowGraphics>(title, size))
{
    runtime.Provide<ScreenCapture>(_graphics);
    Runtime::Service<Audio>().SetDevice(OpenAudioDevice());
    // Gives the services the real size and orientation before the first scene asks for them.
    ReadWindow();
}

void WindowHost::Run(const std::function<bool()>& done)
{
    const Window& window = _graphics->window();
    auto previous = SteadyClock::now();
    auto due = previous;
    while (!window.closeRequested() && !Runtime::Service<QuitRequest>().made && !(done && done()))
    {
        // A late frame is not made up for by hurrying the next ones, since the game's rates are rounded per frame.
        const auto period = SteadyClock::duration(1s) / std::max(_runtime.targetFrameRate(), 1);
        // At 60 frames a second the due time moves on by about 16.7 ms. After a frame of 40 ms
        // that moment has passed, so the current time replaces it and no debt builds up.
        due = std::max(due + period, SteadyClock::now());
        std::this_thread::sleep_until(due);

        ReadWindow();
        if (window.outOfSight())
        {
            // The last frame drawn is still waiting, so it is shown before the pause.
            _graphics->PresentFrame();
            PauseWhileOutOfSight();
            // Starts the timing afresh, so the time away counts neither in the next step nor as
            // lateness.
            previous = due = SteadyClock::now();
            continue;
        }

        // The previous frame is rasterised while the game steps and the next world is drawn, and shown only then.
        const auto start = SteadyClock::now();
        // Measured from the start of one step to the start of the next, so sleeping and drawing
        // are included.
        _runtime.Step(FloatSeconds(start - std::exchange(previous, start)).count());
        _graphics->DrawFrame();
        Runtime::Service<Screen>().ReportFrameMilliseconds(FloatSeconds(SteadyClock::now() - start).count() * 1000);
    }
    _graphics->PresentFrame();
    _runtime.NotifyQuit();
}

void WindowHost::ReadWindow()
{
    Window& window = _graphics->window();
    auto& screen = Runtime::Service<Screen>();
    auto& input = Runtime::Service<Input>();
    // Polled before the display is updated, so positions are scaled to the screen size in force
    // until now.
    window.PollEvents(input, screen.size());
    screen.SetDisplay(window.display());
    input.SetDeviceOrientation(window.orientation());
}

void WindowHost::PauseWhileOutOfSight()
{
    const Window& window = _graphics->window();
    auto& audio = Runtime::Service<Audio>();
    audio.SetPaused(true);
    _runtime.NotifyPause(true);
    while (window.outOfSight() && !window.closeRequested())
    {
        std::this_thread::sleep_for(50ms);
        ReadWindow();
    }
    // A closed window stays paused and silent, and Run goes on to NotifyQuit.
    if (window.closeRequested())
        return;
    audio.SetPaused(false);
    _runtime.NotifyPause(false);
}

} // namespace Nimbo
