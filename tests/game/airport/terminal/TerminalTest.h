// A terminal built by hand and without figures, so that walks take no time.
#pragma once

#include "game/airport/terminal/ExitSections.h"
#include "game/airport/terminal/GatewayController.h"
#include "game/config/GlobalConfig.h"
#include "game/config/SectionConfigs.h"
#include "game/core/GameSettings.h"
#include "game/core/NimboGame.h"
#include "game/economy/BankController.h"
#include "game/model/GameData.h"
#include "tests/support/TuningTest.h"

#include <fmt/format.h>

namespace Nimbo {

// The first section of a test's chain, into which the test puts passengers.
class Entrance final : public TerminalSectionController
{
public:
    // There is no section before this one, hence the null predecessor.
    explicit Entrance(TerminalSectionConfig& config) : TerminalSectionController(config, nullptr) {}

    SectionEventAdapter& events() override { return _events; }
    // Needs the section, so it can be called only once the terminal is open.
    void Admit(int passengers) const { section()->input().Process(passengers, DataDirection::Push); }

private:
    // With no predecessor there is nothing to wait for.
    bool IsReadyToInitialize() const override { return true; }
    std::unique_ptr<TerminalSection> CreateSection(HallCallback callback) override
    {
        // A baggage claim keeps passengers until the next section takes them, so those who cannot
        // go on stay here and can be counted.
        return std::make_unique<BaggageClaim>(_events, std::move(callback));
    }

    SectionEventAdapter _events{*this};
};

class TerminalTest : public TuningTest
{
protected:
    // The members, with the root and the entrance among them, are built before this body runs. The
    // entrance thus exists before the resolver and the game do, which works because the root is
    // inactive until Open. The bank controller is an argument and is added before the game that
    // uses it.
    TerminalTest()
    {
        auto& global = MakeConfig<GlobalConfig>(R"({"passengerSpeed": 2, "offlineIncomeTime": 1, "landingSpeed": 1,
            "happinessBonus": 0, "tripleOfflineIncomePrice": 1, "adCoinsBonusPrice": 1})");
        root.Add<DependencyResolver>();
        root.Add<NimboGame>(NimboGame::Config(global, data), runtime.MakeAsset<GameSettings>(),
                            root.Add<BankController>(bank));
    }

    // `open` of at most `placed` children are unlocked, and the next costs 100.
    template <class Config = GatewaySectionConfig>
    Config& SectionConfig(int capacity = 100, int open = 0, int placed = 0, std::string_view more = "")
    {
        // The highest level allows for the stands still to be bought: 1 open of 3 gives 3, and 2
        // of 2 gives 1, which leaves nothing to buy. The max keeps it at 1 or more when no stands
        // are asked for. Whatever is passed in more is set right behind the last field, so it must
        // begin with a comma.
        return MakeConfig<Config>(fmt::format(
            R"({{"profit": 1, "capacity": {}, "standCount": {{"base": {}, "add": 1, "cost": 100, "maxLevel": {}}} {}}})",
            capacity, open, std::max(1, open == 0 ? placed : placed - open + 1), more));
    }

    template <class Section, class... Args>
    Section& Add(Args&&... args)
    {
        // Each section gets an object of its own, so a test can switch one off without the others.
        return root.AddChild("Section").Add<Section>(std::forward<Args>(args)...);
    }

    GatewayController& AddDesk(GatewaySectionController& section, double power, int queueSize,
                               SceneObject* stub = nullptr)
    {
        const auto& config = MakeConfig<GatewayConfig>(fmt::format(
            R"({{"power": {{"base": {}, "grow": 100}}, "queueSize": {{"base": {}, "add": 1}},
                 "automationCost": {{"base": 0, "cost": 10, "costIncrease": 100}}}})",
            power, queueSize));
        // The count is read before the desk is registered, so it is the desk's index: the first
        // stands at x = 0, the second at x = 1.
        const Vec3 place(section.totalControllerCount(), 0, 0);
        auto& desk = section.object().AddChild("Desk", place).Add<GatewayController>(config, section);
        section.AddController(desk, stub);
        return desk;
    }

    // A section that keeps all who reach it.
    BaggageClaimController& EndWith(TerminalSectionController& last)
    {
        return Add<BaggageClaimController>(SectionConfig(), last);
    }

    void Open()
    {
        // Activation starts everything built so far, and the frames that follow give the sections
        // time to start up one after another.
        root.SetActive(true);
        Step(15);
    }

    // Counts those waiting in the hall. Passengers who have gone on to a desk's queue are not
    // included.
    static int In(const TerminalSectionController& section) { return section.section()->input().fill(); }

    GameData& data = runtime.MakeAsset<GameData>();
    Bank& bank = runtime.MakeAsset<Bank>();
    SceneObject& root = AddInactiveObject("Terminal");
    // Must stay below the root, to which Add attaches it while the members are being built.
    Entrance& entrance = Add<Entrance>(SectionConfig());
};

} // namespace Nimbo
