// What all models share. A model stands on its origin and faces +Z; sizes are given as X by Z, in metres.
//
// A function that returns a mesh and takes no arguments always returns the same one; with arguments it composes a new
// one, which the caller shares between its copies. A Build function adds a subtree to `parent` and returns the parts
// that move, for the caller to wire up.
#pragma once

#include "platform/render/Mesh.h"

#include <functional>
#include <string>

namespace Nimbo {
class MeshBuilder;
class SceneObject;
} // namespace Nimbo

namespace Nimbo::Content {

// A fixed base with one part that turns about its own Y.
struct TurningModel
{
    SceneObject& root;
    SceneObject& head;
};

MeshPtr Compose(const std::function<void(MeshBuilder&)>& draw);

// Adds a child that draws `mesh`.
SceneObject& AddPart(SceneObject& parent, std::string name, MeshPtr mesh, Vec3 position = {0, 0, 0});
SceneObject& AddTintedPart(SceneObject& parent, std::string name, MeshPtr mesh, Color tint, Vec3 position = {0, 0, 0});
TurningModel AddTurningModel(SceneObject& parent, std::string name, MeshPtr base, MeshPtr head, float headHeight);

} // namespace Nimbo::Content
