/*
 * Offers an express transporter once boarding has stalled for a while, and withdraws the offer
 * when boarding moves again. Consume sends the transporter at once or, if the held spot is still
 * busy, owes it until the spot is free. Two flags keep the spot paused: _spotHeld, from
 * PauseHandlingSpot to Deactivate, and _expressOwed, until the express is sent. Only when both are
 * clear does ReleaseSpot resume normal traffic.
 */
#include "game/monetisation/AdPassengerBonusController.h"

#include "game/airport/terminal/TransporterHandlingSpotController.h"
#include "game/progression/Prestige.h"

namespace Nimbo {
namespace {

constexpr float kStalledSecondsUntilOffer = 5;

} // namespace

int AdTransporterFactory::passengerCount() const
{
    // The prestige serves as the level to look up; a capacity too large for an int is capped.
    return SaturatingCast<int>(_transporterConfig.capacity().GetValueAtLevel(_prestige.currentPrestige()));
}

std::shared_ptr<PassengerTransporter> AdTransporterFactory::Create() const
{
    return std::make_shared<PassengerTransporter>(passengerCount(), _transporterConfig.speed(),
                                                  _transporterConfig.power());
}

void AdPassengerBonusConnector::OnTransporterLeave(PassengerTransporter& transporter) const
{
    Forward(&AdPassengerBonusController::OnTransporterLeave, transporter);
}

void AdPassengerBonusConnector::OnWaitingForPassengersBoarding() const
{
    Forward(&AdPassengerBonusController::OnWaitingForPassengersBoarding);
}

void AdPassengerBonusConnector::OnPassengersBoardingInProgress() const
{
    Forward(&AdPassengerBonusController::OnPassengersBoardingInProgress);
}

void AdPassengerBonusConnector::PauseHandlingSpot() const
{
    Forward(&AdPassengerBonusController::PauseHandlingSpot);
}

void AdPassengerBonusController::Consume(Trackable* /*unused*/)
{
    if (isSpotFree())
        return SendExpress();
    // A busy spot that nobody holds could be taken again and again, so nothing is sent or owed.
    if (!_spotHeld)
        return Log::Warning("Transporter spot not idle");
    // Keeps the spot paused even if Deactivate drops the hold meanwhile, and keeps Activate from
    // making another offer.
    _expressOwed = true;
    RunWhen({*this, &AdPassengerBonusController::SendExpress}, {*this, &AdPassengerBonusController::isSpotFree});
}

void AdPassengerBonusController::Activate()
{
    // The conditions are tested when the delay has run out, as the spot may have been taken since
    // boarding stalled.
    if (canActivate() && !_expressOwed)
        onBonusEnabled.Raise();
}

void AdPassengerBonusController::Deactivate()
{
    // Must come before Withdraw, whose ReleaseSpot would otherwise leave the spot paused.
    _spotHeld = false;
    Withdraw();
}

void AdPassengerBonusController::PauseHandlingSpot()
{
    _spotHeld = true;
    _spotController.Pause();
}

void AdPassengerBonusController::OnWaitingForPassengersBoarding()
{
    _boardingStalled = true;
    Invoke({*this, &AdPassengerBonusController::Activate}, kStalledSecondsUntilOffer);
}

void AdPassengerBonusController::OnPassengersBoardingInProgress()
{
    _boardingStalled = false;
    Withdraw();
}

void AdPassengerBonusController::OnTransporterLeave(PassengerTransporter& transporter)
{
    // The departure of any other transporter may have freed the spot, so the offer is tried again
    // at once. The express's own departure does not lead to another offer.
    if (&transporter != std::exchange(_bonusTransporter, nullptr).get())
        Activate();
}

bool AdPassengerBonusController::isSpotFree() const
{
    const TransporterHandlingSpot* spot = _spotController.handlingSpot();
    return spot != nullptr && spot->canStartExpressProcessing();
}

void AdPassengerBonusController::Withdraw()
{
    CancelInvoke({*this, &AdPassengerBonusController::Activate});
    onBonusDisabled.Raise();
    ReleaseSpot();
}

void AdPassengerBonusController::SendExpress()
{
    // Cleared first, or ReleaseSpot below would not resume the spot. The spot pointer needs no
    // check here, because both ways in have passed isSpotFree.
    _expressOwed = false;
    _bonusTransporter = _transporterFactory.Create();
    _spotController.handlingSpot()->StartExpressProcessing(_bonusTransporter);
    ReleaseSpot();
}

void AdPassengerBonusController::ReleaseSpot()
{
    if (!_spotHeld && !_expressOwed)
        _spotController.Resume();
}

} // namespace Nimbo
