// A view of the world along its object's forward axis, and the conversions between the world and the screen.
// Screen points are pixels and viewport points fractions, both from the bottom left; z is the distance along the view.
#pragma once

#include "platform/base/Math.h"
#include "platform/render/RenderScene.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Nimbo {

class Camera : public Component
{
public:
    struct Settings
    {
        bool orthographic = true;
        // Half the height of the view, in metres.
        float orthographicSize = 10;
        // From the bottom of the view to its top, in degrees.
        float fieldOfView = 60;
        float nearClip = 0.3f;
        float farClip = 1000;
        Color background = Color::Hex(0xA9DCF5);
        // Only a camera of the world can be the main one. The others draw from its stack.
        RenderLayer layer = RenderLayer::World;
        bool postProcessing = true;
        bool shadows = true;
        // Smooths the edges of the world, as part of post-processing.
        bool antialiasing = true;
    };

    Camera() = default;
    explicit Camera(const Settings& settings) : _settings(settings) {}

    // The camera of the world that was enabled last, or null.
    static Camera* Main();

    const Settings& settings() const { return _settings; }
    bool orthographic() const { return _settings.orthographic; }
    float orthographicSize() const { return _settings.orthographicSize; }
    void SetOrthographicSize(float size) { _settings.orthographicSize = size; }
    float aspect() const;

    // What a slow device can do without.
    void SetPostProcessing(bool on) { _settings.postProcessing = on; }
    void SetShadows(bool on) { _settings.shadows = on; }
    void SetAntialiasing(bool on) { _settings.antialiasing = on; }

    // The cameras that draw over this one's picture, in order.
    const std::vector<Handle<Camera>>& stack() const { return _stack; }
    void AddToStack(Camera& camera) { _stack.emplace_back(&camera); }

    Vec3 WorldToViewportPoint(const Vec3& point) const;
    Vec3 WorldToScreenPoint(const Vec3& point) const;
    Vec3 ScreenToWorldPoint(const Vec3& point) const;
    // Starts on the near plane.
    Ray ScreenPointToRay(const Vec2& point) const;

    // From the world to clip space, for a picture of this shape.
    Mat4 ViewProjection(float aspect) const;
    // Half the width and height of what the camera sees at this distance.
    Vec2 HalfExtentsAt(float distance, float aspect) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Settings _settings;
    std::vector<Handle<Camera>> _stack;
};

} // namespace Nimbo
