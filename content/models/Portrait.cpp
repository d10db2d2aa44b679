#include "content/models/Portrait.h"

#include "content/models/AircraftModel.h"
#include "content/models/Palette.h"

#include <algorithm>
#include <map>

namespace Nimbo::Content {
namespace {

// A sprite is shrunk by averaging, which smooths the edges.
constexpr int kSize = 224;
constexpr int kOutline = 4;
constexpr float kEmpty = std::numeric_limits<float>::max();

// The vertices in pixels from the top left, filling the picture, with their depths.
std::vector<Vec3> Project(const Mesh& mesh, const Quat& turn)
{
    std::vector<Vec3> points;
    for (const MeshVertex& vertex : mesh.vertices())
        points.push_back(turn * vertex.position * Vec3{1, -1, 1});
    Bounds bounds{points.front(), points.front()};
    for (const Vec3 point : points)
        bounds.Include(point);

    const Vec3 size = bounds.max - bounds.min;
    const float scale = (kSize - 2 * kOutline - 2) / std::max(size.x, size.y);
    for (Vec3& point : points)
        point = (point - bounds.min - size / 2.0f) * scale + kSize / 2.0f;
    return points;
}

class Easel
{
public:
    void Fill(Vec3 a, Vec3 b, Vec3 c, Vec3 color)
    {
        const auto side = [](Vec3 from, Vec3 to, float x, float y) {
            return (to.x - from.x) * (y - from.y) - (to.y - from.y) * (x - from.x);
        };
        const float area = side(a, b, c.x, c.y);
        if (area == 0)
            return;
        const Vec3 low = glm::ceil(glm::min(a, glm::min(b, c))), high = glm::max(a, glm::max(b, c));
        for (float y = low.y; y <= high.y; ++y)
        {
            for (float x = low.x; x <= high.x; ++x)
            {
                const float u = side(b, c, x, y) / area, v = side(c, a, x, y) / area, w = 1 - u - v;
                const float depth = u * a.z + v * b.z + w * c.z;
                const std::size_t pixel = PixelAt(static_cast<int>(x), static_cast<int>(y));
                if (std::min({u, v, w}) < -1e-4f || depth >= _depths[pixel])
                    continue;
                _depths[pixel] = depth;
                Set(pixel, color);
            }
        }
    }

    // White aircraft are shown on white cards.
    void Outline(Color color)
    {
        const auto isPainted = [this](int x, int y) { return _depths[PixelAt(x, y)] != kEmpty; };
        for (int y = kOutline; y < kSize - kOutline; ++y)
        {
            for (int x = kOutline; x < kSize - kOutline; ++x)
            {
                if (isPainted(x, y) &&
                    !(isPainted(x - 1, y) && isPainted(x + 1, y) && isPainted(x, y - 1) && isPainted(x, y + 1)))
                    DabAround(x, y, Vec3{color.r, color.g, color.b} * 255.0f);
            }
        }
    }

    Bitmap Take() { return std::move(_bitmap); }

private:
    static std::size_t PixelAt(int x, int y) { return static_cast<std::size_t>(y) * kSize + x; }

    void Set(std::size_t pixel, Vec3 color)
    {
        for (int channel = 0; channel < 3; ++channel)
            _bitmap.pixels[4 * pixel + channel] = static_cast<std::uint8_t>(std::min(color[channel], 255.0f));
        _bitmap.pixels[4 * pixel + 3] = 255;
    }

    void DabAround(int x, int y, Vec3 color)
    {
        for (int down = -kOutline; down <= kOutline; ++down)
        {
            for (int across = -kOutline; across <= kOutline; ++across)
            {
                const std::size_t pixel = PixelAt(x + across, y + down);
                if (across * across + down * down <= kOutline * kOutline && _depths[pixel] == kEmpty)
                    Set(pixel, color);
            }
        }
    }

    Bitmap _bitmap{kSize, kSize, std::vector<std::uint8_t>(4 * PixelAt(0, kSize))};
    std::vector<float> _depths = std::vector(PixelAt(0, kSize), kEmpty);
};

Bitmap PortraitOf(const Mesh& mesh)
{
    const Quat turn = Euler(0, 0, 38) * Euler(-34, 0, 0) * Yaw(116);
    const Vec3 toLight = Normalized({0.1f, 0.7f, -0.7f});
    const std::vector<Vec3> points = Project(mesh, turn);
    const std::vector<std::uint32_t>& indices = mesh.indices();

    Easel easel;
    for (std::size_t first = 0; first < indices.size(); first += 3)
    {
        const MeshVertex& face = mesh.vertices()[indices[first]];
        const Vec3 normal = turn * face.normal;
        if (normal.z > 0)
            continue;
        const Vec3 light = glm::mix(Vec3{0.66f, 0.7f, 0.82f}, Vec3{1.04f}, std::max(0.0f, glm::dot(normal, toLight)));
        easel.Fill(points[indices[first]], points[indices[first + 1]], points[indices[first + 2]],
                   Vec3(face.color[0], face.color[1], face.color[2]) * light);
    }
    easel.Outline(Palette::kInk);
    return easel.Take();
}

} // namespace

const Sprite& AircraftPortrait(std::string_view designId)
{
    static const auto portraits = [] {
        std::map<const AircraftDesign*, Sprite> all;
        for (const AircraftDesign& design : AircraftDesigns())
            all.emplace(&design, PortraitOf(*ParkedAircraft(design)));
        return all;
    }();
    return portraits.at(&FindAircraftDesign(designId));
}

} // namespace Nimbo::Content
