// The mouse, keys and touches as they stand in this frame: a service that the host fills.
// Positions are in screen pixels from the bottom left.
#pragma once

#include "platform/base/Handle.h"

#include <glm/glm.hpp>

#include <array>
#include <deque>
#include <span>
#include <variant>
#include <vector>

namespace Nimbo {

enum class MouseButton
{
    Left,
    Right,
    Middle
};

enum class Key
{
    Escape,
    Q
};

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled
};

enum class DeviceOrientation
{
    Unknown,
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight
};

struct Touch
{
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0};
    glm::vec2 deltaPosition{0};
    float pressure = 0;

    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

class Input : public Trackable
{
public:
    Input();

    glm::vec2 mousePosition() const { return _mousePosition; }
    bool GetMouseButton(MouseButton button) const { return _buttons.at(static_cast<int>(button)).held; }
    bool GetMouseButtonDown(MouseButton button) const { return _buttons.at(static_cast<int>(button)).wentDown(); }
    bool GetMouseButtonUp(MouseButton button) const { return _buttons.at(static_cast<int>(button)).wentUp(); }
    // Notches turned in this frame; y is positive away from the player.
    glm::vec2 mouseScrollDelta() const { return _scroll; }
    float mouseWheelAxis() const { return _scroll.y * 0.1f; }

    bool GetKeyDown(Key key) const { return _keys.at(static_cast<int>(key)).wentDown(); }

    // In the order they began. A touch that ends is still listed in that frame.
    std::span<const Touch> touches() const { return _touches; }
    const Touch* FindTouch(int fingerId) const;

    DeviceOrientation deviceOrientation() const { return _orientation; }

    // For hosts and tests. What is queued shows from the next frame on, in order. A press and its release never
    // share a frame, so the quickest tap is still seen, at the place where it happened.
    void QueueMouseMove(glm::vec2 position) { _queue.emplace_back(MouseMove{position}); }
    void QueueMouseButton(MouseButton button, bool down) { _queue.emplace_back(ButtonChange{button, down}); }
    void QueueScroll(glm::vec2 notches) { _queue.emplace_back(Scroll{notches}); }
    void QueueKey(Key key, bool down) { _queue.emplace_back(KeyChange{key, down}); }
    void QueueTouch(int fingerId, TouchPhase phase, glm::vec2 position, float pressure = 1);
    void SetDeviceOrientation(DeviceOrientation orientation) { _orientation = orientation; }
    bool hasQueuedInput() const { return !_queue.empty(); }

private:
    struct Switch
    {
        bool held = false;
        bool changed = false;

        bool wentDown() const { return held && changed; }
        bool wentUp() const { return !held && changed; }
        bool TrySet(bool down);
    };
    struct MouseMove
    {
        glm::vec2 position;
    };
    struct ButtonChange
    {
        MouseButton button;
        bool down;
    };
    struct Scroll
    {
        glm::vec2 notches;
    };
    struct KeyChange
    {
        Key key;
        bool down;
    };

    void BeginFrame();
    // Each answers false when the change has to wait for the next frame.
    bool TryApply(const MouseMove& move);
    bool TryApply(const ButtonChange& change);
    bool TryApply(const Scroll& scroll);
    bool TryApply(const KeyChange& change);
    bool TryApply(const Touch& change);

    std::deque<std::variant<MouseMove, ButtonChange, Scroll, KeyChange, Touch>> _queue;
    glm::vec2 _mousePosition{-1};
    glm::vec2 _scroll{0};
    std::array<Switch, 3> _buttons;
    std::array<Switch, 2> _keys;
    std::vector<Touch> _touches;
    DeviceOrientation _orientation = DeviceOrientation::Portrait;
};

} // namespace Nimbo
