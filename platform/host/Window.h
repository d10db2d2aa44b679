// The SDL window with its OpenGL ES context, and the translation of its events.
#pragma once

#include "platform/render/Gl.h"
#include "platform/render/Screen.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_TouchFingerEvent;
union SDL_Event;

namespace Nimbo {

class Input;
enum class DeviceOrientation;

// Keeps a part of SDL initialised. While its events are, SIGINT, SIGTERM and SIGHUP arrive as requests to quit.
class SdlSubsystem
{
public:
    explicit SdlSubsystem(std::uint32_t flags);
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem();

    bool started() const { return _started; }

private:
    std::uint32_t _flags;
    bool _started;
    bool _catchesHangUp = false;
};

class Window
{
public:
    // Opens at `size`, or as much of that shape as the display fits. Throws without a display or OpenGL ES 3.0.
    Window(const std::string& title, glm::ivec2 size);

    GlSurface surface() const;
    Screen::Display display() const;
    DeviceOrientation orientation() const;
    // Minimised, or on a phone, sent to the background.
    bool outOfSight() const { return _minimised || _inBackground; }
    bool closeRequested() const { return _closeRequested; }

    // Queues what the player did, in the pixels of a screen of this size.
    void PollEvents(Input& input, glm::vec2 screenSize);
    void Present() const;

private:
    void Translate(const SDL_Event& event, Input& input, glm::vec2 screenSize);
    void TranslateTouch(const SDL_TouchFingerEvent& finger, Input& input, glm::vec2 screenSize);

    SdlSubsystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    // SDL's finger ids are arbitrary; the game's are the smallest numbers free.
    std::map<int, std::int64_t> _fingers;
    bool _minimised = false;
    bool _inBackground = false;
    bool _closeRequested = false;
};

} // namespace Nimbo
