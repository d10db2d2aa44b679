/*
 * Registers renderers with the scene while they are enabled, and works out their world bounds and
 * material values on request.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace Nimbo {

Bounds MeshRenderer::bounds() const
{
    return (_mesh ? _mesh->bounds() : Bounds()).Transformed(transform().localToWorld());
}

Vec4 MeshRenderer::GetMaterialValue(std::string_view name) const
{
    if (const std::optional<Vec4> own = _propertyBlock.Find(name))
        return *own;
    return _material ? _material->GetVector(name) : Vec4(0);
}

void MeshRenderer::OnEnable()
{
    auto& scene = Runtime::Service<RenderScene>();
    // The id survives disabling, so Renderer::TrackRenderers recognises a renderer that returns
    // elsewhere in the list. Zero means none yet.
    if (_id == 0)
        _id = ++scene.lastRendererId;
    scene.renderers.push_back(this);
    ++scene.renderersRevision;
}

void MeshRenderer::OnDisable()
{
    // What comes and goes is near the end.
    auto& scene = Runtime::Service<RenderScene>();
    // A reverse iterator's base lies one past its element, hence the step back.
    scene.renderers.erase(std::find(scene.renderers.rbegin(), scene.renderers.rend(), this).base() - 1);
    ++scene.renderersRevision;
}

void MarkStatic(SceneObject& root)
{
    for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>(Search::IncludeInactive))
        renderer->SetStatic(true);
}

} // namespace Nimbo
