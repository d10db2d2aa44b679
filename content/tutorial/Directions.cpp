/*
 * Answers each question with one hint, worked out from the window on top and the chores that wait.
 * Queries that lead into a window first ask ToWindow, which gives a hint until that window is on
 * top, and only then search inside it. InTheOpen replaces a hint with the way out while a window
 * is up. ToResearch is the one query that also acts, since it may scroll the list.
 */
#include "content/tutorial/Directions.h"

#include "platform/widgets/EventSystem.h"
#include "ui/framework/InputModule.h"
#include "ui/framework/MainCanvas.h"
#include "ui/screens/StandsViews.h"
#include "ui/screens/TechnologyScreens.h"

namespace Nimbo::Content {
namespace {

using Place = Hint::Place;

constexpr double kSecondsToAppear = 0.25;
constexpr double kSecondsBeforeANudge = 6;

// The first descendant of that name that is on the screen.
SceneObject* FindShown(SceneObject& root, std::string_view name)
{
    // Depth first: a match deep inside the first child wins over a direct second child. An
    // inactive object hides everything below it, and the root itself is not compared.
    for (SceneObject& child : root.children())
    {
        if (!child.activeSelf())
            continue;
        if (SceneObject* found = child.name() == name ? &child : FindShown(child, name))
            return found;
    }
    return nullptr;
}

// Null if the card is not shown, has no paying button, or the button cannot be paid for. Callers
// treat these alike and fall back to an earlier step.
SceneObject* UsableButtonIn(SceneObject& root, std::string_view name)
{
    const SceneObject* card = FindShown(root, name);
    const auto* button = card != nullptr ? card->GetInChildren<UI::CurrencyButton>() : nullptr;
    return button != nullptr && button->canSpend() ? &button->object() : nullptr;
}

template <class Item>
SceneObject* ListEntry(const SceneObject& root, int index)
{
    // Compares the item's own index, so the order of the objects does not matter.
    for (const Item* item : root.GetAllInChildren<Item>())
    {
        if (item->index() == index)
            return &item->object();
    }
    return nullptr;
}

// Whether a tap on its middle would hit it.
bool IsInReach(const SceneObject& element)
{
    // The hit may be a child of the element, such as its caption. Anything foreign lying over the
    // middle makes this false.
    const RaycastResult hit = EventSystem::Raycast(element.Get<RectTransform>()->ScreenRect().center());
    return hit.object && hit.object->IsWithin(element);
}

bool IsSheet(const SceneObject& window)
{
    const auto* panel = window.Get<UI::Panel>();
    return panel != nullptr && panel->priority() == UI::Panel::kImmediate;
}

Hint OutOf(SceneObject& window)
{
    // A window that shows no "close" gives an empty hint, so neither card nor hand appears over
    // it.
    SceneObject* close = FindShown(window, "close");
    return close != nullptr ? Hint{"Tutorial.Close", close, IsSheet(window) ? Place::Top : Place::Bottom} : Hint();
}

} // namespace

Hint Directions::ToChore(Chore wanted) const
{
    const std::vector<Chores::Waiting> waiting = ChoresInReach();
    // Relies on the enum's order: CheckIn and Security come first and wait for passengers, while
    // Door and those after it wait for an aircraft.
    if (waiting.empty())
        return InTheOpen({wanted <= Chore::Security ? "Tutorial.Wait.Passengers" : "Tutorial.Wait.Aircraft"});
    const auto found = std::ranges::find(waiting, wanted, &Chores::Waiting::chore);
    // The list is not empty here, and its front has waited longest.
    const Chores::Waiting& next = found != waiting.end() ? *found : waiting.front();
    return InTheOpen({TermOf(next.chore), &next.bubble});
}

Hint Directions::ToEarning(currency price) const
{
    const std::vector<Chores::Waiting> waiting = ChoresInReach();
    return InTheOpen({.term = "Tutorial.Earn",
                      .target = waiting.empty() ? nullptr : &waiting.front().bubble,
                      .figure = price.ToString()});
}

Hint Directions::ToButton(const PageRoute& route) const
{
    if (const std::optional<Hint> way = ToWindow("SectionSheet", Hud::Menu::Upgrades, route.term + ".Open"))
        return *way;

    // Not null, because ToWindow returns empty only when the sheet is on top.
    SceneObject& sheet = *TopWindow();
    // The steps are tried from the far end of the way backwards, so those already taken drop out.
    // For section "Boarding", stand 1 and card "Unlock": without a visible "BoardingPage" the hint
    // is "GoTo.Boarding", then the usable button in "Unlock", then entry 1 of the list, and last
    // the tab that holds the list.
    SceneObject* page = FindShown(sheet, route.section + "Page");
    if (page == nullptr)
        return {route.term + ".Page", FindShown(sheet, "GoTo." + route.section)};
    if (SceneObject* button = UsableButtonIn(*page, route.card))
        return {route.term, button};
    if (SceneObject* entry = route.stand ? ListEntry<UI::StandItem>(*page, *route.stand) : nullptr)
        return {"Tutorial.Select", entry};
    return {"Tutorial.Tab", FindShown(*page, route.tab)};
}

Hint Directions::ToQuestReward() const
{
    if (const std::optional<Hint> way = ToWindow("QuestsWindow", Hud::Menu::Quests, "Tutorial.Quests.Open"))
        return *way;
    return {"Tutorial.Quests", FindShown(*TopWindow(), "Quest.Claim"), Place::Bottom};
}

Hint Directions::ToResearch(bool canPay) const
{
    if (const std::optional<Hint> way = ToWindow("ResearchWindow", Hud::Menu::Research, "Tutorial.Research.Open"))
        return *way;

    SceneObject& window = *TopWindow();
    if (SceneObject* start = UsableButtonIn(window, "StartResearch"))
        return {"Tutorial.Research", start, Place::Bottom};
    // The points are still on their way to the counter.
    if (!canPay)
        return {"Tutorial.Research", nullptr, Place::Bottom};
    // If the first entry is out of reach, the list scrolls back to it, but not while there is
    // input, which would pull it from under the player's finger. Until the entry can be tapped the
    // hint is empty.
    SceneObject* first = ListEntry<UI::TechnologyListItem>(window, 0);
    if (first != nullptr && IsInReach(*first))
        return {"Tutorial.Select", first, Place::Bottom};
    if (!UI::InputModule::HasInput())
        window.GetInChildren<UI::RecyclerLayout>()->ScrollToPosition(0, true);
    return {};
}

Hint Directions::InTheOpen(const Hint& hint) const
{
    SceneObject* window = TopWindow();
    return window != nullptr ? OutOf(*window) : hint;
}

Hint Directions::Nudge() const
{
    if (isIndoors())
        return {};
    // The list starts with the longest wait, so this finds the oldest chore that can be tapped.
    // One that is covered is passed over for the next.
    for (const Chores::Waiting& waiting : _chores.waiting())
    {
        if (waiting.seconds >= kSecondsBeforeANudge && IsInReach(waiting.bubble))
            return {.target = &waiting.bubble};
    }
    return {};
}

std::vector<Chores::Waiting> Directions::ChoresInReach() const
{
    // Keeps the order of waiting(), on which the callers' use of front() depends.
    std::vector<Chores::Waiting> inReach;
    for (const Chores::Waiting& waiting : _chores.waiting())
    {
        // A bubble that has only just begun to appear is too small to be hit.
        if (waiting.seconds < kSecondsToAppear || IsInReach(waiting.bubble))
            inReach.push_back(waiting);
    }
    return inReach;
}

SceneObject* Directions::TopWindow() const
{
    // From the uppermost layer down: the overlay windows, then the current panel, then a sheet. A
    // sheet counts as top only when none of the others is up, so a window over it has to be closed
    // first.
    for (const char* name : {"UnlockWindow", "HappinessWindow"})
    {
        if (SceneObject* window = FindShown(_interface.overlayCanvas.object(), name))
            return window;
    }
    if (const UI::Panel* window = UI::MainCanvas::currentPanel())
        return &window->object();
    for (SceneObject& sheet : _interface.mainCanvas.object().children())
    {
        if (sheet.activeSelf() && IsSheet(sheet) && sheet.Get<UI::Panel>()->isShown())
            return &sheet;
    }
    return nullptr;
}

std::optional<Hint> Directions::ToWindow(std::string_view name, Hud::Menu entry, const std::string& term) const
{
    // The window must be on top, not merely open. If another covers it, InTheOpen leads out of
    // that one instead of to the menu.
    if (const SceneObject* window = TopWindow(); window != nullptr && window->name() == name)
        return std::nullopt;
    return InTheOpen({term, &_interface.hud.menu(entry).object, Place::AboveMenu});
}

} // namespace Nimbo::Content
