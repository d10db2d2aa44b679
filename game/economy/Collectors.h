// The components that turn the scene's events into income.
#pragma once

#include "game/economy/Bank.h"
#include "platform/scene/Component.h"

#include <span>

namespace Nimbo {

struct AircraftInfo;
class ControllerBase;
class ProfitConfig;

class IReward
{
public:
    virtual ~IReward() = default;

    virtual currency reward() const = 0;
};

// The reward, and where it comes from.
using RewardCollectEvent = Event<const IReward&, Component&>;

// Pays for the work of one section or facility, at once and at the price of its profit attribute.
class ProfitCollector final : public Component
{
public:
    ProfitCollector(const ProfitConfig& config, Bank& bank);
    // For the tower, whose aircraft bring their own price.
    explicit ProfitCollector(Bank& bank) : _bank(bank) {}

    void OnResourceProcessed(ControllerBase& from, int amount);
    // These two give the collector itself as the source.
    void OnPropertyProcessed(const Property& /*from*/, int amount) { OnAmountProcessed(amount); }
    void OnAmountProcessed(int amount) { Collect(*this, profitPerUnit() * amount); }
    void OnUnitProcessed(ControllerBase& from) { OnResourceProcessed(from, 1); }
    void OnGatewayProcessed(ControllerBase& /*section*/, ControllerBase& gateway) { OnUnitProcessed(gateway); }
    // The reward as it stands now, from where the aircraft's model is.
    void OnSubjectProcessed(const AircraftInfo& info);

    void Collect(Component& from, currency amount);
    CurrencyCollectEvent onCurrencyCollected;

private:
    currency profitPerUnit() const;

    Handle<const ProfitConfig> _config;
    Bank& _bank;
};

// Pays rewards that come with their own amount.
class CurrencyCollector final : public Component
{
public:
    enum class Payment
    {
        Direct,
        // So that the HUD can fly the money in.
        Promised
    };

    explicit CurrencyCollector(Bank& bank, Payment payment = Payment::Direct) : _bank(bank), _payment(payment) {}

    void Collect(Component& from, currency amount);
    void CollectReward(const IReward& reward, Component& from) { Collect(from, reward.reward()); }
    // One by one, as for the contents of a pack.
    void CollectAll(Component& from, std::span<const currency> amounts);
    CurrencyCollectEvent onCurrencyCollected;

private:
    Bank& _bank;
    Payment _payment;
};

} // namespace Nimbo
