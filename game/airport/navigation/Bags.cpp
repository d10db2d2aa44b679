#include "game/airport/navigation/Bags.h"

namespace Nimbo::Bags {

SceneObject* HeldBy(const SceneObject& holder)
{
    for (SceneObject& child : holder.children())
    {
        if (child.activeSelf())
            return &child;
    }
    return nullptr;
}

void PutOn(SceneObject& bag, SceneObject& holder)
{
    bag.SetParent(&holder);
    bag.transform().SetLocalPosition(Vec3(0));
    bag.transform().SetLocalRotation(kNoRotation);
    // Below an inactive holder it has gone back to its pool, and must not turn up here again later.
    if (!holder.activeInHierarchy())
        Hide(&bag);
}

void Hide(SceneObject* bag)
{
    if (bag != nullptr)
        bag->SetActive(false);
}

void HideAllOn(const SceneObject& holder)
{
    for (SceneObject& child : holder.children())
        Hide(&child);
}

} // namespace Nimbo::Bags
