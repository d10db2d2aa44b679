#include "platform/render/ShadowMap.h"

#include "platform/render/StaticScenery.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include <limits>

namespace Nimbo {
namespace {

// The heights between which surfaces receive shadows right up to the edges of the picture.
constexpr float kLowestReceiver = -1;
constexpr float kHighestReceiver = 12;
// How far shadows reach when a perspective camera looks at the horizon.
constexpr float kShadowDistance = 250;
// How far towards the sun a flying caster may be.
constexpr float kCasterDistance = 150;
// The map covers this much more than the view needs, so that zooming redraws the scenery only now and then.
constexpr float kZoomSlack = 1.15f;

// The box, as the sun sees it, around the part of the view that can receive shadows.
Bounds ReceiverBounds(const Mat4& viewProjection, const Mat4& worldToSun)
{
    const Mat4 toWorld = glm::inverse(viewProjection);
    const auto unproject = [&](Vec2 corner, float depth) {
        const Vec4 point = toWorld * Vec4(corner, depth, 1);
        return Vec3(point) / point.w;
    };
    const bool perspective = glm::transpose(viewProjection)[3] != Vec4(0, 0, 0, 1);

    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high = -low;
    for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)})
    {
        const Vec3 start = unproject(corner, -1);
        const Vec3 ray = unproject(corner, 1) - start;
        const float limit = perspective ? std::min(1.0f, kShadowDistance / glm::length(ray)) : 1;
        for (float height : {kLowestReceiver, kHighestReceiver})
        {
            const float level = height == kLowestReceiver ? limit : 0;
            const float along = ray.y < 0 ? std::clamp((height - start.y) / ray.y, 0.0f, limit) : level;
            const Vec3 point = worldToSun * Vec4(start + ray * along, 1);
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    return {low, high};
}

} // namespace

MeshPass ShadowMap::Begin(const MeshPass& view, int pictureHeight, StaticScenery& scenery, MeshShaders& shaders)
{
    const int size = pictureHeight > 1200 ? 2048 : 1024;
    const GlTarget& window = FitTarget(_window, glm::ivec2(size), GlTexture::Format::ShadowDepth);
    const GlTarget& sceneryMap = FitTarget(_scenery, glm::ivec2(2 * size), GlTexture::Format::ShadowDepth);

    // The up vector only has to differ from every direction that sunlight takes.
    _worldToSun = glm::lookAtLH(Vec3(0), view.lighting.sunDirection, Vec3(0, 1, 0.001f));
    const Bounds receivers = ReceiverBounds(view.viewProjection, _worldToSun);
    const float needed =
        2 * std::max({receivers.extents().x, receivers.extents().y, 1.0f}) / static_cast<float>(size - 4);
    const bool texelFits =
        _source.metresPerTexel >= needed && _source.metresPerTexel <= needed * kZoomSlack * kZoomSlack;
    const Source source{scenery.revision(), view.lighting.sunDirection,
                        texelFits ? _source.metresPerTexel : needed * kZoomSlack, size};
    _windowCorner = glm::ivec2(glm::round(Vec2(receivers.center()) / source.metresPerTexel)) - size / 2;

    MeshPass pass{.kind = MeshPass::Kind::Shadow, .viewProjection{}, .stats = view.stats, .lighting = view.lighting};
    const glm::ivec2 drift = _windowCorner - _sceneryCorner;
    if (source != _source || drift != glm::clamp(drift, 0, size))
    {
        _source = source;
        _sceneryCorner = _windowCorner - size / 2;
        const float reach = receivers.extents().z + source.metresPerTexel * static_cast<float>(size);
        _depthRange = {receivers.center().z - reach - kCasterDistance, receivers.center().z + reach};
        pass.viewProjection = ViewProjection(_sceneryCorner, 2 * size);
        sceneryMap.surface().Bind();
        glClear(GL_DEPTH_BUFFER_BIT);
        scenery.Draw(pass, shaders);
    }

    const glm::ivec2 from = _windowCorner - _sceneryCorner;
    window.surface().Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneryMap.id());
    glBlitFramebuffer(from.x, from.y, from.x + size, from.y + size, 0, 0, size, size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    pass.viewProjection = ViewProjection(_windowCorner, size);
    return pass;
}

ShadowLookup ShadowMap::lookup() const
{
    const Mat4 clipToMap = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));
    return {&_window.value().texture(), clipToMap * ViewProjection(_windowCorner, _source.size),
            _source.metresPerTexel};
}

Mat4 ShadowMap::ViewProjection(glm::ivec2 corner, int size) const
{
    const Vec2 low = Vec2(corner) * _source.metresPerTexel;
    const Vec2 high = Vec2(corner + size) * _source.metresPerTexel;
    return glm::orthoLH_NO(low.x, high.x, low.y, high.y, _depthRange.x, _depthRange.y) * _worldToSun;
}

} // namespace Nimbo
