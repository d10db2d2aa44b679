// The passengers' figures with their luggage, and the doors that open for them.
#include "content/airports/landside/LandsideBuilder.h"
#include "content/models/Figures.h"
#include "game/airport/navigation/SplineMovementController.h"
#include "game/core/ControllerBase.h"
#include "game/economy/BankController.h"
#include "platform/animation/SplineFollower.h"
#include "platform/navigation/NavMeshAgent.h"
#include "ui/props/Props.h"

namespace Nimbo::Content {
namespace {

// The halls are shallow: longer strolls would all end along their edges.
constexpr float kStrollRange = 2.2f;

// Every object that the template makes gets the next look.
template <class T>
Template<T> Varied(std::string name, std::function<void(SceneObject&, unsigned variant)> build)
{
    // The count lives inside the closure, so the numbers start at 0 for each call of Varied and
    // rise by one per build: 0, 1, 2. `build` must cope with any unsigned value, since nothing
    // here limits the count.
    return Template<T>(std::move(name),
                       [build = std::move(build), made = 0U](SceneObject& root) mutable { build(root, made++); });
}

// The template holds `config` by reference, so the config must outlive it.
Template<TerminalAgent> Passenger(GlobalConfig& config)
{
    const auto handLuggage = Varied<SceneObject>("Hand luggage", BuildHandLuggage);
    return Varied<TerminalAgent>("Passenger", [&config, handLuggage](SceneObject& root, unsigned variant) {
        const FigureModel figure = BuildPassenger(root, variant);
        root.Add<SplineFollower>(SplineFollower::Settings{.joinDistance = 1});
        // Initializers in braces run from left to right. The agent, the mover and the spawner are
        // therefore on the object, in that order, before TerminalAgent is added and receives them.
        root.Add<TerminalAgent>(TerminalAgent::Parts{
            .config = config,
            .agent = root.Add<NavMeshAgent>(),
            .mover = root.Add<SplineMovementController>(MoverSettings{.lockAhead = 0}),
            .bagWrapper = figure.bagHold,
            .handLuggageSpawner = &root.Add<ObjectSpawner<SceneObject>>(handLuggage, &figure.handLuggageHold),
            .movingRange = kStrollRange});
    });
}

// The sensor looks no sooner than this again, so the door is never sent back half way.
constexpr float kDoorSlideTime = 0.22f;

// Polls the crowd's children on a timer, and tells the door only about changes.
class DoorSensor final : public MonoInvoker
{
public:
    DoorSensor(UI::Door& door, const SceneObject& crowd) : _door(door), _crowd(crowd) {}

private:
    // Half the side of a square, not a radius, and height is ignored. A figure 3 away along both x
    // and z is about 4.2 away in a straight line, yet still opens the door.
    static constexpr float kReach = 3.2f;

    void OnEnable() override { InvokeRepeating({*this, &DoorSensor::Look}, kDoorSlideTime, kDoorSlideTime); }

    void Look()
    {
        const bool isWanted =
            std::ranges::any_of(_crowd.children(), [door = transform().position()](const SceneObject& figure) {
                const Vec3 offset = glm::abs(figure.transform().position() - door);
                // A child that is switched off does not hold the door open, wherever it stands.
                return figure.activeSelf() && offset.x < kReach && offset.z < kReach;
            });
        // The exchange stores the new state and yields the old one, so a door that is already open
        // is not opened again while people pass. With `_isOpen` false at first, looks that find
        // nobody leave the door alone.
        if (std::exchange(_isOpen, isWanted) != isWanted)
            isWanted ? _door.Open() : _door.Close();
    }

    UI::Door& _door;
    const SceneObject& _crowd;
    bool _isOpen = false;
};

// The clip moves the captured leaves and ignores the object it is played on. Both leaves mirror
// each other: from 0 to a travel of 1, progress 0.5 puts them at -0.5 and 0.5.
AnimationClipPtr Slide(std::string name, const SlidingDoorModel& door, float from, float to)
{
    const auto apply = [door, from, to](SceneObject&, float progress) {
        const float travel = Lerp(from, to, progress);
        door.left.transform().SetLocalPosition({-travel, 0, 0});
        door.right.transform().SetLocalPosition({travel, 0, 0});
    };
    return MakeClip({.name = std::move(name), .length = kDoorSlideTime, .apply = apply});
}

} // namespace

Crowd BuildCrowd(const AirportSite& site, SceneObject& parent)
{
    SceneObject& suitcases = parent.AddChild("Suitcases");
    auto& bags = suitcases.Add<BagSpawner>(site.bags, Varied<SceneObject>("Suitcase", BuildSuitcase), &suitcases);
    // A bag spawner switches itself off as it wakes.
    site.core.bank.onInitialized.Bind(bags, &Component::SetEnabled, true);

    SceneObject& crowd = parent.AddChild("Passengers");
    // Door sensors look through the direct children of this object, so it is the one to pass to
    // AutomateDoors as the crowd.
    return {crowd, crowd.Add<TerminalAgentSpawner>(site.passengers, Passenger(site.core.assets.global), &crowd)};
}

void AutomateDoors(const Scenery& scenery, const SceneObject& crowd)
{
    for (const SlidingDoorModel& model : scenery.doors)
    {
        // The two clips run between the same ends in opposite directions, so one starts where the
        // other finishes.
        auto& door = model.root.Add<UI::Door>(model.root.Add<Animation>(), Slide("Open", model, 0, kSlidingDoorTravel),
                                              Slide("Close", model, kSlidingDoorTravel, 0));
        model.root.Add<DoorSensor>(door, crowd);
    }
}

} // namespace Nimbo::Content
