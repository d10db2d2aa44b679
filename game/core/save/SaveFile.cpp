#include "game/core/save/SaveFile.h"

#include "game/core/save/SaveFormat.h"
#include "platform/base/Log.h"
#include "platform/services/Files.h"

namespace Nimbo {

SaveFile::SaveFile(std::filesystem::path path, bool obfuscate, Obfuscator obfuscator)
    : Asset("SaveFile"), _path(std::move(path)), _obfuscate(obfuscate), _obfuscator(std::move(obfuscator))
{}

bool SaveFile::exists() const
{
    return Files::Exists(_path);
}

SaveFile::Snapshot SaveFile::TakeSnapshot(const GameData& data)
{
    using enum SaveFormat::Layout;
    try
    {
        return {++_snapshotsTaken, SaveFormat::Write(data, _obfuscate ? Compact : Indented), {}};
    }
    catch (const SaveFormat::UnsavableNumber& refusal)
    {
        return {_snapshotsTaken, {}, refusal.what()};
    }
}

bool SaveFile::Write(const Snapshot& snapshot)
{
    if (!snapshot.refusal.empty())
    {
        Log::Error("The game was not saved: {}", snapshot.refusal);
        return false;
    }
    const std::lock_guard lock(_diskMutex);
    if (snapshot.number <= _snapshotOnDisk)
        return true;
    try
    {
        const std::string bytes =
            _obfuscate ? _obfuscator.Obfuscate(snapshot.text, ObfuscatorType::XOR) : snapshot.text;
        Files::WriteAtomically(_path, bytes, backupPath());
        _snapshotOnDisk = snapshot.number;
        return true;
    }
    catch (const std::system_error& failure)
    {
        Log::Error("The game was not saved: {}", failure.what());
        return false;
    }
}

std::optional<Json> SaveFile::Read()
{
    const std::lock_guard lock(_diskMutex);
    // A player who deletes the save wants a new game, not the backup.
    if (!exists())
        return std::nullopt;
    if (auto document = ReadChecked(_path))
        return document;

    // The damaged save stays in place until the backup replaces it in one step, so that a stop in between still
    // finds a save to recover from.
    std::optional<Json> previous = ReadChecked(backupPath());
    if (previous)
    {
        // Keeping the damaged one is worth less than putting the good one back, so a failure here stops nothing.
        RunGuarded([&] { Log::Warning("The file is kept as {}", Files::CopyAside(_path).string()); });
        Log::Warning("Continuing from the previous save");
        RunGuarded([&] { std::filesystem::rename(backupPath(), _path); });
    }
    else
    {
        RunGuarded([&] { Log::Warning("The file is kept as {}", Files::KeepAside(_path).string()); });
    }
    return previous;
}

std::optional<Json> SaveFile::ReadChecked(const std::filesystem::path& file) const
{
    try
    {
        const std::optional<std::string> bytes = Files::Read(file);
        if (!bytes)
            return std::nullopt;
        const Json document = Json::Parse(_obfuscator.Deobfuscate(*bytes), file.filename().string());
        SaveFormat::Check(document);
        return document;
    }
    catch (const std::exception& failure)
    {
        Log::Error("The saved game cannot be loaded: {}", failure.what());
        if (file != _path)
            RunGuarded([&] { Log::Warning("The file is kept as {}", Files::KeepAside(file).string()); });
        return std::nullopt;
    }
}

} // namespace Nimbo
