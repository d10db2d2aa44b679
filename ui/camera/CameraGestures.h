// Reads the mouse and the touches as the two gestures that move the camera: panning and zooming.
#pragma once

#include "platform/base/Math.h"

#include <array>

namespace Nimbo {
class Input;
}

namespace Nimbo::UI {

// A pointer that went down over the interface is ignored until it goes down again.
class CameraGestures
{
public:
    enum class InputState
    {
        NONE,
        STARTED,
        MOVE,
        ENDED
    };

    // Once a frame.
    InputState Read(bool allowWheel);

    // How far the panning pointer has moved since the last call, in pixels.
    Vec2 TakePan();

    bool isZooming() const { return _isZooming; }
    // Positive to come closer.
    float zoomInput() const { return _currentZoomInput; }
    const Vec2& zoomPivot() const { return _zoomPivot; }

private:
    static constexpr int kMaxFingerId = 10;

    InputState ReadMouse(const Input& input, bool allowWheel);
    InputState ReadTouches(const Input& input);

    // By finger id; the mouse shares the last.
    std::array<bool, kMaxFingerId + 1> _validFlags{};
    Vec2 _currentInputPosition{};
    Vec2 _lastInputPosition{};
    Vec2 _zoomPivot{};
    int _panningPointerId = -1;
    float _currentZoomInput = 0;
    bool _isZooming = false;
};

} // namespace Nimbo::UI
