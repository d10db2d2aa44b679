/*
 * Ties each boarding means to its gate. The constructor registers it there, and initialisation
 * waits for the gate's boarding gate, because the handler takes its power from it. The shared base
 * measures the passengers' walk along two paths, while the derived classes decide which aircraft
 * they serve and how far they must travel themselves.
 */
#include "game/airport/airside/BoardingHandlerController.h"

#include "game/airport/airside/AircraftBoardingGate.h"
#include "game/airport/airside/AircraftGateController.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"

namespace Nimbo {
namespace {

// A missing path counts as length 0, so whatever would follow it arrives at once.
float LengthOf(const PathPtr& path)
{
    return path ? path->GetLength() : 0;
}

} // namespace

// A boarding means has no upgrades of its own: it works at its desk's pace.
class BoardingHandlerController::BoardingGateAttributes final : public IPropertyHandlerAttributes
{
public:
    BoardingGateAttributes(const AircraftBoardingGate& gate, const ISpeedAttribute& speed) : _gate(&gate), _speed(speed)
    {}

    int capacity() const override { return std::numeric_limits<int>::max(); }
    double power() const override { return _gate->handlerPower().power(); }
    float speed() const override { return _speed.speed(); }

private:
    Handle<const AircraftBoardingGate> _gate;
    // Refers to the controller that creates these attributes, which has to outlive them.
    const ISpeedAttribute& _speed;
};

BoardingHandlerController::BoardingHandlerController(Parts parts)
    : PropertyHandlerController(nullptr), _parts(std::move(parts))
{
    // The derived part is not built yet at this point, so the gate may keep the reference but must
    // not call IsHandlingClass or other virtual methods during this call.
    gate().AddBoardingHandler(*this);
}

bool BoardingHandlerController::IsReadyToInitialize() const
{
    return gate().boardingGate() != nullptr;
}

std::unique_ptr<AircraftPropertyHandler>
BoardingHandlerController::CreateHandler(PropertyHandlerInstructionAdapter& adapter)
{
    const auto attributes = std::make_shared<BoardingGateAttributes>(gate().boardingGate()->boardingGate(), *this);
    auto means = std::make_unique<BoardingHandler>(attributes, adapter, _boardingAdapter, *this);
    // These go through virtual methods, so a derived class can give each passenger a different
    // distance.
    means->SetBoardingDistanceCallbacks([this](UnitId passenger) { return GetBoardingDistance(passenger); },
                                        [this](UnitId passenger) { return GetUnboardingDistance(passenger); });
    means->SetAircraftFilter([this](const Aircraft& aircraft) { return CanHandleAircraft(aircraft); });
    return means;
}

AircraftHandlingFacility& BoardingHandlerController::GetFacility() const
{
    return Handle(gate().boardingGate())->boardingGate();
}

AircraftStandController& BoardingHandlerController::GetStand(int) const
{
    return gate().stand();
}

float BoardingHandlerController::GetBoardingDistance(UnitId) const
{
    return LengthOf(boardingPath());
}

float BoardingHandlerController::GetUnboardingDistance(UnitId) const
{
    return LengthOf(unboardingPath());
}

void BoardingHandlerController::SetVisibility(bool visible)
{
    for (SceneObject* model : _parts.models)
        model->SetActive(visible);
}

void BoardingHandlerController::Proceed()
{
    // A tap before initialisation is dropped, not kept for later.
    if (initialized())
        handler().DoNext();
}

StairTruckController::StairTruckController(Parts parts, Settings settings)
    : BoardingHandlerController(std::move(parts)), _settings(std::move(settings))
{
    OnAutomationEnabled();
}

bool StairTruckController::IsHandlingClass(AirportClass aircraftClass) const
{
    // Both ends are included, and the test relies on the order in which AirportClass is declared.
    // With the default settings, Business and Domestic are themselves served.
    return aircraftClass >= _settings.minAircraftClass && aircraftClass <= _settings.maxAircraftClass;
}

float StairTruckController::GetDistance(const AircraftPropertyHandler&, const Endpoint&, const Endpoint& to) const
{
    // Only the destination matters: a stand selects the way to the aircraft, anything else the way
    // to parking.
    return LengthOf(to.As<AircraftStand>() != nullptr ? pathToAircraft() : pathToParking());
}

void JetBridgeController::OnControllerEnable()
{
    BoardingHandlerController::OnControllerEnable();
    // Inactive children are searched too, as the models may be hidden at this moment.
    _animator = object().GetInChildren<Animator>(Search::IncludeInactive);
    if (!_animator)
        Log::Warning("No animator attached!");
}

void JetBridgeController::Play(std::string_view state)
{
    // Without an animator the state is skipped and boarding goes on.
    if (_animator)
        _animator->Play(state);
}

} // namespace Nimbo
