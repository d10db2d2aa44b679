// Runs the game in a window, in real time and with sound.
#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>

namespace Nimbo {

class Runtime;
class WindowGraphics;

class WindowHost
{
public:
    // Make it before the first scene is loaded. Throws FatalError without a display, OpenGL ES 3.0 or the shaders.
    WindowHost(Runtime& runtime, const std::string& title, glm::ivec2 size = {540, 960});

    // Steps and draws at the game's target frame rate until the window is closed, SIGINT or SIGTERM arrives, or `done`
    // answers true; then tells the game that it is quitting. While minimised or in the background the game is paused.
    void Run(const std::function<bool()>& done = nullptr);

private:
    void ReadWindow();
    void PauseWhileOutOfSight();

    Runtime& _runtime;
    std::shared_ptr<WindowGraphics> _graphics;
};

} // namespace Nimbo
