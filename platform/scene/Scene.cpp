/*
 * Returns a separate list, so the scene's roots may change while a caller walks it.
 */
#include "platform/scene/Scene.h"

namespace Nimbo {

std::vector<SceneObject*> Scene::roots() const
{
    std::vector<SceneObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots)
        roots.push_back(root.get());
    return roots;
}

} // namespace Nimbo
