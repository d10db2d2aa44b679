/*
 * Saving turns the records into a snapshot first and then writes that, on the spot or on a worker.
 * Loading reads and parses on a worker, and posts the filling of the records, any report of a lost
 * save and the final event back to the main thread.
 */
#include "game/core/save/ObjectSerializer.h"

#include "game/core/save/SaveFile.h"
#include "game/core/save/SaveFormat.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Threads.h"

namespace Nimbo {

const std::filesystem::path& ObjectSerializer::filePath() const
{
    return _file.path();
}

bool ObjectSerializer::fileExists() const
{
    return _file.exists();
}

// The jobs below may outlive this component, but not the assets.

bool ObjectSerializer::SaveData(bool async)
{
    onSaveBegin.Raise();
    // Taken before any worker starts, so that changes made to the game during the write cannot end
    // up half in the file.
    SaveFile::Snapshot snapshot = _file.TakeSnapshot(_object);
    if (!async)
    {
        const bool written = _file.Write(snapshot);
        _file.health().ReportWrite(_file.lastWriteFailure());
        if (!written)
            return false;
        onSaveFinished.Raise();
        return true;
    }

    Runtime& runtime = Runtime::current();
    const Action announce(*this, [this] { onSaveFinished.Raise(); });
    runtime.RunInBackground([&file = _file, snapshot = std::move(snapshot), announce, main = runtime.mainThread()] {
        const bool written = file.Write(snapshot);
        // Whether or not this component is still there to hear of it.
        main.Post([&file, failure = file.lastWriteFailure()] { file.health().ReportWrite(failure); });
        if (written)
            main.Post(announce);
    });
    // The worker may still be writing, so false here does not mean that the save failed.
    return false;
}

Operation ObjectSerializer::LoadData()
{
    onLoadBegin.Raise();
    Runtime& runtime = Runtime::current();
    const Action announce(*this, [this] { onLoadFinished.Raise(); });
    return runtime.RunInBackground([&file = _file, &data = _object, announce, main = runtime.mainThread()] {
        if (std::optional<Json> document = file.Read())
            main.Post([document = std::move(*document), &data] { SaveFormat::Read(document, data); });
        // Asked only after Read, which is what notes a lost save.
        if (std::optional<std::filesystem::path> lost = file.TakeLostSave())
            main.Post([&file, lost = std::move(*lost)] { file.health().ReportLostSave(lost); });
        // Posted last, behind the job that fills the records, because GameStatePersister answers
        // this event by restoring parts of them.
        main.Post(announce);
    });
}

} // namespace Nimbo
