/*
 * Ties an object to the engine that is current at its construction: the constructor registers it,
 * and Destroy or the destructor takes it out again.
 */
#include "engine/core/EngineObject.h"

#include "engine/core/Engine.h"
#include "platform/base/TypeName.h"

#include <fmt/format.h>

#include <utility>

namespace NimboEngine {

EngineObject::EngineObject()
    : _engine(&Engine::instance()), _instanceId(_engine->DrawInstanceId()),
      _name(fmt::format("EngineObject[{}]", _instanceId))
{
    _engine->RegisterInstance(*this);
}

EngineObject::~EngineObject()
{
    // Within a tick Destroy only queues the id, so ForgetInstance must also clear the engine's
    // pointer at once, or the same tick could still call the deleted object.
    Destroy();
    if (Engine* engine = _engine.get())
        engine->ForgetInstance(*this);
}

void EngineObject::Destroy()
{
    // Once only: afterwards the id may be another object's.
    if (Engine* engine = _engine.get(); engine != nullptr && std::exchange(_registered, false))
        engine->UnregisterInstance(*this);
}

void EngineObject::Sleep()
{
    if (Engine* engine = _engine.get(); engine != nullptr && _registered)
        engine->SetAwake(*this, false);
}

void EngineObject::Wake()
{
    if (Engine* engine = _engine.get(); engine != nullptr && _registered)
        engine->SetAwake(*this, true);
}

std::string EngineObject::ToString() const
{
    return fmt::format("{}: {}", _name, TypeName(*this));
}

} // namespace NimboEngine
