// Offers an express transporter full of passengers, for watching an ad, when an aircraft has nobody to board it.
#pragma once

#include "game/core/ConnectorClient.h"
#include "game/monetisation/OneTimeBonus.h"

namespace Nimbo {

class PassengerTransporter;
class PassengerTransporterConfig;
class PrestigeController;
class TransporterHandlingSpotController;

class AdTransporterFactory final : public Component
{
public:
    AdTransporterFactory(const PrestigeController& prestige, const PassengerTransporterConfig& transporterConfig)
        : _prestige(prestige), _transporterConfig(transporterConfig)
    {}

    // The capacity at the level of the airport's prestige.
    int passengerCount() const;
    std::shared_ptr<PassengerTransporter> Create() const;

private:
    const PrestigeController& _prestige;
    const PassengerTransporterConfig& _transporterConfig;
};

// The argument of Consume is not used.
class AdPassengerBonusConnector final : public OneTimeBonusConnector<int, Trackable*>
{
public:
    using OneTimeBonusConnector::OneTimeBonusConnector;

    void OnTransporterLeave(PassengerTransporter& transporter) const;
    void OnWaitingForPassengersBoarding() const;
    void OnPassengersBoardingInProgress() const;
    void PauseHandlingSpot() const;
};

class AdPassengerBonusController final : public ControllerConnectorClient<AdPassengerBonusConnector>,
                                         public AdPassengerBonusConnector::Bonus
{
public:
    AdPassengerBonusController(AdPassengerBonusConnector& connector, TransporterHandlingSpotController& spotController,
                               const AdTransporterFactory& transporterFactory)
        : ControllerConnectorClient(connector), _spotController(spotController), _transporterFactory(transporterFactory)
    {}

    Event<> onBonusEnabled;
    Event<> onBonusDisabled;

    bool canActivate() const { return enabled() && _boardingStalled && isSpotFree(); }
    int reward() override { return _transporterFactory.passengerCount(); }
    // While the spot is held, a transporter that got there first is waited for.
    void Consume(Trackable* unused = nullptr) override;
    void Activate() override;
    void Deactivate() override;
    // Holds the spot for the express transporter until the next Deactivate.
    void PauseHandlingSpot();

    void OnWaitingForPassengersBoarding();
    void OnPassengersBoardingInProgress();
    void OnTransporterLeave(PassengerTransporter& transporter);

private:
    void OnConnect(AdPassengerBonusConnector& connector) override { connector.SetDelegate(this); }
    void OnDisconnect(AdPassengerBonusConnector& connector) override { connector.Disconnect(*this); }
    bool IsReadyToInitialize() const override { return true; }
    void Initialize() override { Deactivate(); }

    bool isSpotFree() const;
    void Withdraw();
    void SendExpress();
    void ReleaseSpot();

    TransporterHandlingSpotController& _spotController;
    const AdTransporterFactory& _transporterFactory;
    bool _boardingStalled = false;
    bool _spotHeld = false;
    bool _expressOwed = false;
    std::shared_ptr<PassengerTransporter> _bonusTransporter;
};

} // namespace Nimbo
