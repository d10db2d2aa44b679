#include "content/models/ModelPart.h"

#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Nimbo::Content {

MeshPtr Compose(const std::function<void(MeshBuilder&)>& draw)
{
    MeshBuilder mesh;
    draw(mesh);
    return mesh.Build();
}

SceneObject& AddPart(SceneObject& parent, std::string name, MeshPtr mesh, Vec3 position)
{
    SceneObject& part = parent.AddChild(std::move(name), position);
    part.Add<MeshRenderer>(std::move(mesh));
    return part;
}

SceneObject& AddTintedPart(SceneObject& parent, std::string name, MeshPtr mesh, Color tint, Vec3 position)
{
    SceneObject& part = parent.AddChild(std::move(name), position);
    part.Add<MeshRenderer>(std::move(mesh)).SetTint(1, tint);
    return part;
}

TurningModel AddTurningModel(SceneObject& parent, std::string name, MeshPtr base, MeshPtr head, float headHeight)
{
    SceneObject& root = AddPart(parent, std::move(name), std::move(base));
    return {.root = root, .head = AddPart(root, "Head", std::move(head), {0, headHeight, 0})};
}

} // namespace Nimbo::Content
