// Pooled particle effects, and the puff that marks an object's coming and going.
#pragma once

#include "game/core/MonoInvoker.h"
#include "game/core/SpawnerConnector.h"
#include "platform/render/ParticleSystem.h"

namespace Nimbo::UI {

using ParticleSystemSpawner = SpawnerDelegate<ParticleSystem>;
using ParticleSystemSpawnerConnector = SpawnerConnector<ParticleSystem>;

// Gives the particle system on its object back to the pool when the effect is over.
class ParticleSystemAutoDispose final : public MonoInvoker
{
private:
    void OnWake() override { _particles = object().Get<ParticleSystem>(); }
    void OnEnable() override { Invoke({*this, &ParticleSystemAutoDispose::Release}, _particles->duration()); }
    void OnDisable() override { CancelInvoke({*this, &ParticleSystemAutoDispose::Release}); }
    void Release() { object().SetActive(false); }

    Handle<ParticleSystem> _particles;
};

// Plays an effect when it is enabled, and when its object is deactivated or destroyed.
class SpawnPuff final : public Component
{
public:
    explicit SpawnPuff(ParticleSystemSpawnerConnector& spawner, const Vec3& offset = Vec3(0))
        : _spawner(spawner), _offset(offset)
    {}

    void Poof();

private:
    void OnEnable() override { Poof(); }
    void OnDisable() override;

    ParticleSystemSpawnerConnector& _spawner;
    Vec3 _offset;
};

} // namespace Nimbo::UI
