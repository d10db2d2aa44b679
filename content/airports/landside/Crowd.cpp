// The passengers' figures with their luggage, and the doors that open for them.
#include "content/airports/landside/LandsideBuilder.h"
#include "content/models/Figures.h"
#include "game/airport/navigation/SplineMovementController.h"
#include "game/core/ControllerBase.h"
#include "game/economy/BankController.h"
#include "platform/animation/SplineFollower.h"
#include "platform/base/Time.h"
#include "platform/navigation/NavMeshAgent.h"

namespace Nimbo::Content {
namespace {

// The halls are shallow: longer strolls would all end along their edges.
constexpr float kStrollRange = 2.2f;

// Every object that the template makes gets the next look.
template <class T>
Template<T> Varied(std::string name, std::function<void(SceneObject&, unsigned variant)> build)
{
    return Template<T>(std::move(name),
                       [build = std::move(build), made = 0U](SceneObject& root) mutable { build(root, made++); });
}

Template<TerminalAgent> Passenger(GlobalConfig& config)
{
    const auto handLuggage = Varied<SceneObject>("Hand luggage", BuildHandLuggage);
    return Varied<TerminalAgent>("Passenger", [&config, handLuggage](SceneObject& root, unsigned variant) {
        const FigureModel figure = BuildPassenger(root, variant);
        root.Add<SplineFollower>(SplineFollower::Settings{.joinDistance = 1});
        root.Add<TerminalAgent>(TerminalAgent::Parts{
            .config = config,
            .agent = root.Add<NavMeshAgent>(),
            .mover = root.Add<SplineMovementController>(MoverSettings{.lockAhead = 0}),
            .bagWrapper = figure.bagHold,
            .handLuggageSpawner = &root.Add<ObjectSpawner<SceneObject>>(handLuggage, &figure.handLuggageHold),
            .movingRange = kStrollRange});
    });
}

class AutomaticDoor final : public MonoInvoker
{
public:
    AutomaticDoor(const SlidingDoorModel& door, const SceneObject& crowd) : _door(door), _crowd(crowd) {}

private:
    static constexpr float kReach = 3;
    static constexpr float kLookInterval = 0.15f;
    static constexpr float kSlideSpeed = 5;

    void OnEnable() override { InvokeRepeating({*this, &AutomaticDoor::Look}, kLookInterval, kLookInterval); }

    void Look()
    {
        _isWanted = std::ranges::any_of(_crowd.children(), [door = transform().position()](const SceneObject& figure) {
            const Vec3 offset = glm::abs(figure.transform().position() - door);
            return figure.activeSelf() && offset.x < kReach && offset.z < kReach;
        });
    }

    void OnUpdate() override
    {
        const float step = kSlideSpeed * Time::deltaTime();
        const float travel = std::clamp(_travel + (_isWanted ? step : -step), 0.0f, kSlidingDoorTravel);
        if (std::exchange(_travel, travel) == travel)
            return;
        _door.left.transform().SetLocalPosition({-travel, 0, 0});
        _door.right.transform().SetLocalPosition({travel, 0, 0});
    }

    SlidingDoorModel _door;
    const SceneObject& _crowd;
    bool _isWanted = false;
    float _travel = 0;
};

} // namespace

Crowd BuildCrowd(const AirportSite& site, SceneObject& parent)
{
    SceneObject& suitcases = parent.AddChild("Suitcases");
    auto& bags = suitcases.Add<BagSpawner>(site.bags, Varied<SceneObject>("Suitcase", BuildSuitcase), &suitcases);
    // A bag spawner switches itself off as it wakes.
    site.core.bank.onInitialized.Bind(bags, &Component::SetEnabled, true);

    SceneObject& crowd = parent.AddChild("Passengers");
    return {crowd, crowd.Add<TerminalAgentSpawner>(site.passengers, Passenger(site.core.assets.global), &crowd)};
}

void AutomateDoors(const Scenery& scenery, const SceneObject& crowd)
{
    for (const SlidingDoorModel& door : scenery.doors)
        door.root.Add<AutomaticDoor>(door, crowd);
}

} // namespace Nimbo::Content
