// The save on disk. It is replaced whole or not at all, and the one before it is kept in case it turns out damaged.
#pragma once

#include "game/core/save/Obfuscator.h"
#include "game/core/save/SaveHealth.h"
#include "platform/base/Json.h"
#include "platform/scene/Asset.h"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <optional>

namespace Nimbo {

class GameData;

// Every scene's serializer goes through the same one, so that their writes cannot overlap.
class SaveFile final : public Asset
{
public:
    struct Snapshot
    {
        std::uint64_t number;
        std::string text;
        // Why the game cannot be written as it stands; such a snapshot leaves both files as they are.
        std::string refusal;
    };

    // Both forms are read, whichever is written.
    SaveFile(std::filesystem::path path, bool obfuscate, Obfuscator obfuscator);

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path backupPath() const { return std::filesystem::path(_path) += ".previous"; }
    bool exists() const;

    // Main thread only.
    Snapshot TakeSnapshot(const GameData& data);

    // From any thread. A snapshot older than the one on disk is dropped. A failure, or a refused snapshot, is logged
    // and gives false.
    bool Write(const Snapshot& snapshot);
    // From any thread. Gives the newest save that is sound; damaged ones, and whatever stands at either name that is
    // not a file, are logged and kept aside.
    std::optional<Json> Read();

    // From any thread: why the last write that was tried failed, or nothing when it succeeded.
    std::optional<std::error_code> lastWriteFailure() const;
    // From any thread, once: where a damaged save went that had nothing sound to take its place.
    std::optional<std::filesystem::path> TakeLostSave();
    // Main thread only.
    SaveHealth& health() { return _health; }

private:
    std::optional<Json> ReadChecked(const std::filesystem::path& file) const;
    std::optional<std::filesystem::path> PutAsideUnlessAFile(const std::filesystem::path& file) const;

    std::filesystem::path _path;
    bool _obfuscate;
    Obfuscator _obfuscator;
    std::uint64_t _snapshotsTaken = 0;

    std::mutex _diskMutex;
    std::uint64_t _snapshotOnDisk = 0;
    std::atomic<int> _lastWriteError = 0;
    std::optional<std::filesystem::path> _lostSave;

    SaveHealth _health;
};

} // namespace Nimbo
