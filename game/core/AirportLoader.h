// The work behind the loading screen: consent, the legal agreement, the save, and then the player's airport.
#pragma once

#include "platform/base/DateTime.h"
#include "platform/scene/Component.h"

namespace Nimbo {

class AirportSet;
class GameSettings;
class GameStatePersister;

// It unloads its own scene when the airport is ready to be seen.
class AirportLoader final : public Component
{
public:
    // The scene must be the first one registered.
    static constexpr std::string_view NAME = "LoadingScene";
    static constexpr float kDefaultMinShowingTime = 2;

    AirportLoader(const AirportSet& airports, GameSettings& settings, GameStatePersister& persister)
        : _airportScenes(airports), _settings(settings), _persister(persister)
    {}

    // Loads the loading scene, beside the others or in their place. Does nothing when it is loaded already.
    static Operation Show(bool additive);

    // Also runs whenever the component is enabled.
    void StartLoadingScene();

    // Loading then waits until the legal agreement has been accepted.
    Event<> onFirstRunBegin;
    // Seconds, counted from when the save begins to load.
    float minShowingTime = kDefaultMinShowingTime;

private:
    void OnEnable() override { StartLoadingScene(); }
    Task Load();
    Task WaitForLegalAgreement();
    Task SwitchToSavedAirport(DateTime start);

    const AirportSet& _airportScenes;
    GameSettings& _settings;
    GameStatePersister& _persister;
    TaskHandle _loading;
};

} // namespace Nimbo
