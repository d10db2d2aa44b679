/*
 * Parses JSON text into a shared, constant document and hands out places in it. Parse makes the
 * first place, at the root; operator[], Items and Members derive further ones, each holding the
 * document, a pointer to its value and the path that led there. Stepping to an absent key gives a
 * place without a value, so optional branches need no tests on the way, while the readers check
 * type and range. A failed check ends in Fail, which builds its message from the collected path.
 */
#include "platform/base/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Nimbo {
namespace {

using Value = nlohmann::ordered_json;

constexpr int kMaxDepth = 100;

struct Document
{
    Value root;
    std::string source;
};

// A bound at the limit of its type counts as not given: 0 and 60 give "a number from 0 to 60", but
// 0 with the default maximum gives "a number of at least 0".
template <class Number>
std::string DescribeRange(std::string_view kind, Number min, Number max)
{
    const bool hasMin = min > std::numeric_limits<Number>::lowest();
    const bool hasMax = max < std::numeric_limits<Number>::max();
    if (hasMin && hasMax)
        return fmt::format("{} from {} to {}", kind, min, max);
    if (hasMin)
        return fmt::format("{} of at least {}", kind, min);
    return hasMax ? fmt::format("{} of at most {}", kind, max) : std::string(kind);
}

std::string Describe(const Value* value)
{
    if (value == nullptr)
        return "nothing";
    if (value->is_structured())
        return value->is_array() ? "a list" : "an object";
    return value->dump();
}

// The parser stores whole numbers without a minus sign as unsigned, so 9223372036854775808 counts
// as an integer but is one too large for int64.
bool FitsInt64(const Value& value)
{
    return value.is_number_integer() &&
           (!value.is_number_unsigned() || std::in_range<std::int64_t>(value.get<std::uint64_t>()));
}

} // namespace

// `value` points into `document`, so the shared pointer beside it is what keeps the value in
// memory. A null `value` marks an absent member, whose path is still known.
struct Json::Place
{
    std::shared_ptr<const Document> document;
    const Value* value;
    std::string key;

    Json Below(const Value* child, std::string childKey) const
    {
        return Json(std::make_shared<Place>(document, child, std::move(childKey)));
    }

    Json Member(const Value* child, std::string_view name) const
    {
        // "delay" below "radar" becomes "radar.delay"; a member of the root gets no leading dot.
        return Below(child, key.empty() ? std::string(name) : fmt::format("{}.{}", key, name));
    }

    Place(std::shared_ptr<const Document> owner, const Value* at, std::string path)
        : document(std::move(owner)), value(at), key(std::move(path))
    {}
};

Json Json::Parse(std::string_view text, std::string source)
{
    // The parser copies values recursively, so a damaged file could overflow the stack.
    const auto limitDepth = [&source](int depth, Value::parse_event_t /*event*/, Value& /*value*/) {
        // JsonError is not a Value::exception, so it passes the handler below with its message
        // unchanged.
        if (depth > kMaxDepth)
            throw JsonError(fmt::format("{} is nested too deeply.", source));
        return true;
    };
    try
    {
        auto document = std::make_shared<const Document>(Document{Value::parse(text, limitDepth, true, true), source});
        return Json(std::make_shared<Place>(document, &document->root, ""));
    }
    catch (const Value::exception& failure)
    {
        // The library's messages open with a bracketed identifier that ends at the first space.
        // Without a space, npos + 1 wraps to 0 and the text stays whole.
        const std::string_view reason = failure.what();
        throw JsonError(fmt::format("{} is not valid JSON: {}", source, reason.substr(reason.find(' ') + 1)));
    }
}

Json Json::LoadAsset(const std::filesystem::path& name)
{
    return Parse(ReadResource(AssetPath(name)), ("assets" / name).string());
}

Json::operator bool() const
{
    return _place && _place->value != nullptr && !_place->value->is_null();
}

bool Json::isNumber() const
{
    return *this && _place->value->is_number();
}

bool Json::isString() const
{
    return *this && _place->value->is_string();
}

bool Json::isArray() const
{
    return *this && _place->value->is_array();
}

bool Json::isObject() const
{
    return *this && _place->value->is_object();
}

Json Json::operator[](std::string_view key) const
{
    // Absent and null values both lead on to an empty place that remembers the path; other values
    // that are not objects fail below.
    if (!*this)
        return _place ? _place->Member(nullptr, key) : Json();
    if (!isObject())
        Fail("an object");
    const auto found = _place->value->find(std::string(key));
    return _place->Member(found != _place->value->end() ? &*found : nullptr, key);
}

std::vector<Json> Json::Items() const
{
    if (!isArray())
        Fail("a list");
    std::vector<Json> items;
    // The size before the insertion is the item's index, which gives paths such as "gates[0]".
    for (const Value& item : *_place->value)
        items.push_back(_place->Below(&item, fmt::format("{}[{}]", _place->key, items.size())));
    return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const
{
    if (!isObject())
        Fail("an object");
    std::vector<std::pair<std::string, Json>> members;
    for (const auto& [name, value] : _place->value->get_ref<const Value::object_t&>())
        members.emplace_back(name, _place->Member(&value, name));
    return members;
}

void Json::AllowOnly(std::initializer_list<std::string_view> keys) const
{
    for (const auto& [name, member] : Members())
    {
        // Failing on the member, not on the object, puts the stray key's own path in the message.
        if (std::ranges::find(keys, name) == keys.end())
            member.Fail(fmt::format("no such key (the keys here are {})", fmt::join(keys, ", ")));
    }
}

bool Json::AsBool() const
{
    if (!*this || !_place->value->is_boolean())
        Fail("true or false");
    return _place->value->get<bool>();
}

int Json::AsInt(int min, int max) const
{
    // FitsInt64 comes first so that AsInt64 cannot fail with a message that lacks the range.
    // Comparing in 64 bits refuses 4294967297 instead of wrapping it to 1.
    if (!*this || !FitsInt64(*_place->value) || AsInt64() < min || AsInt64() > max)
        Fail(DescribeRange("a whole number", min, max));
    return _place->value->get<int>();
}

std::int64_t Json::AsInt64() const
{
    if (!*this || !FitsInt64(*_place->value))
        Fail("a whole number");
    return _place->value->get<std::int64_t>();
}

float Json::AsFloat(float min, float max) const
{
    // A double beyond float's range must not reach the cast, whose result would be undefined: 1e39
    // fails here.
    if (isNumber() && std::abs(AsDouble()) <= std::numeric_limits<float>::max())
    {
        // The bounds are compared after rounding to float. As a double, 0.1 lies just below 0.1f
        // and would miss a minimum of 0.1f.
        if (const auto number = static_cast<float>(AsDouble()); number >= min && number <= max)
            return number;
    }
    Fail(DescribeRange("a number", min, max));
}

double Json::AsDouble(double min, double max) const
{
    if (isNumber())
    {
        if (const auto number = _place->value->get<double>(); number >= min && number <= max)
            return number;
    }
    Fail(DescribeRange("a number", min, max));
}

std::string Json::AsString() const
{
    if (!isString())
        Fail("a text");
    return _place->value->get<std::string>();
}

Vec2 Json::AsVec2() const
{
    if (!isArray() || _place->value->size() != 2)
        Fail("[x, y]");
    const std::vector<Json> items = Items();
    return {items[0].AsFloat(), items[1].AsFloat()};
}

Vec3 Json::AsVec3() const
{
    if (!isArray() || _place->value->size() != 3)
        Fail("[x, y, z]");
    const std::vector<Json> items = Items();
    return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat()};
}

Color Json::AsColor() const
{
    const std::string text = isString() ? AsString() : "";
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // The length test guards the indexing. Parsing must stop exactly at the end, so "#12345g"
    // fails.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' || std::from_chars(&text[1], end, bits, 16).ptr != end)
        Fail("a colour such as \"#3fa7d6\"");
    // With eight digits the lowest byte is alpha: "#3fa7d680" gives the colour 3fa7d6 and alpha
    // 128/255, about 0.5.
    return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255.0f);
}

std::size_t Json::IndexIn(std::initializer_list<std::string_view> names) const
{
    const auto* found = isString() ? std::ranges::find(names, AsString()) : names.end();
    if (found == names.end())
        Fail(fmt::format("one of {}", fmt::join(names, ", ")));
    return found - names.begin();
}

// A full message reads: assets/config/tower.json: expected a number from 0 to 60 at "radar.delay",
// but found "fast".
void Json::Fail(std::string_view expected) const
{
    if (!_place)
        throw JsonError(fmt::format("Expected {}, but found nothing.", expected));
    const std::string where = _place->key.empty() ? "at the top" : fmt::format("at \"{}\"", _place->key);
    throw JsonError(fmt::format("{}: expected {} {}, but found {}.", _place->document->source, expected, where,
                                Describe(_place->value)));
}

} // namespace Nimbo
