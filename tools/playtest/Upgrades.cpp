#include "content/progression/Progression.h"
#include "engine/core/Engine.h"
#include "game/economy/Collectors.h"
#include "game/progression/BoosterCatalog.h"
#include "game/progression/Prestige.h"
#include "game/progression/QuestSubjects.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/Scenarios.h"

#include <cmath>
#include <set>

namespace Nimbo::Content {
namespace {

// Percent. Chance alone moves an hour's income by about one.
constexpr double kLeastGain = 2;
// These act on research times, absences and prices, where the tests of progression measure them.
const std::set<std::string> kNotInLiveIncome{"Laboratory", "NightShift", "Autopilot", "LongOffline", "BulkBuying"};

// A row of a page on all the desks or vehicles that have it, as in "FuelTruck.Speed"; or the name of a booster.
using Item = std::string;
using Items = std::set<Item>;

void ForEachRow(const std::function<void(const Item&, ExposedAttribute&)>& visit)
{
    for (const AttributesHolder* holder : Playtest::InPlay<AttributesHolder>())
    {
        for (ExposedAttribute* attribute : holder->GetAttributes())
        {
            if (holder != &GetParts<ProgressionParts>().prestige && attribute->upgradeCost() > 0)
                visit(fmt::format("{}.{}", NameOf(RecognizeSubject(holder)), attribute->kindName()), *attribute);
        }
    }
}

// "FuelTruck.Speed" and "FuelStation.Profit" are both of the section "Fuel".
std::string SectionOf(const Item& row)
{
    return row.substr(0, row.find_first_not_of("abcdefghijklmnopqrstuvwxyz", 1));
}

class Trials
{
public:
    explicit Trials(Playtest& test) : _test(test) {}

    // By how many percent the item raises the income of an airport that has the others.
    double Gain(const Item& item, Items others)
    {
        others.erase(item);
        const double without = Income(others);
        others.insert(item);
        return std::round(1000 * (Income(others) / without - 1)) / 10;
    }

private:
    double Income(const Items& bought)
    {
        const auto [entry, isNew] = _measured.try_emplace(bought);
        if (isNew)
            entry->second = Measure(bought);
        return entry->second;
    }

    // What a new, staffed airport earns with those items at their highest. The aircraft's own rewards are left out,
    // since they would drown the rest.
    double Measure(const Items& bought)
    {
        _test.Quit();
        std::filesystem::remove_all(_test.folder.path());
        std::filesystem::create_directories(_test.folder.path());
        _test.StartAt(_test.options().airport);

        for (AttributeBooster* booster : Playtest::assets().boosters.All<AttributeBooster>())
        {
            while (bought.contains(booster->name()) && booster->canUpgrade())
                booster->OnUpgrade();
        }
        // The first round opens the places that the second upgrades.
        for (int round = 0; round < 2; ++round)
        {
            ForEachRow([&](const Item& row, ExposedAttribute& attribute) {
                if (bought.contains(row))
                    Playtest::UpgradeTo(attribute);
            });
            _test.Step(20);
        }
        _test.HireEveryone();

        const auto rewards = std::make_shared<double>();
        Playtest::airside().tower.collector.onCurrencyCollected.Add(
            [rewards](Component&, currency reward) { *rewards += reward.value(); });
        const double before = Playtest::coins();
        const float timeScale = _test.options().timeScale.value_or(400);
        Engine::SetTimeScale(timeScale);
        _test.RunFor(TimeSpan::FromMinutes(_test.options().minutes.value_or(60) / timeScale));
        _test.CheckLog();
        return Playtest::coins() - before - *rewards;
    }

    Playtest& _test;
    std::map<Items, double> _measured;
};

} // namespace

// An upgrade shows only where it is the bottleneck. So each is tried in an airport that has everything else, and then
// with less and less of its own section.
void PlayUpgrades(Playtest& test)
{
    test.StartAt(test.options().airport);
    std::map<Item, std::string> sections;
    for (const AttributeBooster* booster : Playtest::assets().boosters.All<AttributeBooster>())
    {
        if (!kNotInLiveIncome.contains(booster->name()))
            sections[booster->name()] = {};
    }
    Items throughput;
    ForEachRow([&](const Item& row, const ExposedAttribute& attribute) {
        sections[row] = SectionOf(row);
        if (row.ends_with("Profit"))
            return;
        throughput.insert(row);
        for (const Booster* booster : attribute.boosters())
        {
            sections[booster->name()] = SectionOf(row);
            throughput.insert(booster->name());
        }
    });

    Trials trials(test);
    std::string useless;
    for (const auto& [item, section] : sections)
    {
        Items others = throughput;
        double gain = trials.Gain(item, others);
        for (const std::string_view heldBack : {"CountAttribute", ""})
        {
            if (gain >= 2 * kLeastGain)
                break;
            std::erase_if(others, [&, &own = section](const Item& other) {
                return sections.at(other) == own && other.ends_with(heldBack);
            });
            gain = std::max(gain, trials.Gain(item, others));
        }
        test.Report(item, gain);
        useless += gain < kLeastGain ? " " + item : "";
    }
    test.Require(useless.empty(), "these raise the income:" + useless);
}

} // namespace Nimbo::Content
