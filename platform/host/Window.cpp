/*
 * Opens an SDL window with an OpenGL ES context and turns SDL's events into queued input and a few
 * flags. PollEvents hands each event to Translate, which notes closing, minimising and going to
 * the background, or queues mouse, wheel, key and touch changes on the Input. Positions are
 * flipped on the way, since SDL counts from the top and the game from the bottom. SdlSubsystem
 * starts and stops SDL's parts and, while SDL listens for SIGTERM, passes SIGHUP on as that
 * signal.
 */
#include "platform/host/Window.h"

#include "platform/base/Resources.h"
#include "platform/input/Input.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <csignal>

namespace Nimbo {
namespace {

// The hint has to be set before the video part starts, because that is when SDL picks its driver.
SdlSubsystem StartVideo()
{
    // Wayland cannot work without this folder, and would say so on standard error if SDL tried it.
    if (std::string_view(SDL_GetPlatform()) == "Linux" && SDL_getenv("XDG_RUNTIME_DIR") == nullptr)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    return SdlSubsystem(SDL_INIT_VIDEO);
}

// With no display SDL silently picks a driver that shows nothing. That is only right when it was asked for.
bool HasDisplay()
{
    // The name is null while video is not running, so call this only after a successful start.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") != nullptr || (driver != "offscreen" && driver != "dummy");
}

// Shrinks the size to the usable part of the first display, keeping its shape and never enlarging
// it. For 540x960 on 1366x728 usable pixels, 688 rows remain under the title bar, the scale is 688
// / 960, and the window becomes 387x688.
glm::ivec2 FitToDisplay(glm::ivec2 size)
{
    constexpr int kTitleBar = 40;
    SDL_Rect usable{};
    // With the bounds unknown, the size is used as asked.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return size;
    const glm::vec2 room = glm::vec2(usable.w, usable.h - kTitleBar) / glm::vec2(size);
    return glm::round(glm::vec2(size) * std::min({room.x, room.y, 1.0f}));
}

// A window without its icon is still a window, so a failure is not reported.
void SetIcon(SDL_Window& window)
{
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> icon(IMG_Load(AssetPath("icons/logo.svg").c_str()),
                                                                    SDL_FreeSurface);
    if (icon)
        SDL_SetWindowIcon(&window, icon.get());
}

// Empty for extra buttons, such as those on the side of a mouse, which Translate then drops.
std::optional<MouseButton> ButtonOf(Uint8 button)
{
    switch (button)
    {
    case SDL_BUTTON_LEFT:
        return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

std::optional<Key> KeyOf(SDL_Keycode key)
{
    // SDLK_AC_BACK is the back button of an Android phone, so it does what Escape does on a
    // desktop.
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK)
        return Key::Escape;
    return key == SDLK_q ? std::optional(Key::Q) : std::nullopt;
}

// SDL hears only SIGINT and SIGTERM. A closed terminal or a logout should end the game as they do, with its save.
extern "C" void PassHangUpOn(int /*signal*/)
{
    // Runs inside a signal handler, where few calls are allowed; raise is one of them.
    std::raise(SIGTERM);
}

bool HasOwnHandler(int signal)
{
    struct sigaction action
    {};
    // With SA_SIGINFO set, the handler is kept in another member and sa_handler says nothing, so
    // such a signal counts as having no handler here.
    return sigaction(signal, nullptr, &action) == 0 && (action.sa_flags & SA_SIGINFO) == 0 &&
           action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN;
}

// Only where SDL listens for SIGTERM, and where nobody chose to ignore hang-ups, as under nohup.
bool CatchHangUp()
{
    struct sigaction current
    {};
    // Once PassHangUpOn is installed, SIGHUP is no longer at its default, so a second SdlSubsystem
    // gets false here and does not undo what the first one set up.
    if (!HasOwnHandler(SIGTERM) || sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler != SIG_DFL)
        return false;
    struct sigaction passOn
    {};
    passOn.sa_handler = PassHangUpOn;
    sigemptyset(&passOn.sa_mask);
    return sigaction(SIGHUP, &passOn, nullptr) == 0;
}

} // namespace

SdlSubsystem::SdlSubsystem(std::uint32_t flags) : _flags(flags), _started(SDL_InitSubSystem(flags) == 0)
{
    // Runs after SDL_InitSubSystem, since CatchHangUp looks for the SIGTERM handler that SDL
    // installs with its events. Video brings the events with it.
    if (_started && (flags & (SDL_INIT_EVENTS | SDL_INIT_VIDEO)) != 0)
        _catchesHangUp = CatchHangUp();
}

SdlSubsystem::~SdlSubsystem()
{
    // Undone before SDL stops, because PassHangUpOn relies on SDL's SIGTERM handler.
    if (_catchesHangUp)
        std::signal(SIGHUP, SIG_DFL);
    // SDL counts the starts of each part, so a start that failed must not be matched by a stop.
    if (_started)
        SDL_QuitSubSystem(_flags);
}

// The members are destroyed in reverse order: the context, then the window, then SDL's video,
// which both of them need.
Window::Window(const std::string& title, glm::ivec2 size)
    : _video(StartVideo()), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext)
{
    // The start is checked first, because HasDisplay needs a running driver.
    if (!_video.started() || !HasDisplay())
        throw FatalError("Cannot open a window, because no display was found.");

    // Touches reach the Input through TranslateTouch. Without this hint SDL would send them a
    // second time as mouse events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The attributes apply to windows and contexts created later, so they have to be set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    size = FitToDisplay(size);
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // If the window fails, the context stays null, and the check below reports either failure.
    if (_window)
        _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context)
        throw FatalError(fmt::format("Cannot open a window with OpenGL ES 3.0 ({}).", SDL_GetError()));

    SetIcon(*_window);
    SDL_SetWindowMinimumSize(_window.get(), 180, 180);
    SDL_StopTextInput();
    // Adaptive where the driver has it: a late frame then tears rather than halving the frame rate.
    if (SDL_GL_SetSwapInterval(-1) != 0)
        SDL_GL_SetSwapInterval(1);
}

GlSurface Window::surface() const
{
    GlSurface surface;
    // The drawable size is in pixels, which on a high-density display can be more than the
    // window's own units.
    SDL_GL_GetDrawableSize(_window.get(), &surface.size.x, &surface.size.y);
    return surface;
}

Screen::Display Window::display() const
{
    Screen::Display display{.size = surface().size};
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.get()), nullptr, nullptr, &display.dpi);
    return display;
}

// A desktop window stands for a phone that is held the way the window is shaped.
DeviceOrientation Window::orientation() const
{
    const SDL_DisplayOrientation turned = SDL_GetDisplayOrientation(SDL_GetWindowDisplayIndex(_window.get()));
    const glm::ivec2 size = surface().size;
    // The window's shape decides between landscape and portrait, and a square counts as portrait.
    // The display's orientation only tells which way up it is.
    if (size.x > size.y)
        return turned == SDL_ORIENTATION_LANDSCAPE_FLIPPED ? DeviceOrientation::LandscapeRight
                                                           : DeviceOrientation::LandscapeLeft;
    return turned == SDL_ORIENTATION_PORTRAIT_FLIPPED ? DeviceOrientation::PortraitUpsideDown
                                                      : DeviceOrientation::Portrait;
}

void Window::PollEvents(Input& input, glm::vec2 screenSize)
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
    {
        Translate(event, input, screenSize);
        // On a phone a later poll may not return until the game is back, and it must save before that.
        if (event.type == SDL_APP_WILLENTERBACKGROUND)
            return;
    }
}

void Window::Present() const
{
    SDL_GL_SwapWindow(_window.get());
}

void Window::Translate(const SDL_Event& event, Input& input, glm::vec2 screenSize)
{
    // Goes from window units, counted from the top, to screen pixels, counted from the bottom. In
    // a 540x960 window with a 1080x1920 screen, the point (270, 959) on the lowest row becomes
    // (540, 0).
    const auto moveMouse = [&](int x, int y) {
        glm::ivec2 size;
        SDL_GetWindowSize(_window.get(), &size.x, &size.y);
        input.QueueMouseMove(glm::vec2(x, size.y - 1 - y) * screenSize / glm::vec2(size));
    };

    switch (event.type)
    {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        _closeRequested = true;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        _inBackground = event.type == SDL_APP_WILLENTERBACKGROUND;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            _minimised = true;
        else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
            _minimised = false;
        break;
    case SDL_MOUSEMOTION:
        moveMouse(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The move is queued before the button, so the click lands where it happened even if no
        // motion event came first.
        moveMouse(event.button.x, event.button.y);
        if (const auto button = ButtonOf(event.button.button))
            input.QueueMouseButton(*button, event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_MOUSEWHEEL:
        input.QueueScroll({event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const auto key = KeyOf(event.key.keysym.sym))
            input.QueueKey(*key, event.type == SDL_KEYDOWN);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // A touchpad's fingers are not on the picture.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
            TranslateTouch(event.tfinger, input, screenSize);
        break;
    default:
        break;
    }
}

void Window::TranslateTouch(const SDL_TouchFingerEvent& finger, Input& input, glm::vec2 screenSize)
{
    // SDL gives fingers as fractions of the window from the top left: on a 1080x1920 screen, (0.5,
    // 0.25) becomes (540, 1440).
    const glm::vec2 position = glm::vec2(finger.x, 1 - finger.y) * screenSize;
    const auto known =
        std::ranges::find_if(_fingers, [&](const auto& entry) { return entry.second == finger.fingerId; });
    if (known != _fingers.end())
    {
        const bool lifted = finger.type == SDL_FINGERUP;
        input.QueueTouch(known->first, lifted ? TouchPhase::Ended : TouchPhase::Moved, position, finger.pressure);
        // Erased after queueing, which still reads the entry. The number is then free for the next
        // finger.
        if (lifted)
            _fingers.erase(known);
    }
    else if (finger.type == SDL_FINGERDOWN)
    {
        // emplace leaves a taken number alone and answers false, so the search ends at the lowest
        // free one: with 0 and 2 in use, the new finger gets 1. A motion or lift of an unknown
        // finger never gets here and is ignored.
        int id = 0;
        while (!_fingers.emplace(id, finger.fingerId).second)
            ++id;
        input.QueueTouch(id, TouchPhase::Began, position, finger.pressure);
    }
}

} // namespace Nimbo
