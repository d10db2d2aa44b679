#include "tools/playtest/tour/ScreenCheck.h"

#include "content/interface/Interface.h"
#include "content/startup/SceneParts.h"
#include "content/windows/kit/Theme.h"
#include "platform/render/Screen.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Widgets.h"
#include "ui/framework/Trackers.h"
#include "ui/screens/Pointer.h"

#include <algorithm>
#include <map>
#include <regex>

namespace Nimbo::Content {
namespace {

// In canvas units, two of which are a pixel of the default window.
constexpr float kSmallestText = 24;
constexpr float kSlack = 1;
// In pixels: how far two texts may touch, or one run past the screen's edge, before it shows.
constexpr float kTouch = 3;
// In pixels of the screen, whatever its shape.
constexpr float kSmallestTextPixels = 12;
constexpr float kFaded = 0.05f;

// A finger needs more in the window that the interface is drawn for; no window may give it much less.
float SmallestTarget()
{
    return Runtime::Service<Screen>().size() == glm::ivec2(540, 960) ? 44.0f : 40.0f;
}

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

// Where an element is drawn, in screen pixels, when the player can see it at all.
std::optional<ScreenPlacement> ShownPlacement(const SceneObject& object)
{
    if (!object.activeInHierarchy())
        return std::nullopt;
    std::optional<ScreenPlacement> placement = Canvas::PlacementOf(object);
    if (!placement || placement->alpha <= kFaded || placement->pixelsPerUnit() <= 0)
        return std::nullopt;
    return placement;
}

bool Paints(const Image& image, const ScreenPlacement& placement)
{
    const bool hasInk =
        image.sprite() || (image.box() && (image.box()->fill.a > kFaded || image.box()->border.width > 0));
    return image.enabled() && hasInk && image.tintedColor().a * placement.alpha > kFaded;
}

// Where each shown image of the canvas is drawn, cut to what its masks let through.
std::vector<std::pair<const Image*, Rect>> ImagesOn(const Canvas& canvas)
{
    std::vector<Canvas::Item> items;
    canvas.CollectItems(items);
    std::vector<std::pair<const Image*, Rect>> images;
    for (const Canvas::Item& item : items)
    {
        const auto* image = dynamic_cast<const Image*>(item.graphic);
        if (image == nullptr || item.placement.alpha <= kFaded || !Paints(*image, item.placement))
            continue;
        const Rect shown = Intersection(item.placement.ToScreen(item.rect), item.placement.clip);
        if (!IsEmpty(shown))
            images.emplace_back(image, shown);
    }
    return images;
}

// The parts of the windows that nothing behind them shows through.
std::vector<Rect> OpaqueWindowRects(const Canvas& windows)
{
    std::vector<Canvas::Item> items;
    windows.CollectItems(items);
    std::vector<Rect> opaque;
    for (const Canvas::Item& item : items)
    {
        if (item.graphic->enabled())
        {
            if (const std::optional<Rect> rect = item.graphic->OpaqueRect(item.rect, item.placement))
                opaque.push_back(Intersection(*rect, item.placement.clip));
        }
    }
    return opaque;
}

bool Covers(const Rect& cover, const Rect& rect)
{
    return cover.Contains(rect.min + kTouch) && cover.Contains(rect.max - kTouch);
}

// Where a finger reaches an element that takes taps, if it is shown, in pixels of the screen.
std::optional<Rect> ReachOf(const SceneObject& target, const Image* face)
{
    const std::optional<ScreenPlacement> placement = ShownPlacement(target);
    const RectTransform& rect = *target.Get<RectTransform>();
    if (!placement || !placement->blocksRaycasts || IsEmpty(Intersection(rect.ScreenRect(), placement->clip)))
        return std::nullopt;
    const float margin = face != nullptr ? face->raycastMargin() : 0;
    return placement->ToScreen(Insets::All(-margin).Shrink(rect.rect()));
}

// Buttons, toggles and prompts smaller than a fingertip on this screen, in pixels, margins included.
void FindSmallTargets(std::vector<std::string>& found)
{
    const float smallest = SmallestTarget();
    const auto check = [&](const SceneObject& target, const std::optional<Rect>& reach) {
        if (reach && std::min(reach->width(), reach->height()) + 0.5f < smallest)
            found.push_back(fmt::format("{} is only {:.0f} by {:.0f} pixels, under {:.0f}", PathOf(target),
                                        reach->width(), reach->height(), smallest));
    };
    for (const Button* button : Runtime::current().scenes().FindAll<Button>())
        check(button->object(), ReachOf(button->object(), button->object().Get<Image>()));
    for (const Toggle* toggle : Runtime::current().scenes().FindAll<Toggle>())
        check(toggle->object(), ReachOf(toggle->object(), toggle->object().Get<Image>()));
    // A pointer answers a tap on any of its images, and is weighed by the largest of them. Its clips scale what is
    // below its root while they bring it in and take it out, and the root has the size that it keeps.
    const auto atRest = [](const SceneObject& image, const SceneObject& pointer) {
        float scale = 1;
        for (const SceneObject* above = &image; above != &pointer; above = above->parent())
            scale *= above->transform().localScale().y;
        return scale >= 1;
    };
    for (const UI::Pointer* pointer : Runtime::current().scenes().FindAll<UI::Pointer>())
    {
        std::optional<Rect> largest;
        for (const Image* image : pointer->object().GetAllInChildren<Image>())
        {
            if (!atRest(image->object(), pointer->object()))
                continue;
            const std::optional<Rect> reach =
                image->raycastTarget() && image->enabled() ? ReachOf(image->object(), image) : std::nullopt;
            const auto side = [](const Rect& rect) { return std::min(rect.width(), rect.height()); };
            if (reach && (!largest || side(*reach) > side(*largest)))
                largest = reach;
        }
        check(pointer->object(), largest);
    }
}

// Texts set smaller than the eye can read on this screen, whether on a window, the HUD or over the airport.
void FindSmallTexts(std::vector<std::string>& found)
{
    for (const Label* label : Runtime::current().scenes().FindAll<Label>())
    {
        const std::optional<ScreenPlacement> placement = ShownPlacement(label->object());
        if (label->text().empty() || !label->enabled() || label->tintedColor().a <= kFaded || !placement ||
            IsEmpty(Intersection(label->rectTransform().ScreenRect(), placement->clip)))
            continue;
        // Clips scale what they bring in and take out, so a text is weighed at the size it comes to rest at.
        float animated = 1;
        for (const SceneObject* above = &label->object(); above->Get<Canvas>() == nullptr; above = above->parent())
            animated *= above->transform().localScale().y;
        const float pixels =
            label->format().size * label->layout().scale * placement->pixelsPerUnit() / std::max(animated, 1e-3f);
        if (pixels + 0.05f < kSmallestTextPixels)
            found.push_back(
                fmt::format("'{}' is set at {:.1f} pixels ({})", label->text(), pixels, PathOf(label->object())));
    }
}

// What floats over the airport and is not hidden by a window must lie wholly on the screen and clear of the HUD.
void FindCoveredIndicators(std::vector<std::string>& found)
{
    const Interface* airport = FindParts<Interface>();
    if (airport == nullptr)
        return;
    const Interface& interface = *airport;
    // What no cut-out or rounded corner hides of it.
    const Rect screen = Runtime::Service<Screen>().safeArea();
    const std::vector<Rect> windows = OpaqueWindowRects(interface.mainCanvas);
    const auto hidden = [&](const Rect& rect) {
        return std::ranges::any_of(windows, [&](const Rect& window) { return Covers(window, rect); });
    };
    std::vector<std::pair<const Image*, Rect>> hud = ImagesOn(interface.hudCanvas);
    std::erase_if(hud, [&](const auto& image) { return hidden(image.second); });

    // Each topmost element of a layer is one indicator, however many images it is made of.
    std::map<const SceneObject*, Rect> indicators;
    for (const auto& [image, rect] : ImagesOn(interface.worldCanvas))
    {
        const SceneObject* indicator = &image->object();
        while (indicator->parent() != &interface.worldCanvas.object() &&
               indicator->parent()->Get<RectTransform>() != nullptr)
            indicator = indicator->parent();
        const auto [entry, added] = indicators.try_emplace(indicator, rect);
        if (!added)
            entry->second = {glm::min(entry->second.min, rect.min), glm::max(entry->second.max, rect.max)};
    }
    for (const auto& [indicator, rect] : indicators)
    {
        if (hidden(rect))
            continue;
        const auto* tracker = indicator->Get<UI::WorldSpaceTracker>();
        const std::string name = tracker != nullptr && tracker->anchor() != nullptr
                                     ? fmt::format("{} over {}", indicator->name(), PathOf(*tracker->anchor()))
                                     : PathOf(*indicator);
        if (!Covers(Rect{screen.min - kTouch, screen.max + kTouch}, Rect{rect.min + kTouch, rect.max - kTouch}))
            found.push_back(fmt::format("{} is cut by the screen's edge", name));
        for (const auto& [part, place] : hud)
        {
            if (!IsEmpty(Intersection(rect, place)))
            {
                found.push_back(fmt::format("{} lies under {} of the HUD", name, PathOf(part->object())));
                break;
            }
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
    FindSmallTargets(found);
    FindSmallTexts(found);
    FindCoveredIndicators(found);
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
