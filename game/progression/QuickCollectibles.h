// The lost bag that turns up somewhere in the airport from time to time, and pays a little when it is tapped.
#pragma once

#include "game/core/ConnectorClient.h"
#include "game/core/ObjectSpawner.h"
#include "game/economy/Bank.h"
#include "game/monetisation/OneTimeBonus.h"

namespace Nimbo {

class AdCoinsBonusController;
class PrestigeController;

// What the bag lies on. The scene binds a tap to OnClick.
class Collectible final : public Component
{
public:
    void OnClick() { onClickDelegate.Raise(*this); }

    Event<Component&> onClickDelegate;
};

using CollectibleSpawner = ObjectSpawner<Collectible>;
using QuickCollectiblesConnector = CurrencyBonusConnector;

class QuickCollectiblesController final : public ControllerConnectorClient<QuickCollectiblesConnector>,
                                          public ICurrencyBonus
{
public:
    struct Parts
    {
        const OneTimeBonusConfig& config;
        CollectibleSpawner& spawner;
        ObjectSpawner<SceneObject>& bagSpawner;
        const AdCoinsBonusController& coinBonus;
        // At least one.
        std::vector<Bounds> spawnBounds;
    };

    QuickCollectiblesController(QuickCollectiblesConnector& connector, Parts parts);

    Event<> onCollected;
    CurrencyCollectEvent onCurrencyCollect;

    Resolve<PrestigeController> prestige;

    // Null while no bag is shown.
    Collectible* shownCollectible() const { return _bag ? _collectible.get() : nullptr; }
    // Each call draws again.
    currency reward() override { return CalculateReward(); }
    // Does nothing while no bag is shown.
    void Consume(Component& source) override;
    void Activate() override;
    void Deactivate() override;
    void OnEarnRateLow();

private:
    void OnConnect(QuickCollectiblesConnector& connector) override { connector.SetDelegate(this); }
    void OnDisconnect(QuickCollectiblesConnector& connector) override { connector.Disconnect(*this); }
    bool IsReadyToInitialize() const override;
    void Initialize() override { Deactivate(); }
    currency CalculateReward() const;

    Parts _parts;
    Handle<Collectible> _collectible;
    Handle<SceneObject> _bag;
};

} // namespace Nimbo
