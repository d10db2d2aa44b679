#include "content/models/Palette.h"

#include <map>

namespace Nimbo::Content::Palette {

std::optional<Color> Find(std::string_view name)
{
    static const std::map<std::string_view, Color> colors{
        {"White", kWhite},       {"Cloud", kCloud},   {"Steel", kSteel},   {"Slate", kSlate}, {"Ink", kInk},
        {"Cream", kCream},       {"Sand", kSand},     {"Wood", kWood},     {"Bark", kBark},   {"Brick", kBrick},
        {"Red", kRed},           {"Orange", kOrange}, {"Yellow", kYellow}, {"Lime", kLime},   {"Green", kGreen},
        {"Pine", kPine},         {"Teal", kTeal},     {"Sky", kSky},       {"Blue", kBlue},   {"Navy", kNavy},
        {"Purple", kPurple},     {"Pink", kPink},     {"Grass", kGrass},   {"Water", kWater}, {"Asphalt", kAsphalt},
        {"Concrete", kConcrete}, {"Window", kWindow}, {"Glass", kGlass},   {"Wheat", kWheat}};
    const auto found = colors.find(name);
    return found != colors.end() ? std::optional(found->second) : std::nullopt;
}

} // namespace Nimbo::Content::Palette
