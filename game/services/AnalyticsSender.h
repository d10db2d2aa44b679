// Words every event that the game reports, and hands it to the analytics service. Each scene has one.
#pragma once

#include "engine/core/Currency.h"
#include "game/core/ConnectorClient.h"
#include "game/monetisation/AdType.h"

#include <optional>

namespace Nimbo {

class Analytics;
class AnalyticsService;
class AttributeBooster;
class AttributesHolder;
class ExposedAttribute;
class Quest;
class Technology;
struct StoreProduct;

namespace Tutorial {
class Act;
}

class AnalyticsSender final : public ConnectorClient<Analytics>
{
public:
    using AD_TYPE = Nimbo::AD_TYPE;
    using Part = std::optional<std::string>;

    // Why money came or went.
    enum class RESOURCE_FLOW_WAY
    {
        AD_COINS_BONUS,
        IAP,
        GET_AIRCRAFT_HANDLING,
        GET_WELCOME_BACK,
        GET_QUESTS,
        NEW_AIRPORT,
        SPEED_UP,
        SPEND_TECHNOLOGY,
        SPEND_TECHNOLOGY_RUSH,
        SPEND_BOOSTER,
        TIME_TRAVEL,
        TRIPLE_OFFLINE_INCOME
    };

    explicit AnalyticsSender(Analytics& analytics);

    void LogDesign(const std::string& category, const std::string& event, const Part& p2 = {}, const Part& p3 = {});
    void LogTutorialEvent(const std::string& event, const Part& p1 = {}, const Part& p2 = {});
    // Without an item id, the name of the way stands for it.
    void LogResourceGet(currency amount, RESOURCE_FLOW_WAY way, const Part& itemId = {});
    void LogResourceSpend(currency amount, RESOURCE_FLOW_WAY way, const Part& itemId = {});

    // Ads and purchases

    void LogAdShown(AD_TYPE type);
    void LogAdWatched(AD_TYPE type);
    // A restored product is no sale, and sends nothing.
    void LogIAP(const StoreProduct& product);
    void LogTimeWarp(int price) { LogDesign("IAP", "TIME WARP", std::to_string(price)); }
    void LogTimeBoost(int price) { LogDesign("IAP", "TIME BOOST", std::to_string(price)); }

    // Progress. Technologies and boosters are reported before their level rises.

    // Throws std::bad_cast for any controller but the prestige controller.
    void LogPrestige(AttributesHolder& controller, ExposedAttribute& attribute);
    void LogLostBagCollected() { LogDesign("LOST BAG", "COLLECTED"); }
    void LogTechnologyDevelopmentStarted(const Technology& technology);
    void LogBoosterUpgrade(const AttributeBooster& booster);

    // The first steps

    // Once for each installation.
    void LogFirstSession();
    void LogScenenarioStarted() { LogTutorialEvent("SCENARIO STARTED"); }
    void LogActStartedEvent(const Tutorial::Act& act);
    void LogActFinishedEvent(const Tutorial::Act& act);
    void LogSceneStartedEvent(const Tutorial::Act& act);
    void LogLegalAgreementShown() { LogDesign("TUTORIAL", "LEGAL AGREEMENT SHOWN"); }
    void LogLegalAgreementAccepted() { LogDesign("TUTORIAL", "LEGAL AGREEMENT ACCEPTED"); }
    void LogNotificationsAgreement(bool agreed) { LogDesign("NOTIFICATIONS", agreed ? "True" : "False"); }
    void LogGameRated(bool rated) { LogDesign("GAME RATED", rated ? "True" : "False"); }

    // Money

    void LogResourceGetIAP(currency amount);
    void LogResourceGetQuest(const Quest& quest);
    void LogResourceGetAircraftHandling(Component& source, currency amount);
    void LogResourceGetWelcomeBack(Component& source, currency amount);
    void LogResourceSpendNewAirport(currency amount);
    void LogResourceSpendTechnology(const Technology& technology);
    void LogResourceSpendTechnologyRush(const Technology& technology);
    void LogResourceSpendBooster(const AttributeBooster& booster);
    void LogResourceSpendTripleOfflineIncome(currency amount);
    void LogResourceSpendAdCoinsBonus(currency amount);
    void LogResourceSpendTimeTravel(currency amount);
    void LogResourceSpendSpeedUpTimeBooster(currency amount);

private:
    void OnConnect(Analytics& analytics) override;
    void OnDisconnect(Analytics& analytics) override;
    void OnStart() override;
    void LogPrestigeLevel(int airportIndex, int level);

    AnalyticsService& _service;
};

} // namespace Nimbo
