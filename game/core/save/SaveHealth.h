// What the player has to know about the save: that it cannot be written at the moment and why, and that a damaged one
// was put aside with nothing to take its place.
#pragma once

#include "platform/base/Event.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace Nimbo {

// Main thread only. The writer and the reader report here; the interface follows onChanged.
class SaveHealth
{
public:
    enum class Problem
    {
        DiskFull,
        ReadOnly,
        FolderGone,
        // The game holds a number that is not finite, which a save cannot hold.
        NotANumber,
        Other,
    };

    struct Failure
    {
        Problem problem;
        // The system's own words, for a problem that has no plainer ones.
        std::string detail;

        bool operator==(const Failure&) const = default;
    };

    static Failure Describe(const std::error_code& error);

    // Nothing while saves succeed.
    const std::optional<Failure>& failure() const { return _failure; }
    // Where the damaged save went, until the player has seen it.
    const std::optional<std::filesystem::path>& lostSave() const { return _lostSave; }

    // With the reason the write failed, or nothing when it succeeded.
    void ReportWrite(const std::optional<std::error_code>& failure);
    void ReportLostSave(std::filesystem::path keptAs);
    void AcknowledgeLostSave();

    Event<> onChanged;

private:
    std::optional<Failure> _failure;
    std::optional<std::filesystem::path> _lostSave;
};

} // namespace Nimbo
