// An airport's offers, its lost bag and its purchases, and what it tells analytics and the notification centre.
#pragma once

namespace Nimbo {
class AdCoinsBonusController;
class AdPassengerBonusController;
class AnalyticsSender;
class PurchasingListener;
class QuickCollectiblesController;
} // namespace Nimbo

namespace Nimbo::Content {

struct AirportCore;
struct AirportParts;
struct ProgressionParts;

// The offers come, go and pay by themselves; their buttons and windows are wired onto them.
struct MonetisationParts
{
    AdCoinsBonusController& coinOffer;
    AdPassengerBonusController& passengerOffer;
    QuickCollectiblesController& lostBag;
    PurchasingListener& purchases;
    // For the events that have no relay in the Analytics module: the tutorial's and the rating's.
    AnalyticsSender& analytics;
};

MonetisationParts BuildMonetisation(const AirportCore& core, const AirportParts& airport,
                                    const ProgressionParts& progression);

} // namespace Nimbo::Content
