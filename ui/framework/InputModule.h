// Publishes each frame's raw pointer input, after the pointer events have gone out.
#pragma once

#include "platform/widgets/EventSystem.h"

namespace Nimbo::UI {

// A scene that takes input has one. Pointer ids are kMousePointerId or a finger id.
class InputModule final : public StandardInputModule
{
public:
    // These belong to the game, so listeners outlast the module of any one scene.
    struct Events
    {
        Event<int> onInputStart;
        // A held mouse button in every frame, a finger only when it has moved.
        Event<int> onInput;
        // Whether the system took the touch away.
        Event<int, bool> onInputEnd;
        // Only to a landscape orientation.
        Event<DeviceOrientation> onOrientationChange;
        Event<> onBackPressed;
    };

    static Events& events();
    // Null when no scene has one.
    static InputModule* instance();

    static bool HasInput();
    // Whether the pointer has pressed, drags or is over an element of the interface.
    static bool HasUIInput(int pointerId);
    // A finger that is not there reads as one that has just come down at the origin.
    static Vec2 GetPosition(int pointerId);
    static float GetPressure(int pointerId);
    static bool GetInputPressed(int pointerId);
    static bool GetInputUp(int pointerId);
    static PointerEventData* GetPointerData(int pointerId, bool create = false);

    void Process() override;

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override { _paused = paused; }

    DeviceOrientation _orientation = DeviceOrientation::Unknown;
    // Frames go on behind an ad or the store's dialog, and the back key must not close the window that opened it.
    bool _paused = false;
};

} // namespace Nimbo::UI
