/*
 * Sorts write errors into problems the interface can tell apart, and raises onChanged when the
 * reported failure changes, a damaged save is put aside or that loss is acknowledged.
 */
#include "game/core/save/SaveHealth.h"

namespace Nimbo {

SaveHealth::Failure SaveHealth::Describe(const std::error_code& error)
{
    switch (error.value())
    {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return {Problem::DiskFull, {}};
    case EROFS:
    case EACCES:
    case EPERM:
        return {Problem::ReadOnly, {}};
    case ENOENT:
    case ENOTDIR:
        return {Problem::FolderGone, {}};
    case EDOM:
        return {Problem::NotANumber, {}};
    default:
        return {Problem::Other, error.message()};
    }
}

void SaveHealth::ReportWrite(const std::optional<std::error_code>& failure)
{
    std::optional<Failure> now;
    if (failure)
        now = Describe(*failure);
    // Repeated failures of one kind raise no event: ENOSPC followed by EDQUOT gives DiskFull with
    // an empty detail both times, so the two compare equal.
    if (now == _failure)
        return;
    _failure = std::move(now);
    onChanged.Raise();
}

void SaveHealth::ReportLostSave(std::filesystem::path keptAs)
{
    _lostSave = std::move(keptAs);
    onChanged.Raise();
}

void SaveHealth::AcknowledgeLostSave()
{
    if (!_lostSave)
        return;
    _lostSave.reset();
    onChanged.Raise();
}

} // namespace Nimbo
