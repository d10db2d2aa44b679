/*
 * Takes one vehicle from its configuration to work. It waits until its facility is initialised,
 * creates the handler, adds it to the facility's pool, and only then applies any remembered
 * automation and looks for jobs. Later calls pass upgrades on to the handler and the events, and
 * report when an idle vehicle has nothing to do.
 */
#include "game/airport/airside/PropertyHandlerController.h"

#include "game/airport/airside/ApronController.h"
#include "game/airport/airside/HandlingFacilityController.h"
#include "game/config/ChildConfigs.h"
#include "platform/base/TypeName.h"

namespace Nimbo {

// Reads the configuration on every call, so an upgrade shows at once. It holds only a reference,
// so it must not be used after the controller that owns the configuration is gone.
class PropertyHandlerController::HandlerAttributesConfig final : public IPropertyHandlerAttributes
{
public:
    explicit HandlerAttributesConfig(PropertyHandlerConfig& config) : _config(config) {}

    int capacity() const override { return _config.capacity().intValue(); }
    double power() const override { return _config.power().value(); }
    float speed() const override { return _config.speed().floatValue(); }

private:
    PropertyHandlerConfig& _config;
};

PropertyHandlerController::PropertyHandlerController(const PropertyHandlerConfig* config)
    : _config(config != nullptr ? std::make_unique<PropertyHandlerConfig>(*config) : nullptr)
{}

// Defined here because destroying the unique_ptr members needs their complete types, which the
// header only declares in part.
PropertyHandlerController::~PropertyHandlerController() = default;

void PropertyHandlerController::OnControllerEnable()
{
    AttributesHolder::OnControllerEnable();
    // A missing parent is only logged; the vehicle carries on.
    if (object().parent() == nullptr)
        Log::Error("{0} ({1}) has no parent!", TypeName(*this), name());
}

void PropertyHandlerController::OnConfigure()
{
    if (_config)
        _config->Reset();
    AttributesHolder::OnConfigure();
}

bool PropertyHandlerController::IsReadyToInitialize() const
{
    // A class whose facility() is null never becomes ready through this test and has to override
    // it.
    return facility() != nullptr && facility()->initialized();
}

void PropertyHandlerController::Initialize()
{
    _propertyHandler = CreateHandler(_instructionAdapter);
    GetFacility().AddHandler(*_propertyHandler);
}

void PropertyHandlerController::OnInitialized()
{
    AttributesHolder::OnInitialized();
    _instructionAdapter.onInitialized.Raise();
    // A request made before the handler existed is carried out now, after listeners have heard of
    // the initialisation. Proceed would do nothing any earlier.
    if (_isAutomationWanted)
        Automate();
    GetFacility().FindJobForHandlers();
}

Link<const IPropertyHandlerAttributes> PropertyHandlerController::ConfiguredAttributes() const
{
    // Throws for a vehicle without a configuration, so such a class must supply its attributes in
    // another way.
    return std::make_shared<HandlerAttributesConfig>(*Handle(_config.get()));
}

IAttributesExposer* PropertyHandlerController::GetAttributesExposer()
{
    return _config.get();
}

void PropertyHandlerController::OnAttributeUpgrade(ExposedAttribute& attribute)
{
    // Capacity is the one attribute pushed into the handler. Before the handler exists only the
    // event is raised.
    if (_propertyHandler && dynamic_cast<Capacity*>(&attribute) != nullptr)
        _propertyHandler->SetCapacity(attribute.intValue());
    _instructionAdapter.OnAttributeUpgraded(attribute);
}

AircraftHandlingFacility& PropertyHandlerController::GetFacility() const
{
    return Handle(facility())->facility();
}

AircraftStandController& PropertyHandlerController::GetStand(int index) const
{
    return Handle(facility())->apron->GetStand(index);
}

ControllerBase* PropertyHandlerController::GetParent() const
{
    return facility();
}

void PropertyHandlerController::Proceed()
{
    if (initialized())
        GetFacility().FindJobForHandler(handler());
}

void PropertyHandlerController::NotifyIfJobUnavailable()
{
    if (initialized() && handler().IsHandlerIdle() && !GetFacility().HasAnyJobFor(handler()))
        _instructionAdapter.onJobUnavailable.Raise();
}

currency PropertyHandlerController::automationCost() const
{
    // The index serves as the cost level: the first vehicle pays for level 0, the third for level
    // 2. Without a configuration the cost is a default currency value.
    return _config ? _config->automationCost().GetUpgradeCostAtLevel(_index) : currency();
}

void PropertyHandlerController::OnAutomationEnabled()
{
    _isAutomationWanted = true;
    if (initialized())
        Automate();
}

void PropertyHandlerController::Automate()
{
    handler().SetAutoFindJob(true);
    Proceed();
}

} // namespace Nimbo
