// The volume that a camera or the sun sees, for leaving out what cannot show.
#pragma once

#include "platform/base/Math.h"

#include <algorithm>
#include <array>

namespace Nimbo {

class Frustum
{
public:
    explicit Frustum(const Mat4& viewProjection)
    {
        const Mat4 rows = glm::transpose(viewProjection);
        _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                   rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    }

    // May answer true for a box just outside a corner.
    bool Touches(const Bounds& box) const
    {
        return std::ranges::all_of(_planes, [&](const Vec4& plane) {
            const auto reach = [&](int axis) {
                return std::max(plane[axis] * box.min[axis], plane[axis] * box.max[axis]);
            };
            return reach(0) + reach(1) + reach(2) + plane.w >= 0;
        });
    }

private:
    std::array<Vec4, 6> _planes;
};

} // namespace Nimbo
