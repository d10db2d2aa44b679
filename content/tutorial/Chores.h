// The work that waits for the player's tap until staff is hired: which of it has been done, and which waits now.
#pragma once

#include "platform/scene/Component.h"

#include <bitset>
#include <optional>
#include <vector>

namespace Nimbo::UI {
class PointerOpener;
}

namespace Nimbo::Content {

struct AirportParts;

enum class Chore
{
    CheckIn,
    Security,
    Door,
    Baggage,
    Fuel,
    Boarding,
    SendOff
};

// The term of the sentence that asks for it.
std::string TermOf(Chore chore);

class Chores final : public Component
{
public:
    struct Waiting
    {
        Chore chore;
        // The element that takes the tap.
        SceneObject& bubble;
        double seconds;
    };

    // Once the airport has its prompts, and before it wakes.
    void Watch(const AirportParts& airport);

    // By the player or by staff, since the airport was loaded.
    bool WasDone(Chore chore) const { return _done[static_cast<std::size_t>(chore)]; }
    // Aircraft that have taxied out since then, sent off by the player or by staff.
    int departures() const { return _departures; }
    // The one that has waited longest comes first.
    std::vector<Waiting> waiting() const;

private:
    struct Prompt
    {
        Chore chore;
        Handle<UI::PointerOpener> opener;
        double openedAt = 0;
    };

    void Add(Chore chore, SceneObject& promptOwner);
    void NoteDone(Chore chore) { _done.set(static_cast<std::size_t>(chore)); }
    void NoteOpened(const UI::PointerOpener* opener);

    std::vector<Prompt> _prompts;
    std::bitset<static_cast<std::size_t>(Chore::SendOff) + 1> _done;
    int _departures = 0;
};

} // namespace Nimbo::Content
