/*
 * Keeps a map of integers that is filled from a JSON object at construction and written back as a
 * whole by Save. Changes made with SetInt reach the disk at the next Save, not before.
 */
#include "platform/services/SettingsStore.h"

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/services/Files.h"

#include <nlohmann/json.hpp>

namespace Nimbo {

SettingsStore::SettingsStore(std::filesystem::path file) : _file(std::move(file))
{
    try
    {
        if (const auto text = Files::Read(_file))
        {
            for (const auto& [key, value] : Json::Parse(*text, _file.string()).Members())
                SetInt(key, value.AsInt());
        }
    }
    catch (const std::exception& failure)
    {
        // Drops the values read before the damaged one, so the settings are not half loaded.
        _values.clear();
        Log::Warning("The settings cannot be read: {}", failure.what());
        RunGuarded([this] { Files::KeepAside(_file); });
    }
}

int SettingsStore::GetInt(std::string_view key, int fallback) const
{
    const auto found = _values.find(key);
    return found != _values.end() ? found->second : fallback;
}

void SettingsStore::Save() const
{
    // A store without a file lives in memory, and has nothing to write.
    if (_file.empty())
        return;
    try
    {
        Files::WriteAtomically(_file, nlohmann::json(_values).dump(4));
    }
    catch (const std::system_error& failure)
    {
        Log::Error("The settings were not saved: {}", failure.what());
    }
}

} // namespace Nimbo
