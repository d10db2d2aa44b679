// Works out the next tap on the way to something, from whatever is on the screen now. Nothing about the way is
// remembered, so the player cannot leave it.
#pragma once

#include "content/interface/Interface.h"
#include "content/tutorial/Chores.h"
#include "content/tutorial/Guide.h"

namespace Nimbo::Content {

// A paying button of the section carousel, by the names of the objects on the way to it.
struct PageRoute
{
    std::string section;
    // Empty on a page without tabs.
    std::string tab;
    // The entry of the list of stands that shows the button, if it takes one.
    std::optional<int> stand;
    // The button is the first paying one in this.
    std::string card;
    std::string term;
};

class Directions
{
public:
    Directions(const Interface& interface, const Chores& chores) : _interface(interface), _chores(chores) {}

    // To that chore if it waits, and else to another, since it may be what holds this one up.
    Hint ToChore(Chore wanted) const;
    // To any chore, while the card names the sum.
    Hint ToEarning(currency price) const;
    Hint ToButton(const PageRoute& route) const;
    Hint ToQuestReward() const;
    // To the first technology, unless the player has chosen another that they can start.
    Hint ToResearch(bool canPay) const;
    // Out of every window, and then that hint.
    Hint InTheOpen(const Hint& hint) const;
    // Only the hand, and only on a chore that the player seems to have missed.
    Hint Nudge() const;

    // Whether a window or a sheet is up.
    bool isIndoors() const { return TopWindow() != nullptr; }

private:
    // Bubbles can lie on top of each other.
    std::vector<Chores::Waiting> ChoresInReach() const;
    SceneObject* TopWindow() const;
    // Empty once that window is on top.
    std::optional<Hint> ToWindow(std::string_view name, Hud::Menu entry, const std::string& term) const;

    const Interface& _interface;
    const Chores& _chores;
};

} // namespace Nimbo::Content
