// A rounded box or a picture, whole or partly filled, and the shine that can sweep over it.
#pragma once

#include "platform/widgets/BoxStyle.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Sprite.h"

#include <map>
#include <optional>
#include <string_view>

namespace Nimbo {

class ShineEffect;

// The values of an image's effects, by name.
class ImageMaterial
{
public:
    // The picture zooms in without end, doubling this many times a second.
    static constexpr std::string_view kZoomSpeed = "_Speed";

    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { _values[std::string(name)] = value; }

private:
    std::map<std::string, float, std::less<>> _values;
};

// With both a box and a sprite, the sprite lies on the box. A sprite keeps its proportions.
class Image final : public Graphic
{
public:
    enum class Type
    {
        Simple,
        Filled
    };

    // From the left, from the bottom, or clockwise from the start angle.
    enum class FillMethod
    {
        Horizontal,
        Vertical,
        Radial360
    };

    explicit Image(const BoxStyle& box) : _box(box) { SetRaycastTarget(true); }
    explicit Image(Sprite sprite = {}) : _sprite(std::move(sprite)) {}

    const std::optional<BoxStyle>& box() const { return _box; }
    const Sprite& sprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    ImageMaterial& material() { return _material; }

    Type type() const { return _type; }
    void SetType(Type type) { _type = type; }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    // Shows only on a filled image.
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    // Degrees clockwise from the top.
    void SetFillStartAngle(float degrees) { _fillStartAngle = degrees; }

    void SetShine(ShineEffect* shine);

    void Paint(Painter& painter, const Rect& rect) override;
    std::optional<Rect> OpaqueRect(const Rect& rect, const ScreenPlacement& placement) const override;

private:
    void PaintWhole(Painter& painter, const Rect& rect) const;
    void PaintLinearFill(Painter& painter, const Rect& rect) const;
    void PaintRadialFill(Painter& painter, const Rect& rect) const;
    void PaintZoom(Painter& painter, const Rect& rect, float speed);
    void PaintShine(Painter& painter, const Rect& rect, float progress) const;

    std::optional<BoxStyle> _box;
    Sprite _sprite;
    ImageMaterial _material;
    Handle<ShineEffect> _shine;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1;
    float _fillStartAngle = 0;
    float _zoomPhase = 0;
};

// A band of light that crosses an image again and again while it plays.
class ShineEffect final : public Component
{
public:
    explicit ShineEffect(Image& image) { image.SetShine(this); }

    // Does nothing while it plays already.
    void Play();
    void Stop() { _startTime.reset(); }
    bool isPlaying() const { return _startTime.has_value(); }

    // How far across the band is, from 0 to 1; nothing between two sweeps.
    std::optional<float> progress() const;

private:
    std::optional<double> _startTime;
};

} // namespace Nimbo
