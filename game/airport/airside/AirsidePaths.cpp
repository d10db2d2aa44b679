/*
 * Builds routes by picking paths by index and joining them in the order of travel. An aircraft's
 * route combines its gate's connector with the stand's own entry or exit path; a vehicle's
 * combines its parking path, the service road and the stand's path. An absent path, or an index
 * outside a path list, shortens the route instead of failing. The vehicle routes, however, look
 * the gate up on the apron directly, so there the gate index must be valid.
 */
#include "game/airport/airside/AirsidePaths.h"

#include "game/airport/airside/AircraftGateController.h"
#include "game/airport/airside/ApronController.h"

namespace Nimbo {
namespace {

// An empty value outside the list.
template <class T>
T EntryAt(const std::vector<T>& list, int index)
{
    // The signed size lets a negative index be compared and refused before the cast. In a list of
    // 3, index 3 or -1 gives T(): a null path, or a connector without paths.
    return index >= 0 && index < std::ssize(list) ? list[static_cast<std::size_t>(index)] : T();
}

// One after the other, without the absent paths.
PathChain Join(PathChain first, const PathChain& second)
{
    first.insert(first.end(), second.begin(), second.end());
    // Removed after joining, so gaps from either side go: {A, null} and {B} become {A, B}.
    std::erase(first, nullptr);
    return first;
}

const AircraftGatePaths& PathsOfGate(const ApronController& apron, int gateIndex)
{
    // Static, because a reference to it is returned and must outlive the call.
    static const AircraftGatePaths kNone;
    // The range is tested here because GetAircraftGate throws for an index outside its list.
    return gateIndex >= 0 && gateIndex < apron.aircraftStandsCount() ? apron.GetAircraftGate(gateIndex).paths() : kNone;
}

} // namespace

TerminalPaths::TerminalPaths(PathPtr takeOff, std::vector<PathConnector> incoming, std::vector<PathConnector> outgoing)
    : _takeOffPath(std::move(takeOff)), _gateIncomingPaths(std::move(incoming)), _gateOutgoingPaths(std::move(outgoing))
{}

PathPtr TerminalPaths::GetLandingPath(int gateIndex) const
{
    // An unknown gate gives an empty connector, whose entry 0 is then a null path.
    return EntryAt(EntryAt(_gateIncomingPaths, gateIndex).paths, 0);
}

PathChain TerminalPaths::GetIncomingPathToStand(const ApronController& apron, int gateIndex) const
{
    const PathChain arrival = EntryAt(_gateIncomingPaths, gateIndex).paths;
    // Without this, begin() + 1 below would step past the end of an empty list.
    if (arrival.empty())
        return {};
    // Drops the landing path, which is flown as an instruction of its own: {landing, A, B} becomes
    // {A, B, entry}.
    return Join(PathChain(arrival.begin() + 1, arrival.end()), {PathsOfGate(apron, gateIndex).entryPath});
}

PathChain TerminalPaths::GetOutgoingPathFromStand(const ApronController& apron, int gateIndex) const
{
    PathChain departure = EntryAt(_gateOutgoingPaths, gateIndex).paths;
    // pop_back on an empty list is undefined, hence the test. With the runway path dropped, {A, B,
    // runway} becomes {exit, A, B}.
    if (!departure.empty())
        departure.pop_back();
    return Join({PathsOfGate(apron, gateIndex).exitPath}, departure);
}

AircraftGatesPaths::AircraftGatesPaths(std::vector<PathPtr> incoming, std::vector<PathPtr> outgoing)
    : _gateIncomingPaths(std::move(incoming)), _gateOutgoingPaths(std::move(outgoing))
{}

Vec3 AircraftGatesPaths::GetIncomingPathStart(int gateIndex) const
{
    const PathPtr path = EntryAt(_gateIncomingPaths, gateIndex);
    // A path that exists must have at least one waypoint.
    return path ? path->waypoints().front() : Vec3(0);
}

Vec3 AircraftGatesPaths::GetOutgoingPathEnd(int gateIndex) const
{
    const PathPtr path = EntryAt(_gateOutgoingPaths, gateIndex);
    return path ? path->GetWaypoint(path->endIndex()) : Vec3(0);
}

PathChain AircraftGatesPaths::GetIncomingPathToStand(const ApronController* apron, int gateIndex,
                                                     ResourceType kind) const
{
    if (apron == nullptr)
        return {};
    // The stand's part comes from a virtual method, so a derived class can choose another path
    // without changing the order of the route.
    return Join({EntryAt(_gateIncomingPaths, gateIndex)}, {GetEntryPath(apron->GetAircraftGate(gateIndex), kind)});
}

PathChain AircraftGatesPaths::GetOutgoingPathFromStand(const ApronController* apron, int gateIndex,
                                                       ResourceType kind) const
{
    if (apron == nullptr)
        return {};
    return Join({GetExitPath(apron->GetAircraftGate(gateIndex), kind)}, {EntryAt(_gateOutgoingPaths, gateIndex)});
}

PathPtr AircraftGatesPaths::GetEntryPath(const AircraftGateController& gate, ResourceType kind) const
{
    return gate.GetIncomingPath(kind);
}

PathPtr AircraftGatesPaths::GetExitPath(const AircraftGateController& gate, ResourceType kind) const
{
    return gate.GetOutgoingPath(kind);
}

HandlingPaths::HandlingPaths(const AircraftGatesPaths& serviceRoad, std::vector<PathPtr> entryPaths,
                             std::vector<PathPtr> exitPaths)
    : AircraftGatesPaths(serviceRoad), _handlerEntryPaths(std::move(entryPaths)),
      _handlerExitPaths(std::move(exitPaths))
{}

Vec3 HandlingPaths::GetStartPosition(int vehicleIndex) const
{
    const PathPtr path = EntryAt(_handlerExitPaths, vehicleIndex);
    // Parking place and exit share one path: this is its first waypoint, GetExitPosition its last.
    // Gate 0 stands for the road when the vehicle has no path, and without that too the result is
    // the origin.
    return path ? path->waypoints().front() : GetIncomingPathStart(0);
}

Vec3 HandlingPaths::GetExitPosition(int vehicleIndex) const
{
    const PathPtr path = EntryAt(_handlerExitPaths, vehicleIndex);
    return path ? path->waypoints().back() : GetIncomingPathStart(0);
}

Vec3 HandlingPaths::GetEnterPosition(int vehicleIndex) const
{
    const PathPtr path = EntryAt(_handlerEntryPaths, vehicleIndex);
    // The way back into parking is a separate path, so its fallback is the end of the road's
    // outgoing side, not the start of the incoming one.
    return path ? path->waypoints().front() : GetOutgoingPathEnd(0);
}

PathChain HandlingPaths::GetIncomingPathToStand(const ApronController* apron, int vehicleIndex, int gateIndex,
                                                ResourceType kind) const
{
    // With a null apron the road part is empty, and the route is just the vehicle's way out of its
    // parking place.
    return Join({EntryAt(_handlerExitPaths, vehicleIndex)}, GetIncomingPathToStand(apron, gateIndex, kind));
}

PathChain HandlingPaths::GetOutgoingPathFromStand(const ApronController* apron, int vehicleIndex, int gateIndex,
                                                  ResourceType kind) const
{
    // The mirror of the way in: stand, road, then parking. A null apron leaves only the path into
    // the parking place.
    return Join(GetOutgoingPathFromStand(apron, gateIndex, kind), {EntryAt(_handlerEntryPaths, vehicleIndex)});
}

} // namespace Nimbo
