#include "content/airports/AirportParts.h"
#include "content/interface/Interface.h"
#include "content/interface/world/World.h"
#include "content/monetisation/Monetisation.h"
#include "content/progression/Progression.h"
#include "content/startup/AirportCore.h"
#include "content/startup/GameAssets.h"
#include "content/startup/SceneParts.h"
#include "content/startup/Scenes.h"
#include "content/tutorial/Tutorial.h"
#include "content/windows/progress/ProgressWindows.h"
#include "content/windows/sections/SectionWindows.h"
#include "content/windows/shop/ShopAndOffers.h"
#include "content/windows/welcome/Welcome.h"

namespace Nimbo::Content {

// Each step builds one side of the game, wires it to the steps before it, and returns its parts. Nothing wakes until
// the last has returned.
void BuildAirportScene(Scene& scene, GameAssets& assets, int airportIndex)
{
    const AirportCore built = BuildAirportCore(scene, assets, airportIndex);
    const AirportCore& core = KeepParts(built.root, built);

    // The world. The scene's name is that of its folder in assets/airports.
    const AirportParts& airport = KeepParts(core.root, BuildAirport(core));

    // Progression and monetisation.
    const ProgressionParts& progression = KeepParts(core.root, BuildProgression(core, airport));
    const MonetisationParts& monetisation = KeepParts(core.root, BuildMonetisation(core, airport, progression));

    // The interface.
    const Interface& interface = KeepParts(core.root, BuildInterface(core, airport.plan.camera));
    WireWorld(core, airport, interface);
    AddSectionCarousel(airport, interface, progression.quests);
    AddAircraftWindow(airport, interface);
    AddShopAndOffers(core, airport, monetisation, interface);
    KeepParts(core.root, AddProgressWindows(interface, progression));
    AddWelcome(core, progression, interface);
    KeepParts(core.root, AddTutorial(core, airport, progression, monetisation, interface));
}

} // namespace Nimbo::Content
