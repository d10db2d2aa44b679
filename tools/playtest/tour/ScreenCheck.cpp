#include "tools/playtest/tour/ScreenCheck.h"

#include "content/windows/kit/Theme.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Widgets.h"

#include <regex>

namespace Nimbo::Content {
namespace {

// In canvas units, two of which are a pixel of the default window.
constexpr float kSmallestText = 24;
constexpr float kSlack = 1;

std::string PathOf(const SceneObject& object)
{
    const SceneObject* parent = object.parent();
    return parent == nullptr || parent->Get<Canvas>() != nullptr ? object.name()
                                                                 : PathOf(*parent) + "/" + object.name();
}

std::optional<std::string> BlemishOf(const Label& label)
{
    static const std::regex kTag("</?(style|link|sprite|color|size|b|br)\\b[^>]*>");
    static const std::regex kUnfinished("[<>{}]|[A-Za-z]{2}\\.[A-Za-z]{2}|\\b(nan|NaN|inf|Infinity)\\b");
    if (std::regex_search(std::regex_replace(label.text(), kTag, " "), kUnfinished))
        return "is not fit to be read";

    const TextLayout& layout = label.layout();
    if (glm::any(glm::greaterThan(layout.extent, label.rectTransform().size() + kSlack)))
        return "does not fit";
    if (const float size = label.format().size * layout.scale; size < kSmallestText)
        return fmt::format("has shrunk to {:.0f}", size);
    return std::nullopt;
}

} // namespace

std::vector<std::string> FindBlemishes()
{
    std::vector<std::string> found;
    for (const Label* label : Runtime::current().scenes().FindAll<Label>())
    {
        if (const auto blemish = label->text().empty() ? std::nullopt : BlemishOf(*label))
            found.push_back(fmt::format("'{}' {} ({})", label->text(), *blemish, PathOf(label->object())));
    }
    for (const Button* button : Runtime::current().scenes().FindAll<Button>())
    {
        const Image* face = button->object().Get<Image>();
        const Vec2 size =
            button->object().Get<RectTransform>()->size() + (face != nullptr ? 2 * face->raycastMargin() : 0);
        if (std::min(size.x, size.y) + kSlack < Theme::kTapSize)
            found.push_back(fmt::format("{} is only {:.0f} by {:.0f}", PathOf(button->object()), size.x, size.y));
    }
    return found;
}

} // namespace Nimbo::Content
