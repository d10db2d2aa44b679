/*
 * Keeps a list of parts, each with a test for work and the game time of its last progress. The
 * constructor ties each part to an event that renews that time, and Check compares the times with
 * the patience. Check has to be called regularly, as nothing here runs by itself.
 */
#include "tools/player/StallWatch.h"

#include "engine/core/Engine.h"
#include "game/airport/airside/AircraftGateController.h"
#include "game/airport/airside/AircraftStand.h"
#include "game/airport/airside/PropertyHandlerController.h"
#include "game/airport/airside/TowerController.h"
#include "game/airport/terminal/TerminalSectionController.h"
#include "game/airport/terminal/TransporterHandlingSpotController.h"
#include "tools/player/AirportSession.h"

#include <fmt/core.h>

namespace Nimbo::Content {
namespace {

// Controllers that are in play but not yet initialised are left out, so they are not watched later
// either.
template <class T>
std::vector<T*> Running()
{
    std::vector<T*> controllers = AirportSession::InPlay<T>();
    std::erase_if(controllers, [](const T* controller) { return !controller->initialized(); });
    return controllers;
}

bool Always()
{
    return true;
}

} // namespace

StallWatch::StallWatch(TimeSpan patience) : _patience(patience)
{
    // The tower counts as having work at any time, so an aircraft has to leave within each stretch
    // of patience.
    Watch("The tower", AirportSession::airside().tower.controller.events().onAircraftGone, Always);
    for (AircraftStandController* stand : Running<AircraftStandController>())
    {
        Watch(fmt::format("Stand {}", stand->index() + 1), stand->stand().onHandlingFinished,
              [stand] { return !stand->stand().isIdle(); });
    }
    for (PropertyHandlerController* vehicle : Running<PropertyHandlerController>())
        Watch(vehicle->name(), vehicle->handler().onHandlingFinished,
              [vehicle] { return vehicle->handler().IsHandling(); });
    for (TransporterHandlingSpotController* spot : Running<TransporterHandlingSpotController>())
        Watch(spot->name(), spot->events().onTransportLeft, Always);
    for (TerminalSectionController* hall : Running<TerminalSectionController>())
        Watch(hall->name(), hall->events().onExitFromSectionHall, [hall] { return !hall->section()->isHallEmpty(); });
}

void StallWatch::Check()
{
    const DateTime now = Engine::time().now();
    for (Part& part : _parts)
    {
        // Idle time does not count. With a patience of 15 minutes, a part found idle at 10:00 that
        // gets work at 10:05 and makes no progress is reported by the first check after 10:15.
        if (!part.hasWork())
            part.lastProgress = now;
        else if (now - part.lastProgress > _patience)
            throw std::runtime_error(
                fmt::format("{} has stalled for {:.0f} s", part.name, (now - part.lastProgress).totalSeconds()));
    }
}

template <class... Args>
void StallWatch::Watch(std::string name, Event<Args...>& onProgress, std::function<bool()> hasWork)
{
    // The handler keeps a reference to the part, which holds because a list does not move its
    // elements when it grows. A vector would leave it dangling.
    Part& part = _parts.emplace_back(Part{std::move(name), std::move(hasWork), Engine::time().now()});
    onProgress.Add(*this, [&part] { part.lastProgress = Engine::time().now(); });
}

} // namespace Nimbo::Content
