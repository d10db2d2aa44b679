/*
 * Lays one input on disk as a player's file, lets the game's own reader loose on it, and checks
 * what the reader returned, what it logged and which files it left. Both targets tell acceptance
 * by the absence of a ".damaged-1" copy beside the file, then hold the rest of the evidence
 * against that verdict. A broken rule leaves through Expect as a TargetFailure, while trouble in
 * writing the test's own files is another exception. Each run empties the folder, writes the
 * files, resets the log counter and only then lets the game read, because the checks depend on
 * that order.
 */
#include "tools/fuzz/Targets.h"

#include "game/core/save/SaveFile.h"
#include "game/core/save/SaveFormat.h"
#include "game/model/GameData.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/services/Files.h"
#include "platform/services/SettingsStore.h"

#include <climits>
#include <fstream>
#include <map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Nimbo::Fuzz {
namespace {

namespace fs = std::filesystem;

void Expect(bool holds, std::string_view rule)
{
    if (!holds)
        throw TargetFailure(std::string(rule));
}

void WriteFile(const fs::path& file, std::string_view bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing here makes a failed write show, since the stream's destructor would swallow it. It
    // is not a TargetFailure, so a full disk does not pass for a broken rule.
    if (!out.flush())
        throw std::runtime_error(fmt::format("Unable to write {}", file.string()));
}

void EmptyFolder(const fs::path& folder)
{
    // A ".damaged-1" left by the run before would make a sound input look rejected.
    fs::remove_all(folder);
    fs::create_directories(folder);
}

// Appends to the file name itself, where operator/ would add a folder level: "save.json" and
// ".previous" give "save.json.previous".
fs::path Beside(const fs::path& file, std::string_view suffix)
{
    return fs::path(file) += suffix;
}

// Counts what a run logs, and keeps it off the terminal.
class LogCounter
{
public:
    int failures() const { return _failures; }
    void Reset() { _failures = 0; }

private:
    int _failures = 0;
    // The sink holds `this`, so a counter has to stay where it was made. It is declared after the
    // count, which therefore exists before the first message can arrive. Every level but Info
    // counts as a failure, warnings included.
    LogSink _sink{[this](LogLevel level, std::string_view /*message*/) {
        if (level != LogLevel::Info)
            ++_failures;
    }};
};

class SaveTarget final : public Target
{
public:
    // A whole number that a double holds exactly, so Run can compare it with ==.
    static constexpr double kPreviousCoins = 4321;

    SaveTarget(fs::path folder, bool scrambled) : _folder(std::move(folder)), _scrambled(scrambled)
    {
        const Json save = Json::LoadAsset("config/game.json")["save"];
        _obfuscator.emplace(save["key"].AsString());
        // The switch picks the form that is written; either is read.
        _writesScrambled = scrambled || save["obfuscate"].AsBool();

        GameData previous;
        previous.bankState.SetValue(currency(kPreviousCoins, CurrencyType::Coin));
        _previous = OnDisk(SaveFormat::Write(previous, SaveFormat::Layout::Compact));
    }

    bool Run(std::string_view input) override
    {
        EmptyFolder(_folder);
        const fs::path path = _folder / "save.json";
        // The input is scrambled after it was mutated, so the edits reach the JSON reader instead
        // of only spoiling the scrambling. Later comparisons use these bytes, not the input.
        const std::string bytes = OnDisk(input);
        WriteFile(path, bytes);
        // Half the inputs find a sound previous save beside them, and half are a first run.
        const bool withPrevious = input.size() % 2 == 0;
        // The choice hangs on the length alone, so an input repeats its result: 10 bytes get a
        // previous save, 11 bytes get none.
        if (withPrevious)
            WriteFile(Beside(path, ".previous"), _previous);

        SaveFile file(path, _writesScrambled, *_obfuscator);
        // Reset after the SaveFile is built, so that the count covers Read alone.
        _log.Reset();
        const std::optional<Json> document = file.Read();

        const std::optional<std::string> keptAside = Files::Read(Beside(path, ".damaged-1"));
        // A second copy would mean that the previous save was rejected too, or that one file was
        // put aside twice.
        Expect(!Files::Exists(Beside(path, ".damaged-2")), "only the damaged file is put aside");
        const bool accepted = !keptAside;
        if (accepted)
        {
            Expect(document.has_value(), "a save that is not put aside is read");
            // A missing file reads as an empty optional, which equals no string, so this also
            // fails when the save has vanished.
            Expect(Files::Read(path) == bytes, "a save that was read stays as it was");
            Expect(_log.failures() == 0, "a save that was read logs no failure");
        }
        else
        {
            Expect(keptAside == bytes, "a rejected save is kept aside whole");
            Expect(_log.failures() > 0, "a rejected save is logged");
            if (withPrevious)
            {
                Expect(document.has_value(), "the previous save is read in place of a damaged one");
                Expect(Files::Read(path) == _previous, "the previous save takes the place of the damaged one");
                GameData data;
                SaveFormat::Read(*document, data);
                Expect(data.bankState.coins() == kPreviousCoins, "what is read is the previous save");
            }
            else
            {
                Expect(!document.has_value(), "a damaged save with nothing before it is a first run");
                Expect(!Files::Exists(path), "a first run finds no save");
            }
        }
        // The dereference relies on the check above that an accepted save gave a document.
        if (accepted)
            CheckRoundTrip(*document);
        return accepted;
    }

private:
    std::string OnDisk(std::string_view text) const
    {
        return _scrambled ? _obfuscator->Obfuscate(text, ObfuscatorType::XOR) : std::string(text);
    }

    // What the game loads it can save, and what it saves it can load again, unchanged.
    static void CheckRoundTrip(const Json& document)
    {
        GameData loaded;
        try
        {
            SaveFormat::Read(document, loaded);
        }
        catch (const std::exception& failure)
        {
            // Any exception here breaks a rule, because the reader had already accepted this
            // document.
            throw TargetFailure(fmt::format("a checked save fails to load: {}", failure.what()));
        }
        const std::string written = SaveFormat::Write(loaded, SaveFormat::Layout::Compact);
        GameData reloaded;
        try
        {
            const Json again = Json::Parse(written, "written");
            SaveFormat::Check(again);
            SaveFormat::Read(again, reloaded);
        }
        catch (const std::exception& failure)
        {
            throw TargetFailure(fmt::format("a written save cannot be read: {}", failure.what()));
        }
        // Compares the first writing with the second, not with the input, whose spacing or key
        // order may differ from what the game writes.
        Expect(SaveFormat::Write(reloaded, SaveFormat::Layout::Compact) == written,
               "a save that is read and written again stays the same");
    }

    fs::path _folder;
    // The form in which this target puts its files on disk; the next flag is the form that
    // SaveFile is told to write.
    bool _scrambled;
    bool _writesScrambled = false;
    std::optional<Obfuscator> _obfuscator;
    // Already in its on-disk form, so Run can both write it and compare the restored file with it
    // byte for byte.
    std::string _previous;
    LogCounter _log;
};

// Checks the settings store against a second, independent reading of the same bytes by Expected,
// which decides whether the store should have taken the file and which values it should hold.
class SettingsTarget final : public Target
{
public:
    explicit SettingsTarget(fs::path folder) : _folder(std::move(folder)) {}

    bool Run(std::string_view input) override
    {
        EmptyFolder(_folder);
        const fs::path path = _folder / "settings.json";
        WriteFile(path, input);

        // Reset before the store is built, because the constructor is what reads the file.
        _log.Reset();
        const SettingsStore store(path);
        const std::optional<std::string> keptAside = Files::Read(Beside(path, ".damaged-1"));
        const std::optional<std::map<std::string, int>> expected = Expected(input);
        Expect(expected.has_value() == !keptAside, "a file is put aside exactly when it is not an object of numbers");
        if (!expected)
        {
            Expect(keptAside == input, "a rejected file is kept aside whole");
            Expect(!Files::Exists(path), "a rejected file leaves its place");
            Expect(_log.failures() > 0, "a rejected file is logged");
            Expect(!store.HasKey("firstRun"), "a rejected file leaves the store empty");
            return false;
        }

        Expect(Files::Read(path) == input, "a file that was read stays as it was");
        Expect(_log.failures() == 0, "a file that was read logs no failure");
        for (const auto& [key, value] : *expected)
            Expect(store.HasKey(key) && store.GetInt(key) == value, "every setting is read");
        store.Save();
        const SettingsStore reloaded(path);
        // Flipping the lowest bit gives a fallback that differs from every value, 6 for 7 and 7
        // for 6, so a lost key cannot pass as a saved one.
        for (const auto& [key, value] : *expected)
            Expect(reloaded.GetInt(key, value ^ 1) == value, "every setting survives a save");
        // The count has run on since the first read, so it covers the save and the second read as
        // well.
        Expect(_log.failures() == 0, "the saved settings read back");
        return true;
    }

private:
    // What the file should give, read apart from the store: an object whose members are whole numbers.
    static std::optional<std::map<std::string, int>> Expected(std::string_view input)
    {
        // Parses without exceptions and skips comments. Broken text gives a discarded value, which
        // is not an object and so is refused below.
        const auto document = nlohmann::ordered_json::parse(input, nullptr, false, true);
        if (!document.is_object())
            return std::nullopt;
        std::map<std::string, int> values;
        for (const auto& [key, value] : document.items())
        {
            // Signed and unsigned integers both pass. 1.0 is refused, and so is a literal too
            // large for 64 bits, since both are parsed as floating point.
            if (!value.is_number_integer())
                return std::nullopt;
            // The parser keeps non-negative numbers as unsigned, so each kind is checked in its
            // own type before it is narrowed: 2147483647 passes, 2147483648 does not, and
            // -2147483648 passes.
            if (value.is_number_unsigned() ? value.get<std::uint64_t>() > INT_MAX
                                           : !std::in_range<int>(value.get<std::int64_t>()))
                return std::nullopt;
            values.insert_or_assign(key, value.get<int>());
        }
        return values;
    }

    fs::path _folder;
    LogCounter _log;
};

} // namespace

// Both save names give the same class and differ only in the scrambled flag. An unknown name
// throws std::invalid_argument.
std::unique_ptr<Target> MakeTarget(std::string_view name, const fs::path& folder)
{
    if (name == "save" || name == "scrambled-save")
        return std::make_unique<SaveTarget>(folder, name == "scrambled-save");
    if (name == "settings")
        return std::make_unique<SettingsTarget>(folder);
    throw std::invalid_argument(fmt::format("There is no target {}", name));
}

// Has to list the same names that MakeTarget compares with.
std::vector<std::string> TargetNames()
{
    return {"save", "scrambled-save", "settings"};
}

} // namespace Nimbo::Fuzz
