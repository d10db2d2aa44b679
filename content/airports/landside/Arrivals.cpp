// The way of arriving passengers: past the carousel, through the lobby and into the shuttle.
#include "content/airports/TuningChecks.h"
#include "content/airports/landside/LandsideBuilder.h"
#include "content/airports/landside/PassengerVehicles.h"
#include "content/airports/plan/Paths.h"
#include "content/models/Figures.h"
#include "game/airport/navigation/QueuedAgentContainer.h"
#include "game/airport/navigation/VehicleMovementController.h"
#include "game/airport/terminal/BoardingSectionController.h"
#include "game/airport/terminal/ExitSections.h"
#include "game/core/Utils.h"
#include "game/economy/Collectors.h"
#include "platform/animation/SplineFollower.h"

namespace Nimbo::Content {
namespace {

// Near the end of its lap the shuttle is slow, so these few give those who wait the time to come to the kerb.
constexpr int kWaypointsOfApproach = 5;

// Passengers vanish into the shuttle from wherever they stand. So those who miss it spread out on the pavement only
// until it comes back in sight.
class ShuttleStop final : public Component
{
public:
    explicit ShuttleStop(const TerminalAgentContainer& figures) : _figures(figures) {}

    // Halts the figure in any case. While the shuttle is close it stays where it is, to board from
    // there; otherwise it walks to a random spot in the waiting area and is remembered, so that it
    // can be called back.
    void OnPassengerAtStop(const Component& /*section*/, UnitId id)
    {
        TerminalAgent* figure = _figures.GetAgent(id);
        if (figure == nullptr)
            return;
        figure->Stop();
        if (!_isShuttleAway)
            return;
        figure->GoTo(transform().position() + Utils::RandomPoint(kWaitingArea));
        figure->FaceOnArrival(-kForward);
        _waiting.Push(*figure);
    }

    void SetShuttleAway(bool away)
    {
        _isShuttleAway = away;
        // While the shuttle is away the condition is null at once and nobody is called. Otherwise
        // the line is emptied, so the calls at the following waypoints find nobody left in it.
        while (TerminalAgent* figure = away ? nullptr : _waiting.Pop())
            figure->GoTo(transform().position());
    }

private:
    static constexpr Bounds kWaitingArea{{0, 0, 0}, {4.5f, 0, 2.8f}};

    const TerminalAgentContainer& _figures;
    AgentLine _waiting;
    // False until the shuttle reports its first waypoint, so anyone who arrives before that stays
    // put.
    bool _isShuttleAway = false;
};

// Suitcases that go round for ever.
void LoadCarousel(ControllerBase& claim, const Furnishing& carousel)
{
    constexpr float kSpacing = 0.8f;
    constexpr int kWaypointsBetweenBags = 3;
    // Moving each side by this much makes the track twice the radius wide, so that the two corners
    // at either end meet in a half circle. A footprint 4 wide and a radius of 1.5 give -0.5, and a
    // track 3 wide.
    const Area track = carousel.footprint.Grown(kCarouselRadius - carousel.footprint.size().x / 2);
    const Vec3 start{track.west, kBeltHeight, track.center().z};
    const auto corner = [](float x, float z) { return Corner{{x, kBeltHeight, z}, kCarouselRadius}; };
    // Starts and ends halfway along the west side, so the loop closes on a straight stretch and
    // not in a bend.
    const PathPtr lap = PathOf(Route::Through("carousel",
                                              {{start},
                                               corner(track.west, track.north),
                                               corner(track.east, track.north),
                                               corner(track.east, track.south),
                                               corner(track.west, track.south),
                                               {start}},
                                              kSpacing));

    // The lap ends where it starts, so a bag near its end would crowd the first one. With 20
    // waypoints the bags start at 0, 3, 6, 9, 12 and 15, and 18 is left out.
    for (int waypoint = 0; waypoint < lap->GetWaypointCount() - 2; waypoint += kWaypointsBetweenBags)
    {
        SceneObject& bag = BuildSuitcase(claim.object(), static_cast<unsigned>(waypoint));
        auto& carrier = bag.Add<SplineFollower>(SplineFollower::Settings{.path = lap, .loop = true, .joinDistance = 0});
        // The bags set off once the section is initialized. The waypoint is captured by value
        // because the loop goes on changing it.
        claim.onInitialized.Bind(carrier, [&carrier, waypoint] { carrier.StartMove(waypoint, false); });
    }
}

Hall<BaggageClaimController> BuildBaggageClaim(const LandsideBuilder& landside, const Json& tuning,
                                               const Hall<BoardingSectionController, BoardingContainer>& previous)
{
    const TerminalPlan& terminal = landside.site.plan.terminal;
    const HallPlan& plan = terminal.baggageClaim;
    auto& config = landside.site.MakeConfig<GatewaySectionConfig>("Baggage claim", tuning);
    SceneObject& root = landside.AddHallObject("Baggage claim", plan);
    // Each hall is given the controller and the figures of the one before it, so the halls have to
    // be built in walking order.
    auto& section = root.Add<BaggageClaimController>(config, previous.controller);
    auto& figures = root.Add<BaggageClaimContainer>(EntranceOf(plan), &landside.site.bags);
    landside.WireHall(section, figures, &previous.figures);

    // The furniture is that of the whole terminal, but its carousels all start with this one
    // section.
    for (const Furnishing& piece : terminal.furniture)
    {
        if (piece.kind == Furnishing::Kind::Carousel)
            LoadCarousel(section, piece);
    }
    return {section, figures, plan};
}

Hall<TerminalExitController> BuildLobby(const LandsideBuilder& landside, const Json& tuning,
                                        const Hall<BaggageClaimController>& previous)
{
    const HallPlan& plan = landside.site.plan.terminal.exit;
    auto& config = landside.site.MakeConfig<GatewaySectionConfig>("Lobby", tuning);
    SceneObject& root = landside.AddHallObject("Lobby", plan);
    auto& section = root.Add<TerminalExitController>(config, previous.controller);
    auto& figures = root.Add<TerminalExitContainer>();
    landside.WireHall(section, figures, &previous.figures);
    return {section, figures, plan};
}

VehicleMovementController& BuildShuttle(const LandsideBuilder& landside)
{
    // Stands at the start of the same lap that BuildExit gives the exit as its path, so the first
    // drive begins where the shuttle already is.
    SceneObject& root = MoveTo(landside.root.AddChild("Shuttle"), landside.site.plan.forecourt.shuttleLap.firstPose());
    return MakeDrive(root, BuildBus(root, Palette::kYellow));
}

AirportExitController& BuildExit(const LandsideBuilder& landside, const Json& tuning,
                                 const Hall<TerminalExitController>& previous, VehicleMovementController& shuttle)
{
    const ForecourtPlan& plan = landside.site.plan.forecourt;
    auto& config = landside.site.MakeConfig<GatewaySectionConfig>("Shuttle stop", tuning);
    CheckHall(config, tuning);
    SceneObject& root = landside.root.AddChild("Shuttle stop", plan.exitPoint);
    auto& exit =
        root.Add<AirportExitController>(config, previous.controller, PathOf(plan.shuttleLap), std::vector{&shuttle});
    auto& figures = root.Add<TerminalExitContainer>();
    previous.figures.SetNextSection(&figures);
    landside.WireHall(exit, figures, &previous.figures);

    auto& stop = root.Add<ShuttleStop>(figures);
    // The shuttle must already carry a SplineFollower, since the result is dereferenced.
    auto& follower = *shuttle.object().Get<SplineFollower>();
    exit.events().onPresentInSectionHall.Bind(stop, &ShuttleStop::OnPassengerAtStop);
    follower.onWaypointChange.Bind(stop, [&stop, &shuttle, &follower](int waypoint) {
        // With an end index of 40 the approach is 35: waypoints 0 to 34 count as away, and from 35
        // on the passengers are called. The index is read at each event, from the path that the
        // follower has then.
        const int approach = follower.path()->endIndex() - kWaypointsOfApproach;
        stop.SetShuttleAway(waypoint < approach);
        // Tests for the one waypoint, so that the turn is not started again at each of those that
        // remain.
        if (waypoint == approach)
            shuttle.AnimateTurnRight();
    });
    shuttle.onMoveEnd.Bind(exit, &AirportExitController::ResetSectionFill);
    return exit;
}

} // namespace

Arrivals BuildArrivals(LandsideBuilder& landside,
                       const DeskHall<BoardingSectionController, BoardingContainer>& previous)
{
    const Json tuning = landside.tuning["arrivals"];
    tuning.AllowOnly({"baggageClaim", "lobby", "shuttle"});

    const auto claim = BuildBaggageClaim(landside, tuning["baggageClaim"], previous);
    auto& collector =
        claim.controller.object().Add<ProfitCollector>(claim.controller.config(), landside.site.core.assets.bank);
    // The claim collects when a unit leaves its hall, not when it arrives there.
    claim.controller.events().onExitFromSectionHall.Bind(collector, &ProfitCollector::OnUnitProcessed);

    const auto lobby = BuildLobby(landside, tuning["lobby"], claim);
    VehicleMovementController& shuttle = BuildShuttle(landside);
    // The exit comes last because it needs both the lobby and the shuttle.
    return {claim, collector, lobby, BuildExit(landside, tuning["shuttle"], lobby, shuttle), shuttle};
}

} // namespace Nimbo::Content
