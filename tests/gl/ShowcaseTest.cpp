/*
 * Plays the showcase scene through a headless host and through a real window, and checks that what
 * is drawn, clicked and heard agrees with what the game is told. One headless test plays the same
 * seed twice and compares the outcomes. The window test starts an X server, then lets a component
 * inside the game drive the window with xdotool, note the callbacks it gets and end the run with
 * SIGTERM. The display and the drivers reach SDL through environment variables, so these must be
 * set before a host is built.
 */
#include "tests/support/Showcase.h"

#include "platform/audio/Audio.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/WindowHost.h"
#include "platform/render/Camera.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Widgets.h"
#include "tests/support/RuntimeTest.h"

#include <SDL2/SDL_events.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace Nimbo {
namespace {

// The middle of a button's left end, clear of its text.
Vec2 BlankSpotOn(const Button& button)
{
    const Rect rect = button.rectTransform().ScreenRect();
    return {rect.min.x + 10, rect.center().y};
}

using ShowcaseTest = RuntimeTest;

TEST_F(ShowcaseTest, WhatIsDrawnIsWhatAnswersThePointer)
{
    HeadlessHost host(runtime, clock);
    const Showcase showcase = BuildShowcase(AddObject());
    int clicks = 0;
    showcase.buttons.back()->onClick.Add(*this, [&] { ++clicks; });
    host.RunFor(1s);
    // For the eye.
    host.Capture().SavePng(std::filesystem::path(testing::TempDir()) / "nimbo-showcase.png");
    EXPECT_LE(host.Draw().drawCalls, 120);

    // Takes a point 1.5 above the bus's own origin, so that the ray meets its body and not the
    // ground at its foot.
    const Vec2 bus = showcase.camera.WorldToScreenPoint(showcase.bus.transform().ToWorld({0, 1.5f, 0}));
    EXPECT_EQ(EventSystem::Raycast(bus).object, &showcase.bus);

    host.Drag({200, 60}, {200, 900});
    host.RunFor(2s);
    // Read only after the drag and the wait, because scrolling moves the button's rectangle.
    const Vec2 lastButton = BlankSpotOn(*showcase.buttons.back());
    // The exact colour match needs a spot without text. The same spot is tapped next, which ties
    // the picture to the pointer.
    EXPECT_EQ(host.Capture().at(lastButton), glm::u8vec3(0x52, 0xB6, 0x58));
    host.Tap(lastButton);
    EXPECT_EQ(clicks, 1);
}

TEST(HeadlessHostTest, TakingPicturesChangesNothingInTheGame)
{
    // Each call builds its own clock and runtime from the same seed, so the two results can differ
    // only through the captures.
    const auto play = [](bool watched) {
        FakeClock clock;
        Runtime runtime(clock, {.seed = 5});
        HeadlessHost host(runtime, clock, {.size = {108, 192}});
        const Showcase showcase = BuildShowcase(runtime.scenes().active().AddObject("Showcase"));
        for (int second = 0; second < 3; ++second)
        {
            host.RunFor(1s);
            if (watched)
                host.Capture();
        }
        std::vector<Vec3> places;
        for (const SceneObject* figure : showcase.figures)
            places.push_back(figure->transform().position());
        return places;
    };
    EXPECT_EQ(play(true), play(false));
}

// An X server of the test's own, so that it never moves anybody's mouse.
class VirtualDisplay
{
public:
    // Xvfb picks a free display and writes its number and a newline to the pipe, so reading it
    // also waits until the server is up. "99" becomes ":99".
    VirtualDisplay()
    {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0)
            throw std::runtime_error("Cannot make a pipe");
        std::string command = fmt::format("exec Xvfb -displayfd {} -screen 0 1280x1200x24 2>/dev/null", ends[1]);
        std::string shell = "sh";
        std::string flag = "-c";
        const std::array<char*, 4> arguments{shell.data(), flag.data(), command.data(), nullptr};
        if (posix_spawnp(&_server, "sh", nullptr, nullptr, arguments.data(), environ) != 0)
            throw std::runtime_error("Cannot start Xvfb");
        // The parent must give up its writing end, or the read below would never see the end of
        // the pipe if the server died early.
        close(ends[1]);
        std::string name = ":";
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';)
            name += digit;
        close(ends[0]);
        setenv("DISPLAY", name.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    // A copy would stop and reap the same process twice.
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay()
    {
        kill(_server, SIGTERM);
        waitpid(_server, nullptr, 0);
    }

private:
    pid_t _server = 0;
};

// Waits for xdotool to finish. The pattern matches the whole title, so it must stay equal to the
// name given to the window host. A failed command is reported but does not stop the test.
void ToWindow(const std::string& action)
{
    EXPECT_EQ(std::system(("xdotool search --name '^Showcase$' " + action).c_str()), 0) << action;
}

void Send(SDL_EventType type)
{
    SDL_Event event{.type = type};
    // SDL copies the event into its queue, so a local one will do.
    SDL_PushEvent(&event);
}

// Uses the window as a player would, and notes what the game is told.
class Visitor : public Component
{
public:
    explicit Visitor(const Showcase& showcase) : _showcase(showcase) {}

    std::vector<std::string> story;

private:
    void OnStart() override
    {
        _showcase.buttons.at(1)->onClick.Add(*this, [this] { story.emplace_back("click"); });
        StartTask(Visit());
    }

    Task Visit()
    {
        const auto& screen = Runtime::Service<Screen>();
        ToWindow("windowsize %1 450 800");
        // The resize reaches the game some frames after xdotool returns, so the size is polled.
        while (screen.size() != glm::ivec2(450, 800))
            co_await NextFrame();
        co_await NextFrame();

        const glm::ivec2 button = BlankSpotOn(*_showcase.buttons.at(1));
        // The game measures y upwards from the bottom and X downwards from the top: at height 800,
        // a y of 100 becomes 700.
        ToWindow(fmt::format("mousemove --window %1 {} {} click 1", button.x, screen.height() - button.y));
        while (story.empty())
            co_await NextFrame();

        // X reports a turn of the wheel downwards as button 5.
        ToWindow("click 5");
        while (_showcase.list.content().anchoredPosition().y <= 0)
            co_await NextFrame();

        // The pause callback maps the window again, so this task only has to wait for the resume.
        // The earlier click keeps back() valid.
        ToWindow("windowunmap");
        while (story.back() != "resume")
            co_await NextFrame();

        // Set before the events are sent, so that this pause does not map a window that was never
        // unmapped.
        _onPhone = true;
        Send(SDL_APP_WILLENTERBACKGROUND);
        Send(SDL_APP_DIDENTERFOREGROUND);
        co_await NextFrame();
        co_await NextFrame();
        std::raise(SIGTERM);
    }

    void OnApplicationPause(bool paused) override
    {
        story.emplace_back(paused ? "pause" : "resume");
        if (paused && !_onPhone)
            ToWindow("windowmap");
    }

    void OnApplicationQuit() override { story.emplace_back("quit"); }

    const Showcase& _showcase;
    bool _onPhone = false;
};

TEST(WindowHostTest, ARealWindowIsResizedClickedScrolledMinimisedAndTerminated)
{
    if (std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0)
        GTEST_SKIP() << "Needs Xvfb and xdotool";

    // Declared first, so that the server is there before the window opens and is stopped only
    // after the host has gone.
    const VirtualDisplay display;
    const SystemClock clock;
    Runtime runtime(clock, {});
    WindowHost host(runtime, "Showcase");
    SceneObject& root = runtime.scenes().active().AddObject("Showcase");
    const Showcase showcase = BuildShowcase(root);
    const auto& visitor = root.Add<Visitor>(showcase);

    bool gaveUp = false;
    // The visitor's waits have no limit of their own, so this condition is what ends a run that
    // got stuck.
    host.Run([&] { return gaveUp = clock.realTime() > 120; });
    EXPECT_FALSE(gaveUp);
    // The first pause and resume come from unmapping the window, the second pair from the events
    // that were sent.
    EXPECT_THAT(visitor.story, testing::ElementsAre("click", "pause", "resume", "pause", "resume", "quit"));
}

TEST(WindowHostTest, WhatPlaysReachesTheLoudspeakers)
{
    const SystemClock clock;
    Runtime runtime(clock, {});
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Only a device asks a clip for its samples.
    bool heard = false;
    const auto samples = [&heard] {
        heard = true;
        return std::vector(2 * AudioClip::kSampleRate, 0.1f);
    };
    // Played before any host exists, so the sound must still reach the device that the host opens
    // later.
    Runtime::Service<Audio>().Play(std::make_shared<AudioClip>(AudioClip{"Music", 1, samples}), 1, true);

    const WindowHost host(runtime, "Sound");
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_TRUE(heard);
}

} // namespace
} // namespace Nimbo
