#include "ui/props/ParticleEffects.h"

namespace Nimbo::UI {

void SpawnPuff::Poof()
{
    // Nothing may be added to a scene that is going away.
    if (!_spawner.enabled() || !scene().isLoaded())
        return;
    if (ParticleSystem* effect = _spawner.GetInstance(transform().position() + _offset))
    {
        effect->object().GetOrAdd<ParticleSystemAutoDispose>();
        effect->Play();
    }
}

void SpawnPuff::OnDisable()
{
    if (enabled())
        Poof();
}

} // namespace Nimbo::UI
