// What floats over the airport. An indicator shows only while its subject is busy, and only from near enough.
#include "ui/screens/Indicators.h"

#include "content/interface/world/Steps.h"
#include "content/windows/kit/Displays.h"
#include "game/airport/airside/AircraftGateController.h"
#include "game/airport/airside/BaggageSorting.h"
#include "game/airport/airside/TowerController.h"
#include "game/airport/navigation/TerminalAgent.h"
#include "game/airport/terminal/CheckInSectionController.h"
#include "game/airport/terminal/ExitSections.h"
#include "game/airport/terminal/GatewayController.h"
#include "game/airport/terminal/Happiness.h"
#include "game/airport/terminal/TransporterHandlingSpotController.h"
#include "game/config/SectionConfigs.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Ease.h"
#include "platform/animation/Motions.h"
#include "platform/base/Time.h"
#include "ui/framework/Trackers.h"
#include "ui/hud/Toasts.h"

namespace Nimbo::Content {
namespace {

using namespace Theme;

// Builds what floats over desks, spots, vehicles, facilities, crew posts and passengers, and ties
// it to the events of the game. WireIndicators starts it all, and vehicles get theirs as they are
// built. Floaters for desks, spots and vehicles start inactive and are handed to a delegate on
// their subject, while progress events keep their bodies visible through WhileBusy. The layer
// decides from how far something is seen: activity shows from further away than details, and desks
// and vehicles move to details once they are automated.
constexpr TextFormat kCount = Tinted(Sized(kCounter, 39), kWhite);
// Passengers a second.
constexpr double kFastestRing = 1.5;
constexpr std::array kStaffNames{"Ada", "Bruno", "Celia", "Dario", "Edith", "Felix", "Greta", "Hugo", "Ines"};

// Keeps its object active for as long as it is told to, and fades it out soon after.
class WhileBusy final : public Component
{
public:
    explicit WhileBusy(CanvasGroup& group) : _group(group) {}

    // Meant to be called again and again while work goes on: each call restarts the idle time. It
    // also works on an inactive object, which is how a faded one comes back.
    void Show()
    {
        _idleTime = 0;
        object().SetActive(true);
    }

private:
    static constexpr float kLinger = 0.35f;
    static constexpr float kFade = 0.2f;

    // Runs after the ordinary updates, so a Show made in one of them has already reset the time
    // and costs the body no alpha.
    void OnLateUpdate() override
    {
        _idleTime += Time::deltaTime();
        // The ends are given in reverse so that alpha falls as time grows: 1 at 0.35 seconds idle,
        // 0.5 at 0.45 and 0 at 0.55.
        _group.SetAlpha(InverseLerp(kLinger + kFade, kLinger, _idleTime));
        // Switching the object off also stops this update, until the next Show.
        if (_idleTime > kLinger + kFade)
            object().SetActive(false);
    }

    CanvasGroup& _group;
    float _idleTime = 0;
};

// An element that follows a point of the world, with its body standing on that point. Taps go through it.
struct Floater
{
    SceneObject& root;
    SceneObject& body;

    // Call it once for a floater, since each call adds components to the body. Only the body is
    // switched, so the root stays free for its delegate to show and hide.
    WhileBusy& OnlyWhileBusy() const
    {
        // Hidden from the start, or the body would be seen before any work was done.
        body.SetActive(false);
        return body.Add<WhileBusy>(body.Add<CanvasGroup>());
    }
};

Floater MakeFloater(SceneObject& root, Vec2 size, const BoxStyle& style)
{
    // The root has no size. It sits exactly on the tracked point, and the body's bottom pivot
    // makes it grow upwards from there.
    MakeElement(root, Anchoring::Sized(0, 0));
    root.Add<CanvasGroup>().SetBlocksRaycasts(false);
    root.Add<UI::WorldSpaceTracker>();
    return {root, AddBox(root, "Body", {.pivot = Anchor::kBottom, .sizeDelta = size}, style).object()};
}

// Inactive, for a delegate to show.
Floater AddFloater(SceneObject& layer, std::string name, Vec2 size)
{
    SceneObject& root = layer.AddChild(std::move(name));
    root.SetActive(false);
    return MakeFloater(root, size, kPill);
}

Floater AddFloaterOver(SceneObject& anchor, SceneObject& layer, std::string name, Vec2 size)
{
    const Floater floater = AddFloater(layer, std::move(name), size);
    // The anchor is set before the root becomes active, so the tracker has something to follow
    // from its first frame.
    floater.root.Get<UI::WorldSpaceTracker>()->SetAnchor(&anchor);
    floater.root.SetActive(true);
    return floater;
}

UI::ImageProgressBar& AddRing(SceneObject& parent, const Anchoring& anchoring, const Tone& tone, float thickness)
{
    // The fill is fully transparent, which leaves only the round border to be seen as the ring.
    Image& ring =
        AddBox(parent, "Ring", anchoring,
               {.fill = tone.light.WithAlpha(0), .radius = BoxStyle::kRound, .border = {thickness, tone.light}});
    auto& bar = ring.object().Add<UI::ImageProgressBar>(ring);
    bar.SetProgress(0);
    return bar;
}

// An icon in a ring, and a number.
struct Gauge
{
    static inline const Vec2 kSize{136, 64};

    UI::ImageProgressBar& ring;
    Image& icon;
    Label& count;
};

Gauge AddGauge(SceneObject& body, const Sprite& icon, const Tone& tone)
{
    // Ring and icon share a centre: 3 plus half of 58 is 32, and so is 13 plus half of 38. Keep
    // that when changing either. The label starts at 66, clear of the ring's edge at 61.
    return {AddRing(body, Anchoring::At(Anchor::kLeft, {3, 0}, {58, 58}), tone, 6),
            AddPicture(body, icon, Anchoring::At(Anchor::kLeft, {13, 0}, {38, 38})),
            AddLabel(body, "", Anchoring::Fill({66, 4, 14, 4}), kCount)};
}

void AddDeskIndicator(const World& world, const Desk& desk)
{
    const Floater floater = AddFloater(world.layers.activity, "Desk indicator", {50, 50});
    UI::ImageProgressBar& ring = AddRing(floater.body, Anchoring::Fill(Insets::All(5)), kGreen, 11);
    // The floater is already placed in its layer, so the delegate gets it as a ready template and
    // has no builder to run.
    auto& delegate = desk.root.Add<UI::GateIndicatorDelegate>(
        Template<UI::GatewayIndicator>::OfPlaced(floater.root.Add<UI::GatewayIndicator>(ring)), &desk.anchors.overhead);

    GatewayEventAdapter& events = desk.controller.events();
    events.onInQueue.Bind(delegate, &UI::GateIndicatorDelegate::OnQueueEnter);
    events.onGoToGate.Bind(delegate, &UI::GateIndicatorDelegate::OnGateEnter);
    events.onGateProgress.Bind(delegate, &UI::GateIndicatorDelegate::OnGateProgress);
    events.onExitFromGate.Bind(delegate, &UI::GateIndicatorDelegate::OnGateExit);
    // The capture calls OnlyWhileBusy once, as the handler is bound, and not at each event. A desk
    // with a power of 1.2 shows its ring at each progress event. One at 1.5 or more stops calling
    // Show, and its ring fades out.
    events.onGateProgress.Bind(delegate, [&desk = desk.controller, &body = floater.OnlyWhileBusy()] {
        // A faster ring would only flicker.
        if (desk.power() < kFastestRing)
            body.Show();
    });
    // From afar the ring answers the player's tap, and so is not needed once there is staff.
    desk.automation.onAutomationEnabled.Bind(floater.root, &SceneObject::SetParent, &world.layers.details, Keep::Local);
}

void AddSpotIndicator(const World& world, const Spot& spot)
{
    using Delegate = UI::PassengerProviderIndicatorDelegate;
    const Floater floater = AddFloater(world.layers.details, "Spot indicator", Gauge::kSize);
    const Gauge gauge = AddGauge(floater.body, Sprite("passenger"), kBlue);
    auto& indicator = floater.root.Add<UI::PassengerProviderIndicator>(gauge.ring, gauge.count);
    auto& delegate =
        spot.root.Add<Delegate>(Template<UI::PassengerProviderIndicator>::OfPlaced(indicator), &spot.anchors.overhead);

    PassengerProviderInstructionAdapter& events = spot.controller.events();
    events.onTransportArrive.Bind(delegate, &Delegate::OnTransportArrive);
    events.onPassengerExitEvent.Bind(delegate, &Delegate::OnPassengerExit);
    events.onPassengerExitProgress.Bind(delegate, &Delegate::OnPassengerExitProgress);
    // Progress has two listeners: the delegate moves the ring, and this one keeps the body visible
    // for as long as passengers keep getting out.
    events.onPassengerExitProgress.Bind(floater.OnlyWhileBusy(), &WhileBusy::Show);
}

void AddShuttleIndicator(const World& world, AirportExitController& exit)
{
    // The exit gets a child of its own to mark the point above it, 4 units up, for the tracker to
    // follow.
    SceneObject& overhead = exit.object().AddChild("Overhead", kUp * 4.0f);
    const Floater floater = AddFloaterOver(overhead, world.layers.details, "Shuttle indicator", Gauge::kSize);
    const Gauge gauge = AddGauge(floater.body, Sprite("bus"), kGold);
    gauge.count.SetText("0");
    // Gauge is captured by value, but it is made of references, so the copy still reaches the same
    // ring and label after this function has returned.
    exit.onTransporterFillChanged.Bind(gauge.count, [gauge, &exit](const std::string& seatsTaken) {
        gauge.count.SetText(seatsTaken);
        // The event brings the seats as text only, so the ring reads the numbers itself. With 5 of
        // 20 seats taken it stands at 0.25, and without the casts a division of whole numbers
        // would give 0 until the shuttle was full.
        gauge.ring.SetProgress(static_cast<float>(exit.section()->transporterFill()) /
                               static_cast<float>(exit.config().capacity()));
    });
}

void AddVehicleIndicator(const World& world, const VehicleParts& vehicle, const Sprite& icon)
{
    using Delegate = UI::PropertyHandlerIndicatorDelegate;
    const Floater floater = AddFloater(world.layers.activity, "Vehicle indicator", Gauge::kSize);
    const Gauge gauge = AddGauge(floater.body, icon, kGreen);
    // The ring shows the progress of the current step, the track and the figure what the vehicle
    // carries.
    Slider& track = AddTrack(floater.body, "Load", Anchoring::Bottom(7, {70, 0, 22, 6}), kGold);
    auto& indicator = floater.root.Add<UI::PropertyHandlerIndicator>(
        gauge.ring, &track.object().Add<UI::SliderProgressBar>(track), gauge.count);
    auto& delegate = vehicle.controller.object().Add<Delegate>(
        Template<UI::PropertyHandlerIndicator>::OfPlaced(indicator), &vehicle.anchors.overhead);

    PropertyHandlerInstructionAdapter& events = vehicle.controller.events();
    // A load can begin at the depot or at an aircraft, and either start refreshes the figure.
    for (PropertyEvent* started : {&events.onPropertyLoadFromDepotStarted, &events.onPropertyLoadFromAircraftStarted})
        started->Bind(delegate, &Delegate::UpdateValue);
    events.onPropertyChanged.Bind(delegate, &Delegate::OnPropertyValueChanged);
    events.onPropertyProgress.Bind(delegate, &Delegate::OnPropertyProgress);
    events.onPropertyProgress.Bind(floater.OnlyWhileBusy(), &WhileBusy::Show);
    // As with the desks, a vehicle that needs no more taps is shown only from near. Keep::Local
    // holds its local placement through the change of parent.
    vehicle.automation.onAutomationEnabled.Bind(floater.root, &SceneObject::SetParent, &world.layers.details,
                                                Keep::Local);
}

void BuildTickToast(SceneObject& root)
{
    constexpr float kTime = 1;
    MakeElement(root, Anchoring::Sized(0, 0));
    // Two factors shape the scale: the first grows it over the first fifth, the second shrinks it
    // over the last sixth. At t = 0.9 the first is 1 and the second 0.6, so the tick is at 60
    // percent.
    const auto pop = [](SceneObject& tick, float t) {
        tick.transform().SetLocalScale(Vec3(Eased(Ease::OutBack, Clamp01(t * 5)) * Clamp01((1 - t) * 6)));
    };
    // The motion and the toast take the same time, so the tick has shrunk to nothing just as the
    // toast ends.
    PlayOnce(AddPicture(root, Sprite("done"), {.position = {0, 100}, .sizeDelta = {60, 60}}).object(), kTime, pop);
    root.Add<UI::Toast>(kTime);
}

// A tick over a vehicle that has done its part at an aircraft.
void TickOffLoads(const World& world, const FacilityParts& facility)
{
    auto& ticks =
        world.root.Add<UI::ToastSpawner>(Template<UI::Toast>("Tick", BuildTickToast), &world.layers.toasts, kUp * 3.0f);
    facility.onVehicleBuilt.Bind(ticks, [&](const VehicleParts& built) {
        // The controller is captured on its own, because this handler is kept on the vehicle's
        // events after the call that passed in built is over.
        const auto tick = [&, &vehicle = built.controller] {
            // Ticks hang in the toasts layer, so hiding the details layer would not hide them. The
            // test does that instead.
            if (world.isPlaying() && world.layers.details.activeSelf())
                ticks.Spawn(vehicle);
        };
        built.controller.events().onPropertyLoadFromAircraftComplete.Bind(ticks, tick);
        built.controller.events().onPropertyUnloadToAircraftComplete.Bind(ticks, tick);
    });
}

bool HasIdleVehicle(const HandlingFacilityController& facility)
{
    for (int index = 0; index < facility.activeHandlersCount(); ++index)
    {
        const PropertyHandlerController& vehicle = facility.GetHandler(index);
        // The order matters: a vehicle that is not initialized yet is passed over before its
        // handler is asked for. With no active vehicles the answer is false.
        if (vehicle.initialized() && vehicle.handler().IsHandlerIdle())
            return true;
    }
    return false;
}

// Its icon is lit while a vehicle is free, and its rings turn as vehicles load and unload. Answers its stock figure.
Label& AddFacilityIndicator(const World& world, const FacilityParts& parts, const Sprite& icon, bool showsStock)
{
    // The icon is copied into the handler, since vehicles can be built long after the caller's
    // temporary sprite is gone.
    parts.onVehicleBuilt.Bind(world.root,
                              [&world, icon](const VehicleParts& built) { AddVehicleIndicator(world, built, icon); });

    // Without a stock figure the width equals the height of 64, which makes the pill a circle with
    // the ring of 58 in its middle.
    const Vec2 size(showsStock ? 160 : Gauge::kSize.y, Gauge::kSize.y);
    const Floater floater = AddFloaterOver(parts.anchors.overhead, world.layers.details, "Facility indicator", size);
    const Gauge gauge = AddGauge(floater.body, icon, kGreen);
    // The label is hidden and not left out, because the indicator needs one to write to in either
    // case.
    gauge.count.object().SetActive(showsStock);
    gauge.count.SetText("0");
    auto& indicator = floater.root.Add<UI::FacilityIndicator>(UI::FacilityIndicator::Parts{
        .button = gauge.icon.object().Add<Selectable>(&gauge.icon),
        .fillText = gauge.count,
        .resourceLoadProgress = gauge.ring,
        .resourceUnloadProgress = AddRing(gauge.ring.object(), Anchoring::Fill(Insets::All(6)), kGold, 4)});

    HandlingFacilityController& facility = parts.controller;
    HandlingFacilityEventAdapter& events = facility.events();
    events.onResourceLoadFromDepotProgress.Bind(indicator, &UI::FacilityIndicator::OnResourceLoadProgress);
    events.onResourceUnloadToDepotProgress.Bind(indicator, &UI::FacilityIndicator::OnResourceUnloadProgress);
    events.onFacilityFillChanged.Bind(indicator, &UI::FacilityIndicator::OnFacilityFillChanged);
    events.onHandlerOperationsFinished.Bind(indicator, &UI::FacilityIndicator::OnHandlerFree);
    // One vehicle taking a job does not mean that none is free, so the others are looked through
    // each time.
    events.onHandlerJobAssigned.Bind(indicator, [&] { indicator.OnHandlerJobAvailable(HasIdleVehicle(facility)); });
    return gauge.count;
}

// A name tag under the post of the tower's or a gate's crew, with a button to their page until they are hired.
void AddManagerIndicator(const World& world, ControllerAutomation& automation, Component& post, const Vec3& place,
                         std::size_t number)
{
    SceneObject& anchor = post.object().AddChild("Post");
    // The place is in world coordinates, so it is set after the anchor has become a child of the
    // post.
    anchor.transform().SetPosition(place);
    const Floater floater = AddFloaterOver(anchor, world.layers.details, "Manager indicator", {170, 52});
    // Undoes what MakeFloater set, or the hire button could not be tapped.
    floater.root.Get<CanvasGroup>()->SetBlocksRaycasts(true);
    floater.body.transform().SetLocalPosition({0, -66, 0});
    Image& tag = *floater.body.Get<Image>();
    // The background of the name tag stays off until there is a crew to name. The button stands in
    // its place.
    tag.SetEnabled(false);

    const TextButton hire = AddTextButton(floater.body, "Button.HireCrew", Anchoring::Sized(190, 80), kBlue);
    // Far out, the world canvas is small enough to need a wide margin around the button.
    hire.face.SetRaycastMargin(30);
    hire.button.onClick.Bind(post, [&] { world.OpenPageOf(post); });
    // The remainder wraps the list of nine names: the tower has number 0, the first gate 1, and a
    // ninth gate would share the tower's name.
    auto& indicator = floater.root.Add<UI::ManagerIndicator>(
        UI::ManagerIndicator::Parts{AddLabel(floater.body, "", Anchoring::Fill({58, 4, 16, 4}), Sized(kOutlined, 39)),
                                    AddPicture(floater.body, {}, Anchoring::At(Anchor::kLeft, {10, 0}, {42, 42})),
                                    hire.button},
        Sprite("staff"), kStaffNames[number % kStaffNames.size()]);
    // The root now takes taps, so the tag has to be left out by itself or it would catch those
    // meant for the world.
    tag.SetRaycastTarget(false);
    automation.onAutomationEnabled.Bind(indicator, &UI::ManagerIndicator::Toggle);
    automation.onAutomationEnabled.Bind(tag, &Component::SetEnabled, true);

    // Set up in full first, then hidden, so that neither button nor tag shows before the
    // automation is initialized.
    floater.root.SetActive(false);
    automation.onInitialized.Bind(floater.root, &SceneObject::SetActive, true);
}

void BuildMoodIndicator(SceneObject& root)
{
    const Floater floater = MakeFloater(root, {58, 58}, {.fill = kWhite, .radius = BoxStyle::kRound});
    Image& face = AddPicture(floater.body, {}, Anchoring::Fill(Insets::All(3)));
    // Over the clip's 2.6 seconds the bubble grows in the first eighth, about 0.33 seconds, and
    // shrinks in the last twelfth, about 0.22.
    const auto pop = [](SceneObject& body, float t) {
        body.transform().SetLocalScale(Vec3(Eased(Ease::OutBack, Clamp01(t * 8)) * Clamp01((1 - t) * 12)));
    };
    // The state carries the indicator's own name for it, so both have to stay the same for the
    // clip to be found.
    const std::string state(UI::AgentMoodIndicator::kShowState);
    auto& animator = floater.body.Add<Animator>();
    animator.AddState(state, MakeClip({.name = state, .length = 2.6f, .apply = pop}));
    root.Add<UI::AgentMoodIndicator>(face, std::vector{Sprite("mood_3"), Sprite("mood_4"), Sprite("mood_5")},
                                     std::vector{Sprite("mood_0"), Sprite("mood_1")}, animator);
}

void ShowMoods(const World& world)
{
    constexpr float kHeadHeight = 2;
    const Template<UI::AgentMoodIndicator> bubble("Mood", BuildMoodIndicator);
    for (EmotionsContainer* mood : world.airport.landside.moods)
    {
        // The template is captured by value, as the handler outlives this function.
        mood->onEmojiShown.Bind(world.root, [&world, bubble](bool happy, TerminalAgent& figure) {
            // A complaint shows where the airport is too slow, and so is worth seeing from further away.
            const SceneObject& layer = happy ? world.layers.details : world.layers.activity;
            // The bubble goes to the toasts layer whatever the mood, so the layer picked above
            // serves only as a test of how near the camera is.
            if (!world.isPlaying() || !layer.activeSelf())
                return;
            auto& indicator = bubble.Instantiate({.parent = &world.layers.toasts});
            auto& tracker = *indicator.object().Get<UI::WorldSpaceTracker>();
            tracker.SetOffset(kUp * kHeadHeight);
            // The offset and the anchor are in place before Show, so the bubble does not pop up
            // somewhere else first.
            tracker.SetAnchor(&figure.object());
            indicator.Show(happy);
        });
    }
}

} // namespace

void WireIndicators(const World& world)
{
    const Landside& landside = world.airport.landside;
    const AirsideParts& airside = world.airport.airside;
    for (const Spot& spot : landside.forecourt.spots)
        AddSpotIndicator(world, spot);
    world.ForEachDeskHall([&](const auto& hall) {
        for (const Desk& desk : hall.desks)
            AddDeskIndicator(world, desk);
    });
    AddShuttleIndicator(world, landside.arrivals.exit);
    ShowMoods(world);

    TickOffLoads(world, airside.fuelStation);
    TickOffLoads(world, airside.baggageSorting);
    // The fuel never runs out.
    AddFacilityIndicator(world, airside.fuelStation, Sprite("fuel"), false);
    Label& bags = AddFacilityIndicator(world, airside.baggageSorting, Sprite("baggage"), true);
    // The cast is not checked at run time. It relies on the baggage facility being built with this
    // type of controller.
    auto& sorting = static_cast<BaggageSortingController&>(airside.baggageSorting.controller);
    // The figure follows passengers leaving the check-in desks as well as the facility's own
    // events. std::ref passes the controller itself along, not a copy of it.
    landside.checkIn.controller.events().onExitFromGate.Add(bags.object().Add<UI::BaggageSortingIndicator>(bags),
                                                            &UI::BaggageSortingIndicator::OnFacilityFillChanged,
                                                            std::ref(sorting));

    const AirsidePlan& plan = world.airport.plan.airside;
    // The tower's post is given relative to the tower and has to be turned into world coordinates.
    // The gates' staff positions below are passed on as they are.
    AddManagerIndicator(world, airside.tower.automation, airside.tower.controller, plan.tower.ToWorld({-2, 0, 4.2f}),
                        0);
    for (std::size_t index = 0; index < airside.gates.size(); ++index)
    {
        // Gates and their plans are matched by index, so both lists must keep the same order, and
        // the plan needs an entry for each gate built.
        const GateParts& gate = airside.gates[index];
        AddManagerIndicator(world, gate.automation, gate.controller, plan.gates[index].staff.position, index + 1);
    }
}

} // namespace Nimbo::Content
