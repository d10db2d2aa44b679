/*
 * Checks a section's desk tuning, then fits out its desks one at a time. Constructing a DeskRow
 * comes first: it makes the config and the collector that all desks of the row share, and ties the
 * section's events to the figures. For each planned desk, AddObject then makes the placed object,
 * the caller adds a controller to it, and Furnish adds the queue, staff and automation. Both steps
 * number the desk by the section's count of controllers, so one desk must be finished before the
 * next is begun.
 */
#include "content/airports/landside/Desks.h"

#include "content/airports/TuningChecks.h"
#include "game/airport/navigation/TerminalAgentQueue.h"
#include "game/airport/terminal/Happiness.h"
#include "game/core/save/AttributesHolderPersister.h"
#include "game/economy/Collectors.h"
#include "platform/render/MeshRenderer.h"

namespace Nimbo::Content {
namespace {

constexpr float kCheerDelay = 0.5f;
// The desk and the head of its queue.
constexpr Vec3 kTapSize{4.2f, 2.4f, 5}, kTapBase{0, 0, 0.8f};

void CheckTuning(const Json& tuning, const TerminalSectionConfig& section, const GatewayConfig& desk,
                 const HallPlan& plan)
{
    tuning.AllowOnly({"section", "desk"});
    CheckHall(section, tuning["section"]);
    // The loading screen waits for the first desk.
    CheckCount(section.standCount(), tuning["section"]["standCount"], 1, plan.desks.size());
    CheckBoosts(tuning["section"]["levelBooster"], tuning["section"]["profit"]);
    CheckBoosts(tuning["section"]["profitBooster"], tuning["section"]["profit"]);
    CheckBoosts(tuning["section"]["standPowerBooster"], tuning["desk"]["power"]);

    CheckPositive(desk.power(), tuning["desk"]["power"]);
    CheckPositive(desk.queueSize(), tuning["desk"]["queueSize"]);
    CheckStaffPrices(desk.automationCost(), tuning["desk"]["automationCost"]);
    // The first desk stands for all of them, so the plan needs at least one desk, and no other
    // queue may be shorter. With 6 places, a largest queue size of 6 passes and 7 fails.
    const std::size_t places = plan.desks.front().queue.size();
    if (desk.queueSize().maxValue() > static_cast<double>(places))
        tuning["desk"]["queueSize"].Fail(fmt::format("a size that stays within the queue's {} places", places));
}

} // namespace

// Members are initialized in the order of their declaration. `_kind` must stay ahead of `_config`,
// which reads the tuning from it, and `_config` ahead of nothing that it needs itself. After the
// move, use `_kind`, as `kind` no longer holds the tuning.
DeskRow::DeskRow(LandsideBuilder& landside, const HallPlan& plan, GatewaySectionController& section,
                 QueuedAgentContainer& figures, DeskKind kind)
    : _landside(landside), _section(section), _figures(figures), _kind(std::move(kind)),
      _config(landside.site.MakeConfig<GatewayConfig>(section.name() + " desk", _kind.tuning["desk"])),
      _collector(section.object().Add<ProfitCollector>(section.config(), landside.site.core.assets.bank)),
      _plots(section)
{
    CheckTuning(_kind.tuning, section.config(), _config, plan);

    GatewaySectionEventAdapter& events = section.events();
    events.onGoToQueue.Bind(figures, &QueuedAgentContainer::OnGoToQueue);
    events.onInQueue.Bind(figures, &QueuedAgentContainer::OnInQueue);
    events.onExitFromGate.Bind(figures, &QueuedAgentContainer::OnExitFromGate);
    events.onExitFromGate.Bind(_collector, &ProfitCollector::OnGatewayProcessed);
    landside.AddMood(figures, events.onWaitingInSectionHall);

    if (_kind.record != nullptr)
        section.object().Add<GeneralAttributesPersister>(landside.site.core.persister, *_kind.record, section);
}

SceneObject& DeskRow::AddObject(const DeskPlan& plan) const
{
    // The new desk has no controller yet, hence the added one: after two desks, the next is called
    // "desk 3".
    const int number = _section.totalControllerCount() + 1;
    return MoveTo(_section.object().AddChild(fmt::format("{} desk {}", _section.name(), number)), plan.pose);
}

Desk DeskRow::Furnish(GatewayController& controller, const DeskPlan& plan)
{
    const AirportCore& core = _landside.site.core;
    // Read before the desk is added to the plots below, and used for both the model and the choice
    // of the first desk.
    const int index = _section.totalControllerCount();
    SceneObject& root = controller.object();
    if (_kind.model)
        MarkStatic(AddPart(root, "Model", _kind.model(index)));

    auto& queue = root.Add<TerminalAgentQueue>(plan.queue);
    _figures.AddStand(queue);
    EmotionsContainer& mood = _landside.AddMood(queue, controller.events().onWaitTimerChanged);
    controller.events().onPowerUpgrade.Bind(mood, &EmotionsContainer::ShowEmojiHappyDelayed, kCheerDelay);

    // The staff figure starts out hidden and is handed to the automation, which stands for the
    // hired worker.
    SceneObject& staff = AddStaff(root, _kind.uniform, plan.staff);
    staff.SetActive(false);
    auto& automation = root.Add<ControllerAutomation>(&controller, &staff);
    automation.onAutomationEnabled.Bind(controller, &GatewayController::OnAutomationEnabled);

    if (_kind.record != nullptr)
        root.Add<GatewayPersister>(core.persister, *_kind.record, controller);
    else
        automation.SetAutomateOnStart(true);
    // Later desks may be locked, and would keep the loading screen up for good.
    if (index == 0)
        core.initialization.Add(automation);

    _plots.Add(controller, plan.footprint);
    return {root, plan, controller, automation, queue, AddAnchors(root, kTapSize, kTapBase)};
}

} // namespace Nimbo::Content
