// What the offers that come and go have in common: the coin offer, the express transporter and the lost bag.
#pragma once

#include "engine/core/Currency.h"
#include "game/config/ConfigBase.h"
#include "game/core/Connector.h"
#include "platform/base/Log.h"

namespace Nimbo {

class Component;
class Json;

// Implemented by something Trackable.
template <class Reward, class Argument>
class IOneTimeBonus
{
public:
    virtual ~IOneTimeBonus() = default;

    virtual Reward reward() = 0;
    virtual void Consume(Argument argument) = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

// Passes each call on to the bonus of the airport that is loaded. While it is disabled it ignores them.
template <class Reward, class Argument>
class OneTimeBonusConnector : public FuncConector<Reward>
{
public:
    using Bonus = IOneTimeBonus<Reward, Argument>;
    using FuncConector<Reward>::FuncConector;

    // Null disconnects.
    void SetDelegate(Bonus* bonus)
    {
        _delegate = bonus;
        if (bonus != nullptr)
            this->Provide({*bonus, &Bonus::reward});
        else
            this->Provide(nullptr);
    }

    // The next airport's bonus may have connected already.
    void Disconnect(const Bonus& bonus)
    {
        if (_delegate == &bonus)
            SetDelegate(nullptr);
    }

    Bonus* delegate() const
    {
        if (!this->enabled())
            return nullptr;
        if (!_delegate)
            Log::Error("No delegate set in {0}", this->name());
        return _delegate.get();
    }

    Reward reward() const { return Forward(&Bonus::reward); }
    void Consume(Argument argument) const { Forward(&Bonus::Consume, argument); }
    void Activate() const { Forward(&Bonus::Activate); }
    void Deactivate() const { Forward(&Bonus::Deactivate); }

protected:
    // To a delegate of the method's class.
    template <class Result, class Class, class... Parameters>
    Result Forward(Result (Class::*method)(Parameters...), std::type_identity_t<Parameters>... arguments) const
    {
        auto* bonus = dynamic_cast<Class*>(delegate());
        return bonus != nullptr ? (bonus->*method)(arguments...) : Result();
    }

private:
    Handle<Bonus> _delegate;
};

// The argument is where the money flies from.
using ICurrencyBonus = IOneTimeBonus<currency, Component&>;
using CurrencyBonusConnector = OneTimeBonusConnector<currency, Component&>;

// Keys: activationDelay (seconds), rewardMultiplier, and [chances], as in [{"type": "SuperCash", "factor": 0.1}].
class OneTimeBonusConfig final : public ConfigBase
{
public:
    struct CurrencyFactor
    {
        CurrencyType type;
        float factor;
    };

    OneTimeBonusConfig(std::string name, const Json& json);

    float activationDelay() const { return _activationDelay; }
    float rewardMultiplier() const { return _rewardMultiplier; }
    CurrencyType RandomizeCurrency() const;
    // For a draw from 0 to 1. Whatever the chances leave over is coins.
    CurrencyType CurrencyAt(float draw) const;

private:
    void OnReset() override {}

    float _activationDelay;
    float _rewardMultiplier;
    std::vector<CurrencyFactor> _chances;
};

} // namespace Nimbo
