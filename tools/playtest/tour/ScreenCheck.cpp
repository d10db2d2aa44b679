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
// In pixels: how far two texts may touch, or one run past the screen's edge, before it shows.
constexpr float kTouch = 3;

std::string PathOf(const SceneObject& object)
{
    const SceneObject* parent = object.parent();
    return parent == nullptr || parent->Get<Canvas>() != nullptr ? object.name()
                                                                 : PathOf(*parent) + "/" + object.name();
}

// A count such as "12 / 5" that has run past its whole.
bool Overshoots(const std::string& text)
{
    static const std::regex kFraction("\\b(\\d+) ?/ ?(\\d+)\\b");
    for (auto match = std::sregex_iterator(text.begin(), text.end(), kFraction); match != std::sregex_iterator();
         ++match)
    {
        if (std::stoll((*match)[1]) > std::stoll((*match)[2]))
            return true;
    }
    return false;
}

std::optional<std::string> BlemishOf(const Label& label)
{
    static const std::regex kTag("</?(style|link|sprite|color|size|b|br)\\b[^>]*>");
    static const std::regex kUnfinished("[<>{}]|[A-Za-z]{2}\\.[A-Za-z]{2}|\\b(nan|NaN|inf|Infinity)\\b");
    const std::string plain = std::regex_replace(label.text(), kTag, " ");
    if (std::regex_search(plain, kUnfinished))
        return "is not fit to be read";
    if (Overshoots(plain))
        return "counts past its whole";

    const TextLayout& layout = label.layout();
    if (glm::any(glm::greaterThan(layout.extent, label.rectTransform().size() + kSlack)))
        return "does not fit";
    if (const float size = label.format().size * layout.scale; size < kSmallestText)
        return fmt::format("has shrunk to {:.0f}", size);
    return std::nullopt;
}

// A text that the player can see, where it is drawn on the screen, cut to what its masks let through.
struct Shown
{
    const Label* label;
    // The top element of its canvas: texts of one window are weighed against each other.
    const SceneObject* window;
    Rect ink;
    Rect visible;
};

Rect Intersection(const Rect& a, const Rect& b)
{
    return {glm::max(a.min, b.min), glm::max(glm::min(a.max, b.max), glm::max(a.min, b.min))};
}

bool IsEmpty(const Rect& rect)
{
    return rect.width() <= kTouch || rect.height() <= kTouch;
}

std::optional<Shown> Showing(const Label& label)
{
    const SceneObject& object = label.object();
    const Canvas* canvas = object.GetInParents<Canvas>();
    if (label.text().empty() || !object.activeInHierarchy() || !label.enabled() || label.tintedColor().a <= 0 ||
        canvas == nullptr || canvas->renderMode() == Canvas::RenderMode::WorldSpace)
        return std::nullopt;
    const std::optional<ScreenPlacement> placement = Canvas::PlacementOf(object);
    if (!placement)
        return std::nullopt;

    // Where the lines of text lie within the label's box.
    const Rect box = label.rectTransform().rect();
    const Vec2 extent = glm::min(label.layout().extent, box.size());
    const Vec2 lead =
        (box.size() - extent) * Vec2(Fraction(label.format().horizontal), 1 - Fraction(label.format().vertical));
    const Rect ink = placement->ToScreen(Rect{box.min + lead, box.min + lead + extent});

    // Faded out, or cut away by the masks above it.
    const Rect visible = Intersection(ink, placement->clip);
    if (placement->alpha <= 0.05f)
        return std::nullopt;
    const SceneObject* window = &object;
    while (window->parent() != nullptr && window->parent() != &canvas->object())
        window = window->parent();
    if (IsEmpty(visible))
        return std::nullopt;
    return Shown{&label, window, ink, visible};
}

std::vector<const SceneObject*> LineageOf(const SceneObject& object)
{
    std::vector<const SceneObject*> lineage;
    for (const SceneObject* above = &object; above != nullptr; above = above->parent())
        lineage.insert(lineage.begin(), above);
    return lineage;
}

int IndexOf(const SceneObject& child)
{
    const SceneObject& parent = *child.parent();
    for (int i = 0; i < parent.childCount(); ++i)
    {
        if (&parent.child(i) == &child)
            return i;
    }
    return -1;
}

// Whether the text drawn later sits on a box of its own that hides the other where they meet, as a button's face
// hides what lies behind it.
bool OneHidesTheOther(const Shown& a, const Shown& b)
{
    const std::vector<const SceneObject*> first = LineageOf(a.label->object());
    const std::vector<const SceneObject*> second = LineageOf(b.label->object());
    std::size_t split = 0;
    while (split < first.size() && split < second.size() && first[split] == second[split])
        ++split;
    if (split == 0 || split == first.size() || split == second.size())
        return false;
    const bool secondOnTop = IndexOf(*second[split]) > IndexOf(*first[split]);
    const std::vector<const SceneObject*>& upper = secondOnTop ? second : first;

    const Rect area = Intersection(a.visible, b.visible);
    for (std::size_t i = split; i + 1 < upper.size(); ++i)
    {
        const auto* box = upper[i]->Get<Image>();
        if (box == nullptr || !box->enabled() || !box->box() || box->box()->fill.a * box->tintedColor().a < 0.9f)
            continue;
        const Rect face = box->rectTransform().ScreenRect();
        if (Intersection(face, area).min == area.min && Intersection(face, area).max == area.max)
            return true;
    }
    return false;
}

// Texts of one window that are drawn over each other, and texts that run off the screen.
void FindCollisions(std::vector<std::string>& found)
{
    std::vector<Shown> shown;
    for (const Label* label : Runtime::current().scenes().FindAll<Label>())
    {
        if (const std::optional<Shown> text = Showing(*label))
            shown.push_back(*text);
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
    {
        const Shown& text = shown[i];
        const Rect screen = text.label->object().GetInParents<Canvas>()->pixelRect();
        const Rect inside = Intersection(text.ink, Rect{screen.min - kTouch, screen.max + kTouch});
        if (inside.min != text.ink.min || inside.max != text.ink.max)
            found.push_back(
                fmt::format("'{}' runs off the screen ({})", text.label->text(), PathOf(text.label->object())));
        for (std::size_t j = i + 1; j < shown.size(); ++j)
        {
            const Shown& other = shown[j];
            if (other.window == text.window && !IsEmpty(Intersection(text.visible, other.visible)) &&
                !OneHidesTheOther(text, other))
                found.push_back(fmt::format("'{}' lies over '{}' ({}, {})", text.label->text(), other.label->text(),
                                            PathOf(text.label->object()), PathOf(other.label->object())));
        }
    }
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
    FindCollisions(found);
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
