/*
 * Builds a blueprint's object under a parent or at the top of a scene, and hands it back inactive.
 */
#include "platform/scene/Template.h"

#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"

namespace Nimbo {

SceneObject& Blueprint::Build(const Placement& placement) const
{
    Scene& scene = placement.scene != nullptr ? *placement.scene : Runtime::current().scenes().active();
    SceneObject& root = placement.parent != nullptr ? placement.parent->AddChild(name) : scene.AddObject(name);
    // Off before build() adds components, so that none wakes half wired.
    root.SetActive(false);
    root._blueprint = shared_from_this();
    build(root);
    // After build(), so that a given placement overrides the recipe's.
    if (placement.position)
        root.transform().SetPosition(*placement.position);
    if (placement.rotation)
        root.transform().SetRotation(*placement.rotation);
    return root;
}

} // namespace Nimbo
