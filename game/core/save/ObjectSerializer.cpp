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
    SaveFile::Snapshot snapshot = _file.TakeSnapshot(_object);
    if (!async)
    {
        if (!_file.Write(snapshot))
            return false;
        onSaveFinished.Raise();
        return true;
    }

    Runtime& runtime = Runtime::current();
    const Action announce(*this, [this] { onSaveFinished.Raise(); });
    runtime.RunInBackground([&file = _file, snapshot = std::move(snapshot), announce, main = runtime.mainThread()] {
        if (file.Write(snapshot))
            main.Post(announce);
    });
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
        main.Post(announce);
    });
}

} // namespace Nimbo
