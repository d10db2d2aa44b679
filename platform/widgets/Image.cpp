#include "platform/widgets/Image.h"

#include "platform/base/Time.h"
#include "platform/widgets/Painter.h"

namespace Nimbo {
namespace {

constexpr double kSweepSeconds = 0.8;
constexpr double kShinePeriod = 2.4;
constexpr float kShineStrength = 0.09f;
// Bands of different widths on top of each other make one with soft edges.
constexpr int kShineBands = 4;

// Points to the clockwise side of the ray at that angle from the top.
Vec2 ClockwiseOf(float degrees)
{
    return {std::cos(glm::radians(degrees)), -std::sin(glm::radians(degrees))};
}

} // namespace

float ImageMaterial::GetFloat(std::string_view name) const
{
    const auto found = _values.find(name);
    return found == _values.end() ? 0 : found->second;
}

void Image::SetShine(ShineEffect* shine)
{
    _shine = shine;
}

void Image::Paint(Painter& painter, const Rect& rect)
{
    if (const float speed = _material.GetFloat(ImageMaterial::kZoomSpeed); speed != 0)
        PaintZoom(painter, rect, speed);
    else if (_type == Type::Simple || _fillAmount == 1)
        PaintWhole(painter, rect);
    else if (_fillMethod == FillMethod::Radial360)
        PaintRadialFill(painter, rect);
    else
        PaintLinearFill(painter, rect);

    if (const std::optional<float> progress = _shine ? _shine->progress() : std::nullopt)
        PaintShine(painter, rect, *progress);
}

// A whole box is opaque where DrawBox paints it so; the sprite and the shine lie on top of it.
std::optional<Rect> Image::OpaqueRect(const Rect& rect, const ScreenPlacement& placement) const
{
    const bool whole = _type == Type::Simple || _fillAmount == 1;
    if (!_box || !whole || _material.GetFloat(ImageMaterial::kZoomSpeed) != 0)
        return std::nullopt;
    return Painter::OpaqueRect(rect, *_box, tintedColor(), placement);
}

void Image::PaintWhole(Painter& painter, const Rect& rect) const
{
    if (_box)
        painter.DrawBox(rect, *_box, tintedColor());
    painter.DrawSprite(rect, _sprite, tintedColor());
}

// A box is shortened instead of cut, which keeps its end round.
void Image::PaintLinearFill(Painter& painter, const Rect& rect) const
{
    const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
    Rect filled = rect;
    filled.max[axis] = Lerp(rect.min[axis], rect.max[axis], _fillAmount);
    if (_box)
        painter.DrawBox(filled, *_box, tintedColor());

    Vec2 backwards{};
    backwards[axis] = -1;
    painter.SetCuts({{filled.max, backwards}});
    painter.DrawSprite(rect, _sprite, tintedColor());
}

// Two cuts can only leave a wedge of up to half a turn.
void Image::PaintRadialFill(Painter& painter, const Rect& rect) const
{
    const float sweep = _fillAmount * 360;
    for (const float from : {0.0f, 180.0f})
    {
        if (sweep <= from)
            break;
        const float to = std::min(sweep, from + 180);
        painter.SetCuts({{rect.center(), ClockwiseOf(_fillStartAngle + from)},
                         {rect.center(), -ClockwiseOf(_fillStartAngle + to)}});
        PaintWhole(painter, rect);
    }
}

// Two copies, one twice the size of the other: the larger fades out as the smaller grows into its place.
void Image::PaintZoom(Painter& painter, const Rect& rect, float speed)
{
    _zoomPhase = glm::fract(_zoomPhase + speed * Time::deltaTime());
    painter.SetCuts({{rect.min, {1, 0}}, {rect.min, {0, 1}}, {rect.max, {-1, 0}}, {rect.max, {0, -1}}});
    for (const float doublings : {_zoomPhase, _zoomPhase + 1})
    {
        const Vec2 half = rect.size() * std::exp2(doublings - 1);
        const Color color = tintedColor();
        painter.DrawSprite({rect.center() - half, rect.center() + half}, _sprite,
                           color.WithAlpha(color.a * (1 - std::abs(doublings - 1))));
    }
}

void Image::PaintShine(Painter& painter, const Rect& rect, float progress) const
{
    const Vec2 across = glm::normalize(Vec2(1, -0.45f));
    const float halfWidth = std::min(rect.width(), rect.height()) * 0.3f;
    const float reach = glm::dot(rect.size(), glm::abs(across)) / 2 + halfWidth;
    const Vec2 middle = rect.center() + across * Lerp(-reach, reach, progress);
    const Color light = Color().WithAlpha(kShineStrength * color().a);
    for (int band = 1; band <= kShineBands; ++band)
    {
        const Vec2 offset = across * (halfWidth * static_cast<float>(band) / kShineBands);
        painter.SetCuts({{middle - offset, across}, {middle + offset, -across}});
        if (_box)
            painter.DrawBox(rect, {.radius = _box->radius}, light);
        else
            painter.DrawSprite(rect, _sprite, light, true);
    }
}

void ShineEffect::Play()
{
    if (!_startTime)
        _startTime = Time::frameTime();
}

std::optional<float> ShineEffect::progress() const
{
    if (!_startTime)
        return std::nullopt;
    const double sweep = std::fmod(Time::frameTime() - *_startTime, kShinePeriod) / kSweepSeconds;
    return sweep < 1 ? std::optional(static_cast<float>(sweep)) : std::nullopt;
}

} // namespace Nimbo
