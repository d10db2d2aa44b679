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
        // Told as a failure, so that the player learns of it as of a full disk, until a save succeeds again.
        _lastWriteError = EDOM;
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
        _lastWriteError = 0;
        return true;
    }
    catch (const std::system_error& failure)
    {
        Log::Error("The game was not saved: {}", failure.what());
        _lastWriteError = failure.code().value() != 0 ? failure.code().value() : EIO;
        return false;
    }
}

std::optional<std::error_code> SaveFile::lastWriteFailure() const
{
    if (const int error = _lastWriteError)
        return std::error_code(error, std::generic_category());
    return std::nullopt;
}

std::optional<std::filesystem::path> SaveFile::TakeLostSave()
{
    const std::lock_guard lock(_diskMutex);
    return std::exchange(_lostSave, std::nullopt);
}

std::optional<Json> SaveFile::Read()
{
    const std::lock_guard lock(_diskMutex);
    // A folder or a pipe at either name would stop every later save or backup, or hold the start up for ever.
    PutAsideUnlessAFile(backupPath());
    // Swapped for a sound backup in one step: a stop after putting it aside but before the backup took its place would
    // find no save, which reads as a player who wants a new game.
    if (Files::IsOtherThanAFile(_path))
    {
        if (std::optional<Json> previous = ReadChecked(backupPath()))
        {
            Log::Error("The saved game cannot be loaded: {} is not a file", _path.string());
            RunGuarded([&] { Log::Warning("It is kept as {}", Files::ReplaceAside(_path, backupPath()).string()); });
            Log::Warning("Continuing from the previous save");
            return previous;
        }
    }
    std::optional<std::filesystem::path> keptAs = PutAsideUnlessAFile(_path);
    if (!keptAs)
    {
        // A player who deletes the save wants a new game, not the backup.
        if (!exists())
            return std::nullopt;
        if (auto document = ReadChecked(_path))
            return document;
    }

    // The damaged save stays in place until the backup replaces it in one step, so that a stop in between still
    // finds a save to recover from. What is not a file could not be copied, and has already gone.
    std::optional<Json> previous = ReadChecked(backupPath());
    if (previous)
    {
        // Keeping the damaged one is worth less than putting the good one back, so a failure here stops nothing.
        if (!keptAs)
            RunGuarded([&] { Log::Warning("The file is kept as {}", Files::CopyAside(_path).string()); });
        Log::Warning("Continuing from the previous save");
        RunGuarded([&] { std::filesystem::rename(backupPath(), _path); });
        return previous;
    }
    if (!keptAs)
    {
        RunGuarded([&] {
            keptAs = Files::KeepAside(_path);
            Log::Warning("The file is kept as {}", keptAs->string());
        });
    }
    _lostSave = keptAs;
    return std::nullopt;
}

std::optional<std::filesystem::path> SaveFile::PutAsideUnlessAFile(const std::filesystem::path& file) const
{
    if (!Files::IsOtherThanAFile(file))
        return std::nullopt;
    Log::Error("The saved game cannot be loaded: {} is not a file", file.string());
    try
    {
        std::filesystem::path aside = Files::KeepAside(file);
        Log::Warning("It is kept as {}", aside.string());
        return aside;
    }
    catch (const std::exception& failure)
    {
        // Reading it is still refused, without waiting on it.
        Log::Exception(failure);
        return std::nullopt;
    }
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
