/*
 * Breeds a new input from a text and a second one that lends parts, by editing numbers and lists,
 * the whole JSON tree, or the raw bytes. Mutate tries the first way and otherwise goes on to the
 * other two. Both JSON passes parse the text, list its nodes with their parents, change some in
 * place and write the document out again. Text that does not parse comes back unchanged, which
 * sends it on to the byte edits. Pointers to nodes last only until a container around them
 * changes, and this decides when the nodes are listed anew.
 */
#include "tools/fuzz/Mutator.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <set>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Nimbo::Fuzz {
namespace {

using Node = nlohmann::ordered_json;

constexpr std::size_t kMostBytes = std::size_t{4} << 20;
// A list of copies grows to about this size at most: a thousand desks, not a million.
constexpr std::size_t kMostListBytes = std::size_t{64} << 10;

// A node of the tree and where it hangs, so that it can be replaced, removed or copied beside itself.
struct Place
{
    // Points into the document, and is good only as long as no list or object above the node is
    // resized or replaced.
    Node* node;
    Node* parent;
    // Filled in for a child of an object, as the index is for a child of an array. The root has a
    // null parent, and neither of the two means anything there.
    std::string key;
    std::size_t index;
};

// Lists a node before its children. Even an empty document yields its root, so there is always at
// least one place to pick.
void Collect(Node& node, Node* parent, std::string key, std::size_t index, std::vector<Place>& places)
{
    places.push_back({&node, parent, key, index});
    if (node.is_object())
    {
        for (auto& [name, child] : node.items())
            Collect(child, &node, name, 0, places);
    }
    else if (node.is_array())
    {
        for (std::size_t i = 0; i < node.size(); ++i)
            Collect(node[i], &node, {}, i, places);
    }
}

// The set drops duplicates and sorts the names, so the list of keys does not depend on the order
// of the seeds. A text that failed to parse is neither an object nor an array and adds nothing.
void GatherKeys(const Node& node, std::set<std::string>& keys)
{
    if (node.is_object())
    {
        for (const auto& [name, child] : node.items())
        {
            keys.insert(name);
            GatherKeys(child, keys);
        }
    }
    else if (node.is_array())
    {
        for (const Node& child : node)
            GatherKeys(child, keys);
    }
}

// A failure gives a discarded value and no exception, so callers that go on to edit have to ask
// is_discarded first. Comments in the text are accepted, but they are gone once the document is
// written out again.
Node ParseOrNull(std::string_view text)
{
    return Node::parse(text, nullptr, false, true);
}

// The order counts: kSmallWholeNumbers takes the first eight, which end with the smallest 32-bit
// number. Larger values belong after them, and a small one added in front needs that constant
// raised.
const std::array<std::int64_t, 14> kWholeNumbers = {
    0, 1, -1, 2, 1000, -1000, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min(),
    std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1, std::numeric_limits<std::int64_t>::max(),
    std::numeric_limits<std::int64_t>::min(), std::int64_t{1} << 53,
    // Moments: the last tick of year 9999, and a local mark on it.
    3'155'378'975'999'999'999, -6'067'993'060'854'775'809};

// The first of them fit in 32 bits.
constexpr std::size_t kSmallWholeNumbers = 8;

// Several of these do not fit the integer a reader may convert them to: 1e19 is beyond 64 signed
// bits, and 2147483647.5 lies just above the largest 32-bit value.
const std::array<double, 10> kFractions = {0.5,
                                           -0.0,
                                           1e300,
                                           -1e300,
                                           std::numeric_limits<double>::max(),
                                           -std::numeric_limits<double>::max(),
                                           std::numeric_limits<double>::denorm_min(),
                                           1e19,
                                           -1e19,
                                           2147483647.5};

// Texts that no JSON writer makes, put where a number stands.
const std::array<std::string_view, 12> kNumberTexts = {"1e999",
                                                       "-1e999",
                                                       "NaN",
                                                       "Infinity",
                                                       "-0",
                                                       "1e-400",
                                                       "18446744073709551616",
                                                       "9223372036854775808",
                                                       "-9223372036854775809",
                                                       "0.0",
                                                       "01",
                                                       "1E+2"};

// The escape is the six characters of its JSON spelling, not a zero byte, while \xff is a single
// byte that never occurs in valid UTF-8.
const std::array<std::string_view, 12> kFragments = {"null",    "{",    "}",  "[",      "]", "\"",
                                                     "\\u0000", "\xff", "/*", "// x\n", ",", ":"};

} // namespace

Mutator::Mutator(std::uint64_t seed, const std::vector<std::string>& seeds) : _random(seed)
{
    std::set<std::string> keys;
    for (const std::string& text : seeds)
        GatherKeys(ParseOrNull(text), keys);
    _keys.assign(keys.begin(), keys.end());
    // Added in any case, so that there is a key to draw even if no seed holds one.
    _keys.emplace_back("");
}

std::string Mutator::Mutate(const std::string& input, const std::string& other)
{
    // Edits of values alone mostly leave a file that the game reads, and so carry absurd values through the whole load.
    if (Chance(0.4))
    {
        std::string result = MutateValues(input);
        // Compares the texts, so a new indentation alone also counts as a change.
        if (result != input)
            return result;
    }
    std::string result = Chance(0.75) ? MutateTree(input, other) : input;
    // An input that is not JSON comes through both passes unchanged and always gets here. One that
    // the tree pass did change has its bytes edited as well in a quarter of the cases.
    if (result == input || Chance(0.25))
        MutateBytes(result, other);
    // Cuts at a byte, wherever in the JSON that falls.
    if (result.size() > kMostBytes)
        result.resize(kMostBytes);
    return result;
}

std::string Mutator::MutateValues(const std::string& input)
{
    Node document = ParseOrNull(input);
    if (document.is_discarded())
        return input;
    std::vector<Place> places;
    Collect(document, nullptr, {}, 0, places);
    // Only numbers and lists remain. This shuffles the places and not the nodes, so the pointers
    // still hold.
    std::erase_if(places, [](const Place& place) { return !place.node->is_number() && !place.node->is_array(); });
    if (places.empty())
        return input;

    // One to four edits. Replacing a number moves no other node, so the places listed once serve
    // for all of them.
    for (std::size_t edits = 1 + Below(4); edits > 0; --edits)
    {
        Node& node = *places[Below(places.size())].node;
        if (node.is_array())
        {
            // A thousand desks, or stands, or boosters, all like one of those there.
            if (node.empty() || node.dump().size() > kMostListBytes / 16)
                continue;
            // A copy, because the list it comes from is about to be replaced.
            const Node copy = node[Below(node.size())];
            // The 1 stands for the comma. An element of 99 bytes allows 65,536 / 100 = 655 copies,
            // so a draw of 1000 is cut to 655 and a draw of 10 stays 10.
            const std::size_t most = kMostListBytes / (copy.dump().size() + 1);
            node = Node::array_t(std::min(most, std::array<std::size_t, 3>{10, 1000, 3000}[Below(3)]), copy);
            // The nodes below it are gone.
            break;
        }
        // Mostly within the range of the fields that hold levels and counts, which refuse the rest.
        if (node.is_number_integer() || Chance(0.3))
            node = kWholeNumbers[Below(Chance(0.8) ? kSmallWholeNumbers : kWholeNumbers.size())];
        else
            node = kFractions[Below(kFractions.size())];
    }
    // Indented or on one line, with equal chance. Broken UTF-8 in a text is replaced, where the
    // default would throw.
    return document.dump(Chance(0.5) ? 4 : -1, ' ', false, Node::error_handler_t::replace);
}

std::string Mutator::MutateTree(const std::string& input, const std::string& other)
{
    Node document = ParseOrNull(input);
    if (document.is_discarded())
        return input;
    const Node lender = ParseOrNull(other);

    for (std::size_t edits = 1 + Below(4); edits > 0; --edits)
    {
        // Listed again for every edit, since the one before may have removed, moved or replaced
        // nodes.
        std::vector<Place> places;
        Collect(document, nullptr, {}, 0, places);
        const Place place = places[Below(places.size())];
        Node& node = *place.node;

        // Most edits of a number keep it a number, so that many inputs stay readable and carry absurd values further.
        const std::size_t kind =
            node.is_number() && Chance(0.6) ? std::array<std::size_t, 4>{2, 3, 4, 13}[Below(4)] : Below(14);
        // Below(14) gives 0 to 13, and 13 is the default branch. The table above names 2, 3, 4 and
        // 13 as the kinds that leave a number a number, so it has to follow if cases are
        // renumbered.
        switch (kind)
        {
        case 0:
            node = nullptr;
            break;
        case 1:
            node = Chance(0.5);
            break;
        case 2:
            node = kWholeNumbers[Below(kWholeNumbers.size())];
            break;
        case 3:
            node = kFractions[Below(kFractions.size())];
            break;
        case 4:
            // A whole number turns into a fraction here: 5 with a factor of 2 becomes -10.0.
            // Anything else becomes a text of up to seven characters, or one time in eight of
            // 20,000.
            if (node.is_number())
                node = -node.get<double>() * static_cast<double>(1 + Below(1'000'000));
            else
                node = std::string(Below(8) == 0 ? 20'000 : Below(8), 'x');
            break;
        case 5:
            node = Chance(0.5) ? Node::array() : Node::object();
            break;
        case 6:
        {
            // A thousand desks, or stands, or boosters.
            const Node copy = node;
            // A node that takes 64 KiB or more by itself brings the limit to 0, and the list stays
            // empty.
            const std::size_t most = kMostListBytes / (copy.dump().size() + 1);
            Node list = Node::array();
            for (std::size_t count = std::min(most, std::array<std::size_t, 4>{2, 10, 1000, 3000}[Below(4)]); count > 0;
                 --count)
                list.push_back(copy);
            node = std::move(list);
            break;
        }
        case 7:
        {
            Node nested = node;
            // Wraps the node in 50 to 149 arrays, one inside the other.
            for (std::size_t depth = 50 + Below(100); depth > 0; --depth)
                nested = Node::array({std::move(nested)});
            node = std::move(nested);
            break;
        }
        case 8:
            if (!lender.is_discarded())
            {
                std::vector<Place> lent;
                // The cast is needed because a Place holds writable pointers. Nothing is written
                // through them, and the chosen node is copied.
                Collect(const_cast<Node&>(lender), nullptr, {}, 0, lent);
                node = *lent[Below(lent.size())].node;
            }
            break;
        case 9:
            // The reference to the node dangles after this, so nothing may use it before the next
            // listing. The root has no parent and stays.
            if (place.parent != nullptr && place.parent->is_object())
                place.parent->erase(place.key);
            else if (place.parent != nullptr)
                place.parent->erase(place.index);
            break;
        case 10:
            if (place.parent != nullptr && place.parent->is_object())
            {
                // Moved out first, because erasing the key destroys the node. If the drawn key
                // exists in the object already, its value is overwritten.
                Node moved = std::move(node);
                place.parent->erase(place.key);
                (*place.parent)[_keys[Below(_keys.size())]] = std::move(moved);
            }
            else if (place.parent != nullptr)
            {
                // Inserting shifts the elements of the list, so it gets a copy and not a reference
                // to one of them. The copy lands right before the original.
                const Node copy = node;
                place.parent->insert(place.parent->begin() + static_cast<std::ptrdiff_t>(place.index), copy);
            }
            break;
        case 11:
            // An object gets a number under a drawn key, new or not. A list loses its tail, at
            // least one element: of five, a draw of 2 keeps the first two.
            if (node.is_object())
                node[_keys[Below(_keys.size())]] = kWholeNumbers[Below(kWholeNumbers.size())];
            else if (node.is_array() && !node.empty())
                node.erase(node.begin() + static_cast<std::ptrdiff_t>(Below(node.size())), node.end());
            break;
        case 12:
            // The right type in the wrong form: a number as a text, a text as a number.
            if (node.is_number())
                node = node.dump();
            else if (node.is_string())
                node = node.get<std::string>().size();
            break;
        default:
            // One up or one down, added as unsigned because there the overflow is defined: the
            // largest 64-bit number plus one wraps round to the smallest.
            if (node.is_number_integer())
                node = static_cast<std::int64_t>(static_cast<std::uint64_t>(node.get<std::int64_t>()) +
                                                 (Chance(0.5) ? 1 : ~std::uint64_t{0}));
            else if (node.is_number())
                node = node.get<double>() * 1e6;
            break;
        }
    }
    // A product beyond the range of a double is infinite, and the library writes that as null.
    return document.dump(Chance(0.5) ? 4 : -1, ' ', false, Node::error_handler_t::replace);
}

void Mutator::MutateBytes(std::string& bytes, const std::string& other)
{
    for (std::size_t edits = 1 + Below(3); edits > 0; --edits)
    {
        // May be the very end, so that bytes can be appended too. Drawn anew for each edit, as the
        // length changes.
        const std::size_t at = Below(bytes.size() + 1);
        switch (Below(7))
        {
        case 0:
            bytes.resize(at);
            break;
        case 1:
            if (!bytes.empty())
                bytes[Below(bytes.size())] ^= static_cast<char>(1U << Below(8));
            break;
        case 2:
            if (!bytes.empty())
                bytes[Below(bytes.size())] = static_cast<char>(Below(256));
            break;
        case 3:
            // Removes up to 63 bytes, or fewer where the text ends sooner.
            bytes.erase(at, Below(64));
            break;
        case 4:
            // An empty lender has no position to draw from.
            if (!other.empty())
            {
                const std::size_t from = Below(other.size());
                bytes.insert(at, other, from, Below(other.size() - from + 1));
            }
            break;
        case 5:
            bytes.insert(at, kFragments[Below(kFragments.size())]);
            break;
        default:
        {
            // Overwrites the number that starts here, if there is one.
            const std::size_t start = bytes.find_first_of("-0123456789", at);
            if (start == std::string::npos)
                break;
            // With {"a":12} and a position of 3, the number runs from 5 to 7 and the text becomes,
            // say, {"a":NaN}. A position inside a number replaces just the rest of it.
            const std::size_t end = bytes.find_first_not_of("-+.eE0123456789", start);
            bytes.replace(start, end == std::string::npos ? std::string::npos : end - start,
                          kNumberTexts[Below(kNumberTexts.size())]);
            break;
        }
        }
    }
}

} // namespace Nimbo::Fuzz
