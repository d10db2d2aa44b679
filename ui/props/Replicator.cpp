/*
 * Puts copies of a prefab at random points within the ground's bounds, one at each interval up to
 * a limit, and shows the running count.
 */
#include "ui/props/Replicator.h"

#include "game/core/Utils.h"
#include "platform/render/MeshRenderer.h"
#include "platform/widgets/Label.h"

namespace Nimbo::UI {

void Replicator::OnEnable()
{
    _bounds = _ground.bounds();
    InvokeRepeating({*this, &Replicator::Spawn}, _settings.spawnInterval, _settings.spawnInterval);
}

void Replicator::Spawn()
{
    // The count is not reset on enabling, so the limit holds for the component's whole life. With
    // the default limit of 0 nothing is spawned.
    if (_counter >= _settings.maxInstances)
        return;
    _settings.prefab.Instantiate({.position = Utils::RandomPoint(_bounds)});
    _text.SetText("Agents: " + std::to_string(++_counter));
}

} // namespace Nimbo::UI
