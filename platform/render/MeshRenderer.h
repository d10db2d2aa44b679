// Shows a mesh at its object. It does no work from frame to frame: the renderer reads it when there is a picture to
// draw.
#pragma once

#include "platform/render/DrawItem.h"
#include "platform/render/Material.h"
#include "platform/render/RenderScene.h"
#include "platform/scene/Component.h"

namespace Nimbo {

class MeshRenderer : public Component
{
public:
    explicit MeshRenderer(MeshPtr mesh = nullptr) : _mesh(std::move(mesh)) {}

    const MeshPtr& mesh() const { return _mesh; }
    // In the world.
    Bounds bounds() const;

    // Multiplies the colour of the vertices that name this slot, from 1 to 4. Tints and swing do not split a batch.
    void SetTint(int slot, const Color& color)
    {
        _tints.at(slot - 1) = ToTint(color);
        ++_revision;
    }
    const Tints& tints() const { return _tints; }
    // How far the mesh's limbs are turned, in radians.
    float swing() const { return _swing; }
    void SetSwing(float angle) { _swing = angle; }

    // A static renderer is merged with the rest of the scenery. It may still be hidden, changed or moved now and then,
    // but each time the scenery's shadows are drawn again.
    bool isStatic() const { return _static; }
    void SetStatic(bool isStatic)
    {
        _static = isStatic;
        ++_revision;
    }

    bool castsShadows() const { return _castsShadows; }
    void SetCastsShadows(bool casts)
    {
        _castsShadows = casts;
        ++_revision;
    }
    // A simpler mesh that casts the shadow of a moving one. It should lie inside the real mesh, or it will shade it.
    const MeshPtr& shadowMesh() const { return _shadowMesh ? _shadowMesh : _mesh; }
    void SetShadowMesh(MeshPtr mesh) { _shadowMesh = std::move(mesh); }
    // A simpler mesh for a moving one that is only a few pixels tall.
    const MeshPtr& distantMesh() const { return _distantMesh ? _distantMesh : _mesh; }
    void SetDistantMesh(MeshPtr mesh) { _distantMesh = std::move(mesh); }

    RenderLayer layer() const { return _layer; }
    void SetLayer(RenderLayer layer)
    {
        _layer = layer;
        ++_revision;
    }

    const std::shared_ptr<Material>& material() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material)
    {
        _material = std::move(material);
        ++_revision;
    }
    const MaterialPropertyBlock& propertyBlock() const { return _propertyBlock; }
    void SetPropertyBlock(MaterialPropertyBlock block)
    {
        _propertyBlock = std::move(block);
        ++_revision;
    }
    // From the property block if it has the value, otherwise from the material.
    Vec4 GetMaterialValue(std::string_view name) const;

    // Never given to another renderer of the same game.
    std::uint64_t id() const { return _id; }
    // Changes whenever the renderer is set differently, apart from its swing and its material's values: for caches.
    std::uint32_t revision() const { return _revision; }

private:
    void OnEnable() override;
    void OnDisable() override;

    MeshPtr _mesh;
    MeshPtr _shadowMesh;
    MeshPtr _distantMesh;
    Tints _tints = kNoTints;
    float _swing = 0;
    bool _static = false;
    bool _castsShadows = true;
    RenderLayer _layer = RenderLayer::World;
    std::shared_ptr<Material> _material;
    MaterialPropertyBlock _propertyBlock;
    std::uint64_t _id = 0;
    std::uint32_t _revision = 0;
};

// Makes every renderer on and below the object static, active or not.
void MarkStatic(SceneObject& root);

} // namespace Nimbo
