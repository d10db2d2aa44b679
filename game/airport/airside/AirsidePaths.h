// The paths of the airside, and how they are put together into the routes of aircraft and service vehicles.
#pragma once

#include "engine/core/Resource.h"
#include "game/airport/navigation/PathUtils.h"

#include <vector>

namespace Nimbo {

class AircraftGateController;
class ApronController;

// Into and out of one stand. Any may be absent, and is then left out of the routes.
struct AircraftGatePaths
{
    PathPtr entryPath;
    PathPtr exitPath;
    PathPtr fuelTruckEntryPath;
    PathPtr fuelTruckExitPath;
    PathPtr baggageCarEntryPath;
    PathPtr baggageCarExitPath;
};

// The runway and the taxiways.
class TerminalPaths
{
public:
    // One connector per gate. An incoming one begins with the landing path; an outgoing one ends with a path on the
    // runway, which is not part of the taxi.
    TerminalPaths(PathPtr takeOff, std::vector<PathConnector> incoming, std::vector<PathConnector> outgoing);

    const PathPtr& takeOff() const { return _takeOffPath; }
    PathPtr GetLandingPath(int gateIndex) const;
    PathChain GetIncomingPathToStand(const ApronController& apron, int gateIndex) const;
    PathChain GetOutgoingPathFromStand(const ApronController& apron, int gateIndex) const;

private:
    PathPtr _takeOffPath;
    std::vector<PathConnector> _gateIncomingPaths;
    std::vector<PathConnector> _gateOutgoingPaths;
};

// The service road from the facilities to each gate, and back.
class AircraftGatesPaths
{
public:
    // Both by gate index.
    AircraftGatesPaths(std::vector<PathPtr> incoming, std::vector<PathPtr> outgoing);
    AircraftGatesPaths(const AircraftGatesPaths&) = default;
    virtual ~AircraftGatesPaths() = default;

    // The origin when the gate has no such path.
    Vec3 GetIncomingPathStart(int gateIndex) const;
    Vec3 GetOutgoingPathEnd(int gateIndex) const;

    virtual PathChain GetIncomingPathToStand(const ApronController* apron, int gateIndex, ResourceType kind) const;
    virtual PathChain GetOutgoingPathFromStand(const ApronController* apron, int gateIndex, ResourceType kind) const;

protected:
    virtual PathPtr GetEntryPath(const AircraftGateController& gate, ResourceType kind) const;
    virtual PathPtr GetExitPath(const AircraftGateController& gate, ResourceType kind) const;

private:
    std::vector<PathPtr> _gateIncomingPaths;
    std::vector<PathPtr> _gateOutgoingPaths;
};

// Adds each vehicle's way out of its parking place, and back into it.
class HandlingPaths final : public AircraftGatesPaths
{
public:
    // The last two by vehicle index.
    HandlingPaths(const AircraftGatesPaths& serviceRoad, std::vector<PathPtr> entryPaths,
                  std::vector<PathPtr> exitPaths);

    // Where the vehicle parks, joins the road and leaves it. A vehicle without paths does all three at the road's ends.
    Vec3 GetStartPosition(int vehicleIndex) const;
    Vec3 GetExitPosition(int vehicleIndex) const;
    Vec3 GetEnterPosition(int vehicleIndex) const;

    using AircraftGatesPaths::GetIncomingPathToStand;
    using AircraftGatesPaths::GetOutgoingPathFromStand;
    PathChain GetIncomingPathToStand(const ApronController* apron, int vehicleIndex, int gateIndex,
                                     ResourceType kind) const;
    PathChain GetOutgoingPathFromStand(const ApronController* apron, int vehicleIndex, int gateIndex,
                                       ResourceType kind) const;

private:
    std::vector<PathPtr> _handlerEntryPaths;
    std::vector<PathPtr> _handlerExitPaths;
};

} // namespace Nimbo
