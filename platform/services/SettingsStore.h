// Small integer settings that are kept between runs, apart from the saved game.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Nimbo {

class SettingsStore
{
public:
    // A store that lives in memory only.
    SettingsStore() = default;
    // Reads `file` if it exists. A damaged file is kept aside, and the store starts empty.
    explicit SettingsStore(std::filesystem::path file);

    bool HasKey(std::string_view key) const { return _values.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    void SetInt(std::string_view key, int value) { _values.insert_or_assign(std::string(key), value); }

    // Writes the store to disk. A failure is logged, and the values stay in force for this run.
    void Save() const;

private:
    std::filesystem::path _file;
    std::map<std::string, int, std::less<>> _values;
};

} // namespace Nimbo
