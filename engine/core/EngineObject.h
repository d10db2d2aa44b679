// The base of everything that the engine ticks.
#pragma once

#include "engine/Prelude.h"
#include "platform/base/Handle.h"

#include <cstdint>
#include <string>

namespace NimboEngine {

class Engine;

class IEngineObject : public virtual Trackable
{
public:
    virtual std::int64_t instanceId() const = 0;
    virtual const std::string& name() const = 0;
    virtual void EngineStart() = 0;
    virtual void EngineUpdate() = 0;
    virtual void Destroy() = 0;

private:
    friend class Engine;

    // Where the engine keeps it, or -1 while it is not among the engine's slots.
    int _engineSlot = -1;
};

// Ticks from its construction on. The engine never owns it: its owner may let go of it at any time, in the middle of
// a tick or after the engine is gone, and it is not ticked again.
class EngineObject : public IEngineObject
{
public:
    EngineObject();
    ~EngineObject() override;
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;

    std::int64_t instanceId() const final { return _instanceId; }
    const std::string& name() const final { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    void EngineStart() override { OnEngineStart(); }
    void EngineUpdate() override { OnEngineUpdate(); }

    // Stops the ticks, once the running tick is over. The object stays usable.
    void Destroy() final;

    virtual std::string ToString() const;

protected:
    virtual void OnEngineStart() {}
    virtual void OnEngineUpdate() {}

    // Until Wake(), the engine passes over this object. Only for an object whose update would change nothing and
    // raise nothing: whatever could give it something to do must wake it, and it then runs in the same tick if its
    // slot has not been reached yet, as if it had never slept. A new object is awake.
    void Sleep();
    void Wake();

private:
    Handle<Engine> _engine;  // empty once the engine is gone
    bool _registered = true; // until Destroy()
    std::int64_t _instanceId;
    std::string _name;
};

} // namespace NimboEngine
