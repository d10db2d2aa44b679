/*
 * Turns happenings in the game into design, progression, resource, ad and business events for the
 * analytics service. The methods for single happenings read what they need from a game object and
 * pass it to LogDesign, LogResourceGet or LogResourceSpend, which build the event and send it.
 * Purchases, tutorial steps and watched ads send more than one kind of event. The level in a
 * technology or booster event is worked out when the method is called, so the moment of the call
 * matters.
 */
#include "game/services/AnalyticsSender.h"

#include "game/core/Utils.h"
#include "game/progression/Prestige.h"
#include "game/progression/Quest.h"
#include "game/progression/Scenario.h"
#include "game/progression/Technology.h"
#include "game/services/Analytics.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/Store.h"

namespace Nimbo {
namespace {

using Way = AnalyticsSender::RESOURCE_FLOW_WAY;
using Flow = AnalyticsService::Flow;

std::string NameOf(AD_TYPE type)
{
    // The value of the enumerator is the index, so the names must keep the order of AD_TYPE. A
    // value past the end makes at() throw std::out_of_range.
    constexpr std::array kNames = {"ACCUMULATED_DOUBLE_INCOME_BONUS", "BUSINESS_ANGELS_GET_MONEY", "EXPRESS_TAXI",
                                   "WELCOME_BACK_DOUBLE_REVENUE"};
    return kNames.at(static_cast<std::size_t>(type));
}

std::string NameOf(Way way)
{
    // Must follow the order of RESOURCE_FLOW_WAY: GET_QUESTS has the value 4 and picks the fifth
    // name. The array takes its size from the list, so the compiler does not notice an enumerator
    // added without its name.
    constexpr std::array kNames = {"AD_COINS_BONUS",
                                   "IAP",
                                   "GET_AIRCRAFT_HANDLING",
                                   "GET_WELCOME_BACK",
                                   "GET_QUESTS",
                                   "NEW_AIRPORT",
                                   "SPEED_UP",
                                   "SPEND_TECHNOLOGY",
                                   "SPEND_TECHNOLOGY_RUSH",
                                   "SPEND_BOOSTER",
                                   "TIME_TRAVEL",
                                   "TRIPLE_OFFLINE_INCOME"};
    return kNames.at(static_cast<std::size_t>(way));
}

// The flow alone tells gain from expense; the amount keeps the sign it came with.
AnalyticsService::ResourceEvent ResourceEventOf(Flow flow, currency amount, Way way,
                                                const AnalyticsSender::Part& itemId)
{
    constexpr std::array kCurrencies = {"Coin", "SuperCash", "ResearchPoints"};
    // Converting a double beyond the range of float is undefined, so the value is clamped first:
    // 1e40 is sent as about 3.4e38.
    constexpr double kMostFloat = std::numeric_limits<float>::max();
    return {.flow = flow,
            .currency = kCurrencies.at(static_cast<std::size_t>(amount.type())),
            .amount = static_cast<float>(std::clamp(amount.value(), -kMostFloat, kMostFloat)),
            .itemType = NameOf(way),
            .itemId = itemId.value_or(NameOf(way))};
}

// An unknown subtype still yields an amount: 50 of an unlisted kind is logged and then counted as
// 50 coins.
currency AmountOf(const CatalogItem::Payout& payout)
{
    if (payout.subtype == "ResearchPoints")
        return {payout.quantity, CurrencyType::ResearchPoints};
    if (payout.subtype == "SuperCash")
        return {payout.quantity, CurrencyType::SuperCash};
    if (payout.subtype != "Coins")
        Log::Warning("Unrecognised currency type of: {}", payout.subtype);
    return {payout.quantity, CurrencyType::Coin};
}

// Yields nothing when the receipt is not valid JSON or lacks a field in a way that raises
// JsonError; other exceptions pass through.
std::optional<AnalyticsService::SignedReceipt> ReadSignedReceipt(const std::string& receipt)
{
    try
    {
        // The "Payload" field is a string that itself holds JSON, hence the two parses, the inner
        // one first.
        const Json payload = Json::Parse(Json::Parse(receipt, "the receipt")["Payload"].AsString(), "its payload");
        return {{payload["json"].AsString(), payload["signature"].AsString()}};
    }
    catch (const JsonError& failure)
    {
        Log::Warning("A purchase is not reported: {}", failure.what());
        return std::nullopt;
    }
}

} // namespace

// Keeps a reference to the service, which must therefore outlive the sender.
AnalyticsSender::AnalyticsSender(Analytics& analytics) : ConnectorClient(analytics), _service(analytics.parts().service)
{}

// Joins the parts with colons. With p3 but no p2 the third place stays empty, as in "A:B::C", so
// that p3 keeps its position.
void AnalyticsSender::LogDesign(const std::string& category, const std::string& event, const Part& p2, const Part& p3)
{
    if (p3)
        _service.AddDesignEvent(FormatText("{0}:{1}:{2}:{3}", category, event, p2.value_or(""), *p3));
    else if (p2)
        _service.AddDesignEvent(FormatText("{0}:{1}:{2}", category, event, *p2));
    else
        _service.AddDesignEvent(FormatText("{0}:{1}", category, event));
}

// Sends the step twice. Act 2 started gives the design event "TUTORIAL:ACT STARTED:2" and a
// progression event of "ACT STARTED", "2" and an empty third part.
void AnalyticsSender::LogTutorialEvent(const std::string& event, const Part& p1, const Part& p2)
{
    LogDesign("TUTORIAL", event, p1, p2);
    _service.AddProgressionEvent({event, p1.value_or(""), p2.value_or("")});
}

void AnalyticsSender::LogResourceGet(currency amount, Way way, const Part& itemId)
{
    _service.AddResourceEvent(ResourceEventOf(Flow::Source, amount, way, itemId));
}

void AnalyticsSender::LogResourceSpend(currency amount, Way way, const Part& itemId)
{
    _service.AddResourceEvent(ResourceEventOf(Flow::Sink, amount, way, itemId));
}

void AnalyticsSender::LogAdShown(AD_TYPE type)
{
    _service.AddRewardedVideoEvent(AnalyticsService::AdAction::Show, connector().parts().adNetwork, NameOf(type));
}

void AnalyticsSender::LogAdWatched(AD_TYPE type)
{
    LogDesign("AD WATCHED", NameOf(type));
    _service.AddRewardedVideoEvent(AnalyticsService::AdAction::RewardReceived, connector().parts().adNetwork,
                                   NameOf(type));
}

// Sends a business event, a design event and a resource event, in that order. The receipt is read
// before the first of them, so an unreadable one holds back all three and no sale is reported in
// part.
void AnalyticsSender::LogIAP(const StoreProduct& product)
{
    if (product.restored)
        return;
    // Prices come in millionths of the currency unit. 4,990,000 becomes 499 cents, and a fraction
    // of a cent is cut off.
    constexpr std::int64_t kMicrosPerCent = 10'000;
    const currency payout = AmountOf(product.payout);
    AnalyticsService::BusinessEvent sale{.currency = product.isoCurrencyCode,
                                         .cents = static_cast<int>(product.priceMicros / kMicrosPerCent),
                                         .itemType = std::string(Nimbo::NameOf(product.type)),
                                         .itemId = product.id,
                                         .cartType = "basic"};
    if (connector().parts().store.signsReceipts())
    {
        sale.receipt = ReadSignedReceipt(product.receipt);
        if (!sale.receipt)
            return;
    }
    _service.AddBusinessEvent(sale);
    // The receipt is set just for stores that sign, so this word tells whether one went along with
    // the sale.
    LogDesign("IAP", sale.receipt ? "PURCHASE_VERIFIED" : "PURCHASE_UNVERIFIED", product.id);
    LogResourceGetIAP(payout);
}

// Reports the level as it stands, without the one that technologies and boosters add.
void AnalyticsSender::LogPrestige(AttributesHolder& controller, ExposedAttribute& attribute)
{
    LogPrestigeLevel(dynamic_cast<PrestigeController&>(controller).currentAirportIndex(), attribute.level());
}

void AnalyticsSender::LogTechnologyDevelopmentStarted(const Technology& technology)
{
    // Names the level being worked towards: a technology at level 2 reports 3. After the rise the
    // same call would report 4.
    LogDesign("TECHNOLOGY", technology.GetTitle(), std::to_string(technology.level() + 1));
}

void AnalyticsSender::LogBoosterUpgrade(const AttributeBooster& booster)
{
    LogDesign("BOOSTER", booster.descLocalizationTerm(), std::to_string(booster.level() + 1));
}

void AnalyticsSender::LogFirstSession()
{
    // The stored flag is false until the first session has been reported, and true from then on.
    if (Utils::GetStateForKey(Utils::KEY_FIRST_RUN, false))
        return;
    LogDesign("FIRST SESSION", "TRUE");
    // Gives the prestige events a starting point, airport 0 at level 1, before any prestige has
    // happened.
    LogPrestigeLevel(0, 1);
    Utils::SetStateForKey(Utils::KEY_FIRST_RUN, true);
}

void AnalyticsSender::LogActStartedEvent(const Tutorial::Act& act)
{
    LogTutorialEvent("ACT STARTED", std::to_string(act.actIndex()));
}

void AnalyticsSender::LogActFinishedEvent(const Tutorial::Act& act)
{
    LogTutorialEvent("ACT FINISHED", std::to_string(act.actIndex()));
}

// The act comes before the scene: scene 3 of act 1 is sent as "TUTORIAL:SCENE STARTED:1:3".
void AnalyticsSender::LogSceneStartedEvent(const Tutorial::Act& act)
{
    LogTutorialEvent("SCENE STARTED", std::to_string(act.actIndex()), std::to_string(act.currentScene()));
}

void AnalyticsSender::LogResourceGetIAP(currency amount)
{
    LogResourceGet(amount, Way::IAP);
}

// The description key serves as the item id, which keeps the quests apart under the one way
// GET_QUESTS.
void AnalyticsSender::LogResourceGetQuest(const Quest& quest)
{
    LogResourceGet(quest.reward(), Way::GET_QUESTS, quest.descriptionKey());
}

void AnalyticsSender::LogResourceGetAircraftHandling(Component& /*source*/, currency amount)
{
    LogResourceGet(amount, Way::GET_AIRCRAFT_HANDLING);
}

void AnalyticsSender::LogResourceGetWelcomeBack(Component& /*source*/, currency amount)
{
    LogResourceGet(amount, Way::GET_WELCOME_BACK);
}

void AnalyticsSender::LogResourceSpendNewAirport(currency amount)
{
    LogResourceSpend(amount, Way::NEW_AIRPORT);
}

// The price is asked for at the time of the call, so call this while the technology still shows
// the price that is paid.
void AnalyticsSender::LogResourceSpendTechnology(const Technology& technology)
{
    LogResourceSpend(technology.upgradePrice(), Way::SPEND_TECHNOLOGY, technology.ToString());
}

void AnalyticsSender::LogResourceSpendTechnologyRush(const Technology& technology)
{
    LogResourceSpend(technology.finishNowPrice(), Way::SPEND_TECHNOLOGY_RUSH, technology.ToString());
}

void AnalyticsSender::LogResourceSpendBooster(const AttributeBooster& booster)
{
    LogResourceSpend(booster.upgradePrice(), Way::SPEND_BOOSTER, booster.ToString());
}

void AnalyticsSender::LogResourceSpendTripleOfflineIncome(currency amount)
{
    LogResourceSpend(amount, Way::TRIPLE_OFFLINE_INCOME);
}

void AnalyticsSender::LogResourceSpendAdCoinsBonus(currency amount)
{
    LogResourceSpend(amount, Way::AD_COINS_BONUS);
}

// Sends two events: 50 spent gives a sink of 50 for TIME_TRAVEL and the design event "IAP:TIME
// WARP:50". The design event carries a whole number and no currency.
void AnalyticsSender::LogResourceSpendTimeTravel(currency amount)
{
    LogResourceSpend(amount, Way::TIME_TRAVEL);
    LogTimeWarp(SaturatingCast<int>(amount.value()));
}

void AnalyticsSender::LogResourceSpendSpeedUpTimeBooster(currency amount)
{
    LogResourceSpend(amount, Way::SPEED_UP);
    LogTimeBoost(SaturatingCast<int>(amount.value()));
}

void AnalyticsSender::OnConnect(Analytics& analytics)
{
    analytics.Connect(*this);
}

void AnalyticsSender::OnDisconnect(Analytics& analytics)
{
    analytics.Disconnect(*this);
}

// Runs for each sender that starts, so the service can be told to initialize more than once.
void AnalyticsSender::OnStart()
{
    _service.Initialize();
}

// The text passed as one event has colons of its own, so airport 2 at level 5 ends up as four
// parts: "PRESTIGE:AIRPORT:LEVEL 2:5".
void AnalyticsSender::LogPrestigeLevel(int airportIndex, int level)
{
    LogDesign("PRESTIGE", FormatText("AIRPORT:LEVEL {0}:{1}", airportIndex, level));
}

} // namespace Nimbo
