// Bags are pooled objects that pass between figures, belts and trailers as children of whatever holds them.
#pragma once

#include "game/core/SpawnerConnector.h"

namespace Nimbo {

using BagSpawnerConnector = SpawnerConnector<SceneObject>;

// It starts switched off, so figures carry no bags until its connector is enabled. Carts get theirs regardless.
class BagSpawner final : public SpawnerDelegate<SceneObject>
{
public:
    using SpawnerDelegate::SpawnerDelegate;

private:
    void OnRegisterToModule(BagSpawnerConnector& connector) override
    {
        SpawnerDelegate::OnRegisterToModule(connector);
        SetEnabled(false);
    }
};

// A hidden bag is back in its pool, and no longer counts as held even though it is still a child.
namespace Bags {

SceneObject* HeldBy(const SceneObject& holder);
void PutOn(SceneObject& bag, SceneObject& holder);
void Hide(SceneObject* bag);
void HideAllOn(const SceneObject& holder);

} // namespace Bags
} // namespace Nimbo
