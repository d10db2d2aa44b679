// Moves the saved game between memory and its file, keeping the disk off the main thread where it can.
#pragma once

#include "platform/scene/Component.h"

#include <filesystem>

namespace Nimbo {

class GameData;
class SaveFile;

// The records are only ever touched on the main thread; the worker sees a snapshot or a parsed document.
class ObjectSerializer final : public Component
{
public:
    ObjectSerializer(GameData& object, SaveFile& file) : _object(object), _file(file) {}

    const std::filesystem::path& filePath() const;
    bool fileExists() const;
    GameData& targetObject() const { return _object; }

    // Whether the game is on disk by the time it returns.
    bool SaveData(bool async);
    Operation LoadData();

    Event<> onSaveBegin;
    // Not raised when the write failed.
    Event<> onSaveFinished;
    Event<> onLoadBegin;
    // Raised whatever became of the file.
    Event<> onLoadFinished;

private:
    GameData& _object;
    SaveFile& _file;
};

} // namespace Nimbo
