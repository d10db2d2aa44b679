/*
 * Plays the game on a fake clock. Step moves the clock and the runtime forward together, and
 * RunFor, RunUntil, Run and the gestures are built on it, while Minimise moves the clock alone.
 * The gestures queue input and then step until the queue is empty, so the caller can look at the
 * result at once.
 */
#include "platform/host/HeadlessHost.h"

#include "platform/base/Clock.h"
#include "platform/host/Graphics.h"
#include "platform/input/Input.h"
#include "platform/scene/Runtime.h"
#include "platform/services/QuitRequest.h"

#include <SDL.h>

#include <algorithm>

namespace Nimbo {

HeadlessHost::HeadlessHost(Runtime& runtime, FakeClock& clock, const Screen::Display& display)
    : _runtime(runtime), _clock(clock), _graphics(std::make_shared<OffscreenGraphics>())
{
    runtime.Provide<ScreenCapture>(_graphics);
    Runtime::Service<Screen>().SetDisplay(display);
    Runtime::Service<Input>().SetDeviceOrientation(display.size.x > display.size.y ? DeviceOrientation::LandscapeLeft
                                                                                   : DeviceOrientation::Portrait);
}

void HeadlessHost::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
    {
        const float deltaTime = frameLength();
        // The clock moves first, so the game reads the time at the end of the frame it is
        // stepping.
        _clock.Advance(TimeSpan::FromSeconds(deltaTime));
        _runtime.Step(deltaTime);
    }
}

void HeadlessHost::RunFor(TimeSpan span)
{
    Step(FramesIn(span));
}

bool HeadlessHost::RunUntil(const std::function<bool()>& condition, TimeSpan limit)
{
    // The condition is asked before the first step and again after the last, so a limit of zero
    // still gets one check.
    for (int left = FramesIn(limit); !condition(); --left)
    {
        if (left <= 0)
            return false;
        Step();
    }
    return true;
}

void HeadlessHost::Run(const std::function<bool()>& done)
{
    // Without SDL's events running, SDL_QuitRequested would not hear of the signals.
    const SdlSubsystem signals(SDL_INIT_EVENTS);
    while (!SDL_QuitRequested() && !Runtime::Service<QuitRequest>().made && !(done && done()))
        Step();
    _runtime.NotifyQuit();
}

void HeadlessHost::Minimise(TimeSpan away)
{
    _runtime.NotifyPause(true);
    _clock.Advance(away);
    _runtime.NotifyPause(false);
}

void HeadlessHost::Press(Vec2 position)
{
    Runtime::Service<Input>().QueueMouseMove(position);
    Runtime::Service<Input>().QueueMouseButton(MouseButton::Left, true);
    DeliverInput();
}

void HeadlessHost::Release()
{
    Runtime::Service<Input>().QueueMouseButton(MouseButton::Left, false);
    DeliverInput();
}

void HeadlessHost::Tap(Vec2 position)
{
    Press(position);
    Release();
}

void HeadlessHost::Drag(Vec2 from, Vec2 to, int frames)
{
    Press(from);
    // Press has already been seen at the start, so the moves begin one part along: 4 frames from 0
    // to 100 give 25, 50, 75 and 100.
    for (int frame = 1; frame <= frames; ++frame)
    {
        Runtime::Service<Input>().QueueMouseMove(
            Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        DeliverInput();
    }
    Release();
}

Picture HeadlessHost::Capture()
{
    return _graphics->CaptureScreen();
}

DrawStats HeadlessHost::Draw()
{
    return _graphics->DrawFrame();
}

float HeadlessHost::frameLength() const
{
    // A target of zero or less counts as 1, which gives frames of one second and no division by
    // zero.
    return 1.0f / static_cast<float>(std::max(_runtime.targetFrameRate(), 1));
}

int HeadlessHost::FramesIn(TimeSpan span) const
{
    // Rounds to the nearest frame: at 60 frames a second, 0.02 s is 1.2 frames and becomes 1.
    return SaturatingCast<int>(std::round(span.totalSeconds() / frameLength()));
}

void HeadlessHost::DeliverInput()
{
    while (Runtime::Service<Input>().hasQueuedInput())
        Step();
}

} // namespace Nimbo
