// The way to the analytics sender from any scene or window, and the switch that follows the player's consent.
#pragma once

#include "game/services/AnalyticsSender.h"

namespace Nimbo {

// Declared only, which is enough for the references in Parts. Code that uses their members needs
// the full headers.
class GameSettings;
class GlobalConfig;
class Store;

// While no sender is connected, events are dropped.
class Analytics final : public Module
{
public:
    // Apart from the ad network's name, which is kept as its own string, these are references. The
    // objects behind them must outlive the module, and OnReset still uses the settings.
    struct Parts
    {
        AnalyticsService& service;
        const Store& store;
        const GlobalConfig& config;
        GameSettings& settings;
        std::string adNetwork;
    };

    explicit Analytics(Parts parts) : Module("Analytics"), _parts(std::move(parts)) {}

    const Parts& parts() const { return _parts; }

    // The newest sender. The loading scene's and the airport's overlap, and either may go first.
    AnalyticsSender* instance() const { return _senders.empty() ? nullptr : _senders.back().get(); }
    // Nothing checks for duplicates: a sender that connects twice is listed twice.
    void Connect(AnalyticsSender& sender) { _senders.emplace_back(&sender); }
    // Removes every entry of this sender, wherever it stands. If the loading scene's sender and
    // then the airport's connect, the airport's is in use; when the loading scene's leaves,
    // nothing changes, and when the airport's leaves first, the other takes over again.
    void Disconnect(AnalyticsSender& sender) { std::erase(_senders, &sender); }

    void LogAdShown(AD_TYPE type) { Relay(&Sender::LogAdShown, type); }
    void LogAdWatched(AD_TYPE type) { Relay(&Sender::LogAdWatched, type); }
    // This and the three below fix the ad type, so they can be called or bound without arguments.
    void LogAdShownAccumulatedIncomeBonus() { LogAdShown(AD_TYPE::ACCUMULATED_DOUBLE_INCOME_BONUS); }
    void LogAdShownBusinessAngels() { LogAdShown(AD_TYPE::BUSINESS_ANGELS_GET_MONEY); }
    void LogAdShownEspressTaxi() { LogAdShown(AD_TYPE::EXPRESS_TAXI); }
    void LogAdShownWelcomeBack() { LogAdShown(AD_TYPE::WELCOME_BACK_DOUBLE_REVENUE); }
    void LogIAP(const StoreProduct& product) { Relay(&Sender::LogIAP, product); }
    void LogTimeWarp(int price) { Relay(&Sender::LogTimeWarp, price); }
    void LogTimeBoost(int price) { Relay(&Sender::LogTimeBoost, price); }

    // Both objects go through Relay by reference, so the sender gets the caller's own and not
    // copies.
    void LogPrestige(AttributesHolder& holder, ExposedAttribute& level) { Relay(&Sender::LogPrestige, holder, level); }
    void LogLostBagCollected() { Relay(&Sender::LogLostBagCollected); }
    void LogTechnologyDevelopmentStarted(const Technology& t) { Relay(&Sender::LogTechnologyDevelopmentStarted, t); }
    void LogBoosterUpgrade(const AttributeBooster& booster) { Relay(&Sender::LogBoosterUpgrade, booster); }
    void LogNotificationsAgreement(bool agreed) { Relay(&Sender::LogNotificationsAgreement, agreed); }
    void LogFirstSession() { Relay(&Sender::LogFirstSession); }
    void LogLegalAgreementShown() { Relay(&Sender::LogLegalAgreementShown); }
    void LogLegalAgreementAccepted() { Relay(&Sender::LogLegalAgreementAccepted); }

    void LogResourceGetIAP(currency amount) { Relay(&Sender::LogResourceGetIAP, amount); }
    // For callers that have a source at hand. It is ignored, and the report is the same as above.
    void LogResourceGetIAP(Component& /*source*/, currency amount) { LogResourceGetIAP(amount); }
    void LogResourceGetQuest(const Quest& quest) { Relay(&Sender::LogResourceGetQuest, quest); }
    // Unlike the purchase report above, this one and the next hand the source on to the sender.
    void LogResourceGetAircraftHandling(Component& source, currency amount);
    void LogResourceGetWelcomeBack(Component& source, currency amount);
    void LogResourceSpendNewAirport(currency amount) { Relay(&Sender::LogResourceSpendNewAirport, amount); }
    void LogResourceSpendTechnology(const Technology& t) { Relay(&Sender::LogResourceSpendTechnology, t); }
    void LogResourceSpendTechnologyRush(const Technology& t) { Relay(&Sender::LogResourceSpendTechnologyRush, t); }
    void LogResourceSpendBooster(const AttributeBooster& booster) { Relay(&Sender::LogResourceSpendBooster, booster); }
    void LogResourceSpendTimeTravel(currency amount) { Relay(&Sender::LogResourceSpendTimeTravel, amount); }
    void LogResourceSpendSpeedUpTimeBooster(currency amount);
    // These two report the global configuration's price, as research points.
    void LogResourceSpendTripleOfflineIncome();
    void LogResourceSpendAdCoinsBonus();
    // Reports the amount it is given and does not look at the configured price.
    void LogResourceSpendAdCoinsBonus(Component& source, currency amount);

    // Undoes the subscription that OnInitialize makes, so the settings no longer call this module.
    void OnReset() override;
    void OnInitialize() override;

private:
    using Sender = AnalyticsSender;

    // Calls a method of the newest sender, which is looked up anew for each call, so a change of
    // scene needs no care from the callers. The arguments are forwarded as they came, references
    // included.
    template <class Method, class... Args>
    void Relay(Method method, Args&&... arguments) const
    {
        // Without a sender the event is not queued, so one that connects later does not receive
        // it.
        if (Sender* sender = instance())
            (sender->*method)(std::forward<Args>(arguments)...);
    }

    // Called with the stored choice at the start and on each change after that; it sets all the
    // privacy switches together.
    void OnEventSubmissionEnabled(bool enabled);

    Parts _parts;
    // In the order of connection, which instance() relies on to find the newest at the back.
    std::vector<Handle<AnalyticsSender>> _senders;
};

} // namespace Nimbo
