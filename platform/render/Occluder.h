// A part of the picture that the interface paints over wholly, and the test for what lies behind it.
#pragma once

#include "platform/base/Math.h"

#include <array>

namespace Nimbo {

// The pixels that lie wholly inside `rect`. Its corners are whole, so no pixel's centre lies on its edges.
inline Rect WholePixelsOf(const Rect& rect)
{
    const Vec2 low = glm::ceil(rect.min);
    return {low, glm::max(low, glm::floor(rect.max))};
}

class Occluder
{
public:
    // `hidden` is in pixels from the bottom left of a picture of `size`.
    Occluder(const Mat4& viewProjection, const Rect& hidden, glm::ivec2 size)
        : _viewProjection(viewProjection), _low(hidden.min / Vec2(size) * 2.0f - 1.0f),
          _high(hidden.max / Vec2(size) * 2.0f - 1.0f)
    {}

    // Whether all of the box that can be seen lies inside the hidden part. A box that reaches behind the eye is
    // never hidden, since it may show anywhere.
    bool Hides(const Bounds& box) const
    {
        if (_high.x <= _low.x || _high.y <= _low.y)
            return false;
        for (int corner = 0; corner < 8; ++corner)
        {
            const Vec3 point((corner & 1) != 0 ? box.max.x : box.min.x, (corner & 2) != 0 ? box.max.y : box.min.y,
                             (corner & 4) != 0 ? box.max.z : box.min.z);
            const Vec4 clip = _viewProjection * Vec4(point, 1);
            if (clip.w <= 0)
                return false;
            const Vec2 seen = Vec2(clip) / clip.w;
            if (glm::any(glm::lessThan(seen, _low)) || glm::any(glm::greaterThan(seen, _high)))
                return false;
        }
        return true;
    }

    bool operator==(const Occluder&) const = default;

private:
    Mat4 _viewProjection;
    Vec2 _low;
    Vec2 _high;
};

} // namespace Nimbo
