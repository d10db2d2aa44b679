// Turns the mouse and the touches into pointer events for the interface and for colliders in the world.
#pragma once

#include "platform/widgets/PointerEvents.h"

#include <array>
#include <map>

namespace Nimbo {

// Nothing answers pointers until a scene has one of these.
class StandardInputModule : public Component
{
public:
    // Once a frame, before the updates, while it is the event system's current module.
    virtual void Process();

    // The mouse's is that of its left button. A lifted finger's lasts until the next frame. Null for an unknown finger,
    // unless `create` is set.
    PointerEventData* FindPointerData(int pointerId, bool create = false);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ProcessTouch(const Touch& touch);
    void ProcessMouse(const Input& input);

    std::array<PointerEventData, 3> _mouse;
    std::map<int, PointerEventData> _touches;
};

// A service.
class EventSystem : public Trackable
{
public:
    EventSystem();

    // Of the enabled modules, the one enabled last; null when there is none.
    StandardInputModule* currentInputModule() const { return _modules.empty() ? nullptr : _modules.back().get(); }
    void AddModule(StandardInputModule& module) { _modules.emplace_back(&module); }
    void RemoveModule(const StandardInputModule& module);

    // The frontmost graphic that stops pointers, or else the nearest collider that the main camera sees there.
    static RaycastResult Raycast(Vec2 screenPosition);
    // How many pixels a press may wander before it is a drag.
    static float DragThreshold();

private:
    std::vector<Handle<StandardInputModule>> _modules;
};

} // namespace Nimbo
