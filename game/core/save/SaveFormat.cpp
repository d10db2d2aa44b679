#include "game/core/save/SaveFormat.h"

#include "game/model/GameData.h"
#include "platform/base/Json.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Nimbo {
namespace {

using Node = nlohmann::ordered_json;

// In seconds: some three thousand years, longer than any absence, and short enough that two of them still add up.
constexpr double kLongestAbsence = 1e11;

// Each record lists its saved fields once, for reading and writing alike: `field` is called with a key and a member.

// 0 stands for a level that was never raised, so a damaged one below it is taken as that. Above, only the attribute
// knows its range, and it brings the level into it when it is restored.
void LevelField(auto& field, int& level)
{
    field("level", level);
    level = std::max(level, 0);
}

void Fields(auto& field, ScalableAttributeState& state)
{
    LevelField(field, state.level);
}

void Fields(auto& field, FactoryState& state)
{
    field("count", state.count);
}

void Fields(auto& field, GatewayState& state)
{
    field("power", state.power);
    field("queueSize", state.queueSize);
    field("isAutomationEnabled", state.isAutomationEnabled);
}

void Fields(auto& field, HandlerState& state)
{
    field("power", state.power);
    field("capacity", state.capacity);
    field("speed", state.speed);
    field("isAutomationEnabled", state.isAutomationEnabled);
}

void Fields(auto& field, TransporterSpotState& state)
{
    field("factoryState", state.factoryState);
    Fields(field, static_cast<HandlerState&>(state));
}

void Fields(auto& field, AircraftStandState& state)
{
    field("aircraftClass", state.aircraftClass);
    field("isAutomationEnabled", state.isAutomationEnabled);
}

void Fields(auto& field, PassengerProviderData& data)
{
    field("delay", data.delay);
    field("transporters", data.transporters);
    field("standCount", data.standCount);
}

void Fields(auto& field, GatewaySectionData& data)
{
    field("gateways", data.gateways);
    field("standCount", data.standCount);
}

void Fields(auto& field, BoardingSectionData& data)
{
    field("profit", data.profit);
    Fields(field, static_cast<GatewaySectionData&>(data));
}

void Fields(auto& field, HandlingFacilityData& data)
{
    field("profit", data.profit);
    field("handlerCount", data.handlerCount);
    field("handlerStates", data.handlerStates);
}

void Fields(auto& field, TowerData& data)
{
    field("delay", data.delay);
    field("speed", data.speed);
    field("factoryState", data.factoryState);
    field("isAutomationEnabled", data.isAutomationEnabled);
    field("aircraftStandStates", data.aircraftStandStates);
}

void Fields(auto& field, PrestigeData& data)
{
    field("prestige", data.prestige);
    field("currentAirport", data.currentAirport);
}

void Fields(auto& field, AttributeBoosterState& state)
{
    LevelField(field, state.level);
    field("name", state.name);
}

void Fields(auto& field, TimedBoosterState& state)
{
    field("timestamp", state.timeEnd);
    field("name", state.name);
}

void Fields(auto& field, TechnologyState& state)
{
    field("_researchStartedTime", state.researchStartedTime);
    Fields(field, static_cast<AttributeBoosterState&>(state));
}

void Fields(auto& field, auto& boosters) requires requires
{
    boosters.states;
}
{
    field("states", boosters.states);
}

void Fields(auto& field, std::shared_ptr<QuestData>& counter)
{
    if (!counter)
        counter = std::make_shared<QuestData>();
    QuestSubject subject = counter->subject();
    QuestActivity activity = counter->activity();
    double value = counter->exactValue();
    field("_subject", subject);
    field("_activity", activity);
    field("_value", value);
    *counter = QuestData(subject, activity, value);
}

void Fields(auto& field, QuestDefinitionState& state)
{
    field("subject", state.subject);
    field("activity", state.activity);
    LevelField(field, state.level);
}

void Fields(auto& field, QuestsPersistedData& data)
{
    field("questData", data.questData);
    field("definitions", data.definitions);
}

// A saved amount must be of the currency that its place already holds. No balance can fall below zero, so a negative
// one is damage, and a player who could never buy anything again would be worse off than one who starts from nothing.
void Fields(auto& field, currency& amount)
{
    double value = amount.value();
    CurrencyType type = amount.type();
    field("_value", value);
    field("_type", type);
    amount = currency(value > 0 ? value : 0, type);
}

void Fields(auto& field, OfflineIncomeData& data)
{
    double awaySeconds = data.awayTime.totalSeconds();
    double simulatedSeconds = data.simulatedTime.totalSeconds();
    field("_coins", data.coins);
    field("_superCash", data.superCash);
    field("_awayTime", awaySeconds);
    field("_simulatedTime", simulatedSeconds);
    data.awayTime = TimeSpan::FromSeconds(std::clamp(awaySeconds, 0.0, kLongestAbsence));
    data.simulatedTime = TimeSpan::FromSeconds(std::clamp(simulatedSeconds, 0.0, kLongestAbsence));
}

void Fields(auto& field, BankData& data)
{
    field("_coins", data.GetValue(CurrencyType::Coin));
    field("_superCash", data.GetValue(CurrencyType::SuperCash));
    field("_researchPoints", data.GetValue(CurrencyType::ResearchPoints));
}

void Fields(auto& field, ScenarioData::SceneState& state)
{
    field("completed", state.completed);
}

void Fields(auto& field, ScenarioData::ActState& state)
{
    field("scenes", state.scenes);
}

void Fields(auto& field, ScenarioData& data)
{
    field("actIndex", data.actIndex);
    field("sceneIndex", data.sceneIndex);
    field("acts", data.acts);
}

void Fields(auto& field, GameData& data)
{
    field("streetState", data.streetState);
    field("checkinState", data.checkinState);
    field("securityState", data.securityState);
    field("boardingState", data.boardingState);
    field("baggageSortingState", data.baggageSortingState);
    field("fuelStationState", data.fuelStationState);
    field("towerState", data.towerState);
    field("boostersState", data.boostersState);
    field("timedBoostersState", data.timedBoostersState);
    field("technologiesState", data.technologiesState);
    field("questsState", data.questsState);
    field("prestigeState", data.prestigeState);
    field("bankState", data.bankState);
    field("tutorialState", data.tutorialState);
    field("_exitTime", data.exitTime);
    field("_unpaidOfflineIncome", data.unpaidOfflineIncome);
    field("_usedFreeSpeedUpBooster", data.usedFreeSpeedUpBooster);
    field("_usedFreeTimeTravelItem", data.usedFreeTimeTravelItem);
    field("_unacknowledgedTransactions", data.unacknowledgedTransactions);
}

template <class T>
concept List = std::ranges::range<T> && !std::same_as<T, std::string>;

// A number that the save cannot hold, and where it is: each record and list on the way out puts its key in front.
struct Unsavable
{
    void Under(std::string_view key)
    {
        path.insert(0, path.empty() || path.front() == '[' ? std::string(key) : fmt::format("{}.", key));
    }

    std::string path;
    double value;
};

struct Writer
{
    static Node Write(bool value) { return value; }
    static Node Write(int value) { return value; }
    static Node Write(std::string& text) { return text; }
    static Node Write(DateTime moment) { return SaveFormat::ToBinary(moment); }
    static Node Write(CurrencyType type) { return static_cast<int>(type); }
    static Node Write(QuestSubject subject) { return NameOf(subject); }
    static Node Write(QuestActivity activity) { return NameOf(activity); }

    // JSON has no infinity and no NaN, and writing a stand-in would lose what the save before held.
    static Node Write(double value)
    {
        if (!std::isfinite(value))
            throw Unsavable{{}, value};
        return value;
    }

    template <List T>
    static Node Write(T& list)
    {
        Node items = Node::array();
        std::size_t index = 0;
        for (auto& item : list)
        {
            try
            {
                items.push_back(Write(item));
            }
            catch (Unsavable& unsavable)
            {
                unsavable.Under(fmt::format("[{}]", index));
                throw;
            }
            ++index;
        }
        return items;
    }

    template <class Record>
    static Node Write(Record& record)
    {
        Writer writer;
        Fields(writer, record);
        return std::move(writer.object);
    }

    void operator()(const char* key, auto& member)
    {
        try
        {
            object.emplace(key, Write(member));
        }
        catch (Unsavable& unsavable)
        {
            unsavable.Under(key);
            throw;
        }
    }

    Node object = Node::object();
};

struct Reader
{
    static void Read(const Json& json, bool& value) { value = json.AsBool(); }
    static void Read(const Json& json, int& value) { value = json.AsInt(); }
    static void Read(const Json& json, double& value) { value = json.AsDouble(); }
    static void Read(const Json& json, std::string& text) { text = json.AsString(); }
    static void Read(const Json& json, DateTime& moment) { moment = SaveFormat::FromBinary(json.AsInt64()); }
    static void Read(const Json& json, QuestSubject& subject) { subject = ReadQuestSubject(json); }
    static void Read(const Json& json, QuestActivity& activity) { activity = ReadQuestActivity(json); }

    static void Read(const Json& json, CurrencyType& type)
    {
        if (json.AsInt() != static_cast<int>(type))
            json.Fail(fmt::format("the currency {}", static_cast<int>(type)));
    }

    // Boosters are matched by name, so that one added to the game later cannot take the place of a saved one. All
    // else goes by position, and elements beyond the file's stay.
    template <List T>
    static void Read(const Json& json, T& list)
    {
        std::size_t position = 0;
        for (const Json& item : json.Items())
        {
            if constexpr (std::derived_from<typename T::value_type, BoosterState>)
                position = std::ranges::find(list, item["name"].AsString(), &BoosterState::name) - list.begin();
            Read(item, position < list.size() ? list[position] : list.emplace_back());
            ++position;
        }
    }

    template <class Record>
    static void Read(const Json& json, Record& record)
    {
        Reader reader{json.Members()};
        Fields(reader, record);
    }

    // Goes through the members because a key that holds null is damage, and one that is absent is not.
    void operator()(const char* key, auto& member)
    {
        const auto found = std::ranges::find(members, key, &std::pair<std::string, Json>::first);
        if (found != members.end())
            Read(found->second, member);
    }

    std::vector<std::pair<std::string, Json>> members;
};

constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;
constexpr std::uint64_t kLocalKind = std::uint64_t{2} << 62;

TimeSpan LocalOffsetAt(DateTime utc)
{
    const auto seconds = static_cast<std::time_t>((utc - DateTime::FromDate(1970, 1, 1)).totalSeconds());
    std::tm local{};
    return TimeSpan::FromSeconds(localtime_r(&seconds, &local) != nullptr ? static_cast<double>(local.tm_gmtoff) : 0);
}

} // namespace

std::string SaveFormat::Write(const GameData& data, Layout layout)
{
    Node document;
    try
    {
        // The lists of fields serve the reader too, which is all that they need the record to be changeable for.
        document = Writer::Write(const_cast<GameData&>(data));
    }
    catch (const Unsavable& unsavable)
    {
        throw UnsavableNumber(fmt::format("{} is {}, which a save cannot hold", unsavable.path, unsavable.value));
    }
    return document.dump(layout == Layout::Indented ? 4 : -1, ' ', false, Node::error_handler_t::replace);
}

void SaveFormat::Read(const Json& document, GameData& data)
{
    Reader::Read(document, data);
    data.OnAfterDeserialize();
}

void SaveFormat::Check(const Json& document)
{
    GameData scratch;
    Reader::Read(document, scratch);
}

std::int64_t SaveFormat::ToBinary(DateTime local)
{
    if (local == DateTime())
        return 0;
    // The offset depends on the very moment that is sought; a second look settles it near a change of the clocks.
    const DateTime utc = local - LocalOffsetAt(local - LocalOffsetAt(local));
    return static_cast<std::int64_t>(kLocalKind | static_cast<std::uint64_t>(utc.ticks()));
}

DateTime SaveFormat::FromBinary(std::int64_t binary)
{
    const auto bits = static_cast<std::uint64_t>(binary);
    const DateTime moment = DateTime::FromTicks(static_cast<std::int64_t>(bits & kTicksMask));
    const bool isUtc = bits > kTicksMask;
    return isUtc ? moment + LocalOffsetAt(moment) : moment;
}

} // namespace Nimbo
