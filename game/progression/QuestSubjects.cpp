/*
 * Translates between objects of the airport and quest subjects, with one table of types read in
 * both directions. An object gets its subject from its exact type, then from a naming component on
 * its scene object, then from a base type. A subject leads back to the controllers of its type, or
 * of a fallback, among which the first with work left for the activity is chosen. The order of the
 * rows matters both ways.
 */
#include "game/progression/QuestSubjects.h"

#include "game/airport/airside/AircraftGateController.h"
#include "game/airport/airside/BaggageSorting.h"
#include "game/airport/airside/ControllerAutomation.h"
#include "game/airport/airside/FuelStation.h"
#include "game/airport/airside/TowerController.h"
#include "game/airport/terminal/BoardingSectionController.h"
#include "game/airport/terminal/CheckInSectionController.h"
#include "game/airport/terminal/PassengerBoardingGateController.h"
#include "game/airport/terminal/TransporterHandlingSpotController.h"
#include "game/progression/Prestige.h"
#include "game/progression/Technology.h"
#include "platform/base/Format.h"
#include "platform/base/TypeName.h"
#include "platform/scene/SceneObject.h"

namespace Nimbo {
namespace {

using Controllers = std::vector<ControllerBase*>;

template <class T>
Controllers FindControllers()
{
    // A row may stand for a type that is no controller. Such a type gives an empty list, and the
    // constexpr branch keeps the pointer conversion from being compiled for it.
    if constexpr (std::derived_from<T, ControllerBase>)
    {
        const std::vector<T*> found = DependencyResolver::FindMany<T>();
        return {found.begin(), found.end()};
    }
    return {};
}

// One row of the table. The type is reduced to an index and two plain function pointers, so that
// rows for different types fit into one vector.
struct SubjectMapping
{
    template <class T>
    static SubjectMapping Of(QuestSubject subject, QuestSubject fallback = QuestSubject::None)
    {
        return {subject, fallback, typeid(T),
                [](const Trackable& object) { return dynamic_cast<const T*>(&object) != nullptr; },
                &FindControllers<T>};
    }

    QuestSubject subject;
    // Where a go-to leads while the airport has no controller of the type.
    QuestSubject fallback;
    // Matches the exact type only, whereas `includes` also accepts classes derived from it.
    std::type_index type;
    bool (*includes)(const Trackable&);
    Controllers (*findControllers)();
};

// The first row that fits holds.
const std::vector<SubjectMapping>& DefaultSubjectMapping()
{
    using Subject = QuestSubject;
    // Two rows share AircraftStand. Both types are recognized as that subject, but the way back
    // takes the first row, so a go-to searches only for AircraftStandController.
    static const std::vector<SubjectMapping> rows = {
        SubjectMapping::Of<TransporterHandlingSpotController>(Subject::ParkingSpot),
        SubjectMapping::Of<BoardingSectionController>(Subject::BoardingSection),
        SubjectMapping::Of<PassengerBoardingGateController>(Subject::BoardingStand),
        SubjectMapping::Of<CheckInSectionController>(Subject::CheckInSection),
        SubjectMapping::Of<SecuritySectionController>(Subject::SecuritySection),
        SubjectMapping::Of<AircraftStandController>(Subject::AircraftStand),
        SubjectMapping::Of<AircraftGateController>(Subject::AircraftStand),
        SubjectMapping::Of<BaggageSortingController>(Subject::BaggageSorting),
        SubjectMapping::Of<BaggageCartController>(Subject::BaggageCart, Subject::BaggageSorting),
        SubjectMapping::Of<FuelStationController>(Subject::FuelStation),
        SubjectMapping::Of<TankerController>(Subject::FuelTruck, Subject::FuelStation),
        SubjectMapping::Of<TowerController>(Subject::Tower),
        SubjectMapping::Of<PrestigeController>(Subject::Prestige),
        SubjectMapping::Of<Technology>(Subject::Technology),
        SubjectMapping::Of<AttributeBooster>(Subject::Booster),
    };
    return rows;
}

Controllers FindControllersOf(QuestSubject subject)
{
    // These two have no row, because both kinds of desk are a GatewayController. The caller tells
    // them apart by their QuestSubjectDefinition.
    if (subject == QuestSubject::CheckInStand || subject == QuestSubject::SecurityStand)
        return FindControllers<GatewayController>();
    const auto& rows = DefaultSubjectMapping();
    const auto row = std::ranges::find(rows, subject, &SubjectMapping::subject);
    if (row == rows.end())
        return {};
    const Controllers found = row->findControllers();
    // The recursion ends at None, which has no row. Without a cart controller, BaggageCart yields
    // the controllers of BaggageSorting, and without those an empty list.
    return found.empty() ? FindControllersOf(row->fallback) : found;
}

bool IsNamedOtherwise(const ControllerBase& controller, QuestSubject subject)
{
    // A controller that carries no definition is not named otherwise, and so passes for whatever
    // subject it was found under.
    const auto* definition = controller.object().Get<QuestSubjectDefinition>();
    return definition != nullptr && definition->subject() != subject;
}

bool HasWorkFor(const ControllerBase& controller, QuestActivity activity)
{
    // Something still to be unlocked is a controller that is not initialized yet, the reverse of
    // what the other activities need.
    if (activity == QuestActivity::Unlocked)
        return !controller.initialized();
    if (activity != QuestActivity::EmployeeHired)
        return controller.initialized();
    // Hiring needs a target whose automation is still off. A controller that cannot be automated
    // never has work of this kind.
    const auto* target = dynamic_cast<const IAutomationTarget*>(&controller);
    return controller.initialized() && target != nullptr && !target->isAutomationEnabled();
}

std::string NameOf(const Trackable& object)
{
    if (const auto* component = dynamic_cast<const Component*>(&object))
        return component->name();
    const auto* asset = dynamic_cast<const Asset*>(&object);
    return asset != nullptr ? asset->name() : TypeName(object);
}

} // namespace

QuestSubject RecognizeSubject(const Trackable* context)
{
    if (context == nullptr)
        return QuestSubject::None;

    // The exact type goes first, so a controller with a row of its own is not affected by a naming
    // component. The null check above is needed, as typeid of a dereferenced null pointer throws.
    const auto& rows = DefaultSubjectMapping();
    if (const auto row = std::ranges::find(rows, std::type_index(typeid(*context)), &SubjectMapping::type);
        row != rows.end())
        return row->subject;

    if (const auto* component = dynamic_cast<const Component*>(context))
    {
        if (const auto* definition = component->object().Get<QuestSubjectDefinition>())
            return definition->subject();
    }

    // Reached by classes derived from a type in the table. The first row that accepts the object
    // wins, so a row for a derived type has to stand before the row for its base.
    for (const SubjectMapping& row : rows)
    {
        if (row.includes(*context))
            return row.subject;
    }
    throw std::logic_error(FormatText("Unable to determine quest subject for object {0} of type {1}", NameOf(*context),
                                      TypeName(*context)));
}

ControllerBase* FindQuestController(QuestSubject subject, QuestActivity activity)
{
    Controllers candidates = FindControllersOf(subject);
    // Even with nothing left to do there, a quest about security must not lead to a check-in desk.
    std::ranges::stable_partition(candidates,
                                  [=](ControllerBase* found) { return !IsNamedOtherwise(*found, subject); });
    for (ControllerBase* candidate : candidates)
    {
        // The names are checked again because the partition only moves the wrongly named ones to
        // the back.
        if (!IsNamedOtherwise(*candidate, subject) && HasWorkFor(*candidate, activity))
            return candidate;
    }
    // With no work anywhere, the front is still the best match. For SecurityStand, a check-in desk
    // A and a finished security desk B are reordered to B, A, and B is returned.
    return candidates.empty() ? nullptr : candidates.front();
}

} // namespace Nimbo
