// The steps of WireWorld, and what they share.
#pragma once

#include "content/airports/AirportParts.h"
#include "content/interface/Interface.h"
#include "content/startup/AirportCore.h"

namespace Nimbo::UI {
class UIController;
}

namespace Nimbo::Content {

// Branches of the world canvas, from back to front; the prompts lie over all of them. The further out the camera is,
// the fewer are active.
struct WorldLayers
{
    // For a view of one hall or one stand.
    SceneObject& details;
    // For anything nearer than the whole landscape.
    SceneObject& activity;
    SceneObject& toasts;
};

// Lives as long as the scene.
struct World
{
    const AirportCore& core;
    const AirportParts& airport;
    const Interface& interface;
    SceneObject& root;
    WorldLayers layers;
    UI::UIController& controller;

    // False while loading and while an absence is caught up on, when nothing should be seen or heard.
    bool isPlaying() const;
    void OpenPageOf(Trackable& subject) const;
    void Notify(std::string term) const;

    // For check-in, security and boarding: the halls whose desks are bought and staffed.
    template <class Visitor>
    void ForEachDeskHall(const Visitor& visit) const
    {
        visit(airport.landside.checkIn);
        visit(airport.landside.security);
        visit(airport.landside.boarding);
    }
};

// With its two windows, the happiness display and the notice.
UI::UIController& BuildUIController(SceneObject& root, const AirportParts& airport, const Interface& interface);
void WireTaps(const World& world);
void WireIndicators(const World& world);
void WireEarnings(const World& world);
void WireEffects(const World& world);
void WireProps(const World& world);

// A rising "+12" with a coin.
void BuildCoinToast(SceneObject& root, float textSize);

} // namespace Nimbo::Content
