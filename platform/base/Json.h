// Checked reading of JSON. A value that is not what the reader asks for names its file, its key and what was expected.
#pragma once

#include "platform/base/Math.h"
#include "platform/base/Resources.h"

#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Nimbo {

class JsonError : public FatalError
{
public:
    using FatalError::FatalError;
};

// A place in a document, which it keeps alive. The place may be empty, and then only reading it fails:
//   const Json tower = Json::LoadAsset("config/tower.json");
//   const float delay = tower["radar"]["delay"].AsFloat(0, 60);
//   const int gates = tower["gates"].Or(4);
class Json
{
public:
    // An empty place.
    Json() = default;

    // Comments are allowed. `source` is the name that errors give.
    static Json Parse(std::string_view text, std::string source);
    static Json LoadAsset(const std::filesystem::path& name);

    // Whether there is a value here other than null.
    explicit operator bool() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    Json operator[](std::string_view key) const;
    std::vector<Json> Items() const;
    // In the order of the file.
    std::vector<std::pair<std::string, Json>> Members() const;
    // Fails on a member with any other name, which catches misspelt optional keys.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    bool AsBool() const;
    int AsInt(int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max()) const;
    std::int64_t AsInt64() const;
    float AsFloat(float min = -std::numeric_limits<float>::max(), float max = std::numeric_limits<float>::max()) const;
    double AsDouble(double min = -std::numeric_limits<double>::max(),
                    double max = std::numeric_limits<double>::max()) const;
    std::string AsString() const;
    Vec2 AsVec2() const;   // [x, y]
    Vec3 AsVec3() const;   // [x, y, z]
    Color AsColor() const; // "#rrggbb" or "#rrggbbaa"

    // The enumerator numbered as this value's position in `names`.
    template <class Enum>
    Enum AsEnum(std::initializer_list<std::string_view> names) const
    {
        return static_cast<Enum>(IndexIn(names));
    }

    // The value, or `fallback` for an empty place. A value of the wrong type still fails.
    bool Or(bool fallback) const { return *this ? AsBool() : fallback; }
    int Or(int fallback) const { return *this ? AsInt() : fallback; }
    float Or(float fallback) const { return *this ? AsFloat() : fallback; }
    double Or(double fallback) const { return *this ? AsDouble() : fallback; }
    std::string Or(const char* fallback) const { return *this ? AsString() : fallback; }

    // For the reader's own rules, as in Fail("the name of a booster").
    [[noreturn]] void Fail(std::string_view expected) const;

private:
    struct Place;
    explicit Json(std::shared_ptr<const Place> place) : _place(std::move(place)) {}

    std::size_t IndexIn(std::initializer_list<std::string_view> names) const;

    std::shared_ptr<const Place> _place;
};

} // namespace Nimbo
