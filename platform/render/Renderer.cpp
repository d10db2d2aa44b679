#include "platform/render/Renderer.h"

#include "platform/render/Camera.h"
#include "platform/render/Frustum.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Occluder.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/Sun.h"
#include "platform/scene/Transform.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include <unordered_map>

namespace Nimbo {
namespace {

constexpr int kViewportMargin = 512;
constexpr float kDistantPixels = 24;
// Zoomed out, the shadow of a wheel or a suitcase is not worth its draw call.
constexpr float kSmallestCasterTexels = 10;
constexpr float kDotRows = 192;
// How far, in pixels of the world's picture, post-processing reads around a pixel: the bloom is gathered into a picture
// a quarter as wide, blurred over two of its texels each way and read filtered, which makes 16.
constexpr float kPostProcessingReach = 20;

Cutout CutoutOf(const MeshRenderer& renderer)
{
    return {renderer.GetMaterialValue(Material::kDotSize).x, renderer.GetMaterialValue(Material::kPlane)};
}

DrawItem ItemOf(const MeshRenderer& renderer, const MeshPtr& mesh)
{
    return {mesh, renderer.transform().localToWorld(), renderer.tints(), renderer.swing()};
}

// The box around a caster and all that it can shade, down to the ground.
Bounds WithShadow(Bounds caster, const Vec3& sunDirection)
{
    const Vec3 fall = sunDirection * (std::max(caster.max.y, 0.0f) / std::max(-sunDirection.y, 0.01f));
    return {glm::min(caster.min, caster.min + fall), glm::max(caster.max, caster.max + fall)};
}

// Clipping triangles is slow in software, and dropping their pixels is not. So the viewport is made larger than the
// picture; the answer is the scale that keeps everything in its place.
Mat4 WidenViewport(glm::ivec2 size)
{
    glm::ivec2 largest;
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, &largest.x);
    const glm::ivec2 margin = glm::clamp((largest - size) / 2, 0, kViewportMargin);
    const glm::ivec2 widened = size + 2 * margin;
    glViewport(-margin.x, -margin.y, widened.x, widened.y);
    return glm::scale(Mat4(1), Vec3(Vec2(size) / Vec2(widened), 1));
}

void ResetState()
{
    for (GLenum feature : {GL_BLEND, GL_SCISSOR_TEST, GL_CULL_FACE, GL_DEPTH_TEST})
        glDisable(feature);
}

} // namespace

Renderer::Renderer(std::unique_ptr<Overlay> overlay) : _overlay(std::move(overlay)) {}

DrawStats Renderer::DrawScreen(const GlSurface& target, const std::function<void()>& beforeTarget)
{
    std::vector<const Camera*> cameras;
    if (const Camera* main = Camera::Main())
    {
        cameras.push_back(main);
        for (const Handle<Camera>& stacked : main->stack())
        {
            if (stacked && stacked->isActiveAndEnabled())
                cameras.push_back(stacked.get());
        }
    }

    const auto& screen = Runtime::Service<Screen>();
    const bool reduced = screen.size() != target.size;
    const GlSurface surface = reduced ? FitTarget(_reducedScreen, screen.size()).surface() : target;
    DrawStats stats;
    const std::optional<Rect> cover = _overlay ? _overlay->Cover() : std::nullopt;
    DrawWorld(cameras, surface, screen.renderScale(), true, stats, beforeTarget, cover);
    DrawOverlay(surface, {surface.size, cameras, true, stats});
    if (reduced)
        surface.StretchOver(target);
    return stats;
}

DrawStats Renderer::DrawCameras(std::span<const Camera* const> cameras, const GlSurface& target)
{
    DrawStats stats;
    DrawWorld(cameras, target, 1, false, stats, [] {});
    DrawOverlay(target, {target.size, cameras, false, stats});
    return stats;
}

void Renderer::DrawWorld(std::span<const Camera* const> cameras, const GlSurface& target, float scale, bool antialiased,
                         DrawStats& stats, const std::function<void()>& beforeTarget, const std::optional<Rect>& cover)
{
    ResetState();
    SortRenderers();
    if (cameras.empty())
    {
        beforeTarget();
        target.Bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }

    const Camera::Settings& base = cameras.front()->settings();
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(Vec2(target.size) * scale)), 1);
    const GlTarget& scene = FitTarget(_scene, size, GlTexture::Format::Rgba, true);
    // Under the cover the world is left out, except where post-processing reads it for a pixel that shows.
    std::optional<Rect> hidden;
    if (cover)
    {
        const Vec2 toScene = Vec2(size) / Vec2(target.size);
        hidden =
            WholePixelsOf({cover->min * toScene + kPostProcessingReach, cover->max * toScene - kPostProcessingReach});
    }
    const auto& suns = Runtime::Service<RenderScene>().suns;
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    for (const Camera* camera : cameras)
    {
        const bool first = camera == cameras.front();
        if (!first && !HasAnythingOn(camera->settings().layer))
            continue;
        MeshPass pass{.kind = MeshPass::Kind::Solid,
                      .viewProjection = camera->ViewProjection(Vec2(target.size).x / Vec2(target.size).y),
                      .stats = stats,
                      .lighting = suns.empty() ? Lighting() : suns.back()->lighting(),
                      .dotSpacing = std::max(4.0f, std::round(Vec2(size).y / kDotRows)),
                      .hidden = hidden};
        if (camera->settings().shadows && camera->settings().layer == RenderLayer::World)
            pass.shadows = DrawShadows(pass, size.y);
        scene.surface().Bind();
        glClearColor(base.background.r, base.background.g, base.background.b, 0);
        glClear(first ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
        DrawView(*camera, pass, size);
    }
    ResetState();

    // Edges are smoothed by the last pass rather than by multisampling, which doubles a frame's cost on a software
    // rasteriser. Every device does the same, so pictures are alike everywhere; the interface comes later and stays
    // sharp.
    // The rasteriser's threads finish the picture before while this one is handed to them.
    beforeTarget();
    if (base.postProcessing)
        _postProcessor.Apply(scene.texture(), target, antialiased && base.antialiasing, stats, cover);
    else
        scene.surface().StretchOver(target);
}

// Only what changed since the last frame is looked at again, so that a still frame costs next to nothing.
void Renderer::SortRenderers()
{
    const auto& scene = Runtime::Service<RenderScene>();
    if (std::exchange(_trackedRevision, scene.renderersRevision) != scene.renderersRevision)
        TrackRenderers(scene.renderers);

    _loose.clear();
    for (Tracked& tracked : _tracked)
    {
        const MeshRenderer& renderer = *tracked.renderer;
        const Stamp stamp{renderer.revision(), renderer.transform().version(), renderer.material().get(),
                          renderer.material() ? renderer.material()->revision() : 0};
        if (tracked.stamp != stamp)
        {
            tracked.stamp = stamp;
            Sort(tracked);
        }
        if (!tracked.scenery && renderer.mesh())
            _loose.push_back({&renderer, tracked.bounds, tracked.cutout});
    }
    _scenery.Commit();
}

// Renderers come and go mostly at the end of the list, so the unchanged start of it is kept as it is.
void Renderer::TrackRenderers(const std::vector<const MeshRenderer*>& renderers)
{
    std::size_t same = 0;
    while (same < std::min(_tracked.size(), renderers.size()) && _tracked[same].id == renderers[same]->id())
        ++same;

    std::unordered_map<std::uint64_t, Tracked> gone;
    for (const Tracked& tracked : std::span(_tracked).subspan(same))
        gone.emplace(tracked.id, tracked);
    _tracked.resize(same);
    for (const MeshRenderer* renderer : std::span(renderers).subspan(same))
    {
        const auto found = gone.find(renderer->id());
        if (found == gone.end())
        {
            _tracked.push_back({renderer, renderer->id()});
            continue;
        }
        _tracked.push_back(found->second);
        _tracked.back().renderer = renderer;
        gone.erase(found);
    }
    for (const auto& [id, tracked] : gone)
    {
        if (tracked.scenery)
            _scenery.Remove(id);
    }
}

void Renderer::Sort(Tracked& tracked)
{
    const MeshRenderer& renderer = *tracked.renderer;
    tracked.cutout = CutoutOf(renderer);
    const bool scenery =
        renderer.mesh() && renderer.isStatic() && renderer.layer() == RenderLayer::World && tracked.cutout == Cutout{};
    if (scenery)
        _scenery.Put(renderer.id(), ItemOf(renderer, renderer.mesh()), renderer.castsShadows());
    else if (tracked.scenery)
        _scenery.Remove(renderer.id());
    tracked.scenery = scenery;
    tracked.bounds = scenery ? Bounds() : renderer.bounds();
}

bool Renderer::HasAnythingOn(RenderLayer layer) const
{
    return layer == RenderLayer::World ||
           std::ranges::any_of(_loose, [layer](const Loose& loose) { return loose.renderer->layer() == layer; });
}

ShadowLookup Renderer::DrawShadows(const MeshPass& view, int pictureHeight)
{
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2);
    const MeshPass pass = _shadowMap.Begin(view, pictureHeight, _scenery, _shaders);
    _batcher.Clear();
    const Frustum frustum(view.viewProjection);
    const ShadowLookup lookup = _shadowMap.lookup();
    for (const auto& [renderer, bounds, cutout] : _loose)
    {
        // What is being seen through must not darken what it reveals.
        const bool casts = renderer->castsShadows() && renderer->layer() == RenderLayer::World && cutout.dotSize == 0;
        if (casts && glm::length(bounds.size()) >= kSmallestCasterTexels * lookup.metresPerTexel &&
            frustum.Touches(WithShadow(bounds, view.lighting.sunDirection)))
            _batcher.Add(ItemOf(*renderer, renderer->shadowMesh()), cutout);
    }
    _batcher.Draw(pass, _shaders);
    glDisable(GL_POLYGON_OFFSET_FILL);
    return lookup;
}

void Renderer::DrawView(const Camera& camera, MeshPass pass, glm::ivec2 size)
{
    const Vec3 eye = camera.transform().position();
    const RenderLayer layer = camera.settings().layer;
    _batcher.Clear();
    const Frustum frustum(pass.viewProjection);
    const std::optional<Occluder> occluder =
        pass.hidden ? std::optional<Occluder>(std::in_place, pass.viewProjection, *pass.hidden, size) : std::nullopt;
    for (const auto& [renderer, bounds, cutout] : _loose)
    {
        if (renderer->layer() != layer || !frustum.Touches(bounds) || (occluder && occluder->Hides(bounds)))
            continue;
        const float viewHeight = 2 * camera.HalfExtentsAt(glm::distance(bounds.center(), eye), 1).y;
        const bool distant = bounds.size().y * Vec2(size).y < kDistantPixels * viewHeight;
        _batcher.Add(ItemOf(*renderer, distant ? renderer->distantMesh() : renderer->mesh()), cutout);
    }
    const bool world = layer == RenderLayer::World;
    if (world)
    {
        for (const ParticleSystem* particles : Runtime::Service<RenderScene>().particleSystems)
            particles->ForEachParticle([this](const DrawItem& particle) { _batcher.Add(particle); });
        const Vec3 forward = camera.transform().forward();
        _scenery.Cull(pass.viewProjection, camera.orthographic() ? std::optional(forward) : std::nullopt, occluder);
    }

    pass.viewProjection = WidenViewport(size) * pass.viewProjection;
    if (world)
        _scenery.Draw(pass, _shaders);
    _batcher.Draw(pass, _shaders);

    // Glass is pale and flat enough to blend unsorted. It dims the glow behind it, which is in the alpha channel.
    pass.kind = MeshPass::Kind::Glass;
    pass.shadows.reset();
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    if (world)
        _scenery.Draw(pass, _shaders);
    _batcher.Draw(pass, _shaders);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void Renderer::DrawOverlay(const GlSurface& target, const OverlayFrame& frame)
{
    if (!_overlay)
        return;
    target.Bind();
    _overlay->Draw(frame);
    ResetState();
}

} // namespace Nimbo
