#include "content/models/Palette.h"

#include <map>

namespace Nimbo::Content::Palette {

std::optional<Color> Find(std::string_view name)
{
    static const std::map<std::string_view, Color> colors{
        {"White", White},       {"Cloud", Cloud},   {"Steel", Steel},   {"Slate", Slate}, {"Ink", Ink},
        {"Cream", Cream},       {"Sand", Sand},     {"Wood", Wood},     {"Bark", Bark},   {"Brick", Brick},
        {"Red", Red},           {"Orange", Orange}, {"Yellow", Yellow}, {"Lime", Lime},   {"Green", Green},
        {"Pine", Pine},         {"Teal", Teal},     {"Sky", Sky},       {"Blue", Blue},   {"Navy", Navy},
        {"Purple", Purple},     {"Pink", Pink},     {"Grass", Grass},   {"Water", Water}, {"Asphalt", Asphalt},
        {"Concrete", Concrete}, {"Window", Window}, {"Glass", Glass}};
    const auto found = colors.find(name);
    return found != colors.end() ? std::optional(found->second) : std::nullopt;
}

} // namespace Nimbo::Content::Palette
