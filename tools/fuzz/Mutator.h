// Makes a new input from one that the fuzzer already has: edits of the JSON tree (other types, nulls, huge, negative
// and non-finite numbers, long lists, deep nesting, other keys), then edits of the bytes (truncation, flips, splices).
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace Nimbo::Fuzz {

class Mutator
{
public:
    // The keys that tree edits may use are gathered from `seeds`.
    Mutator(std::uint64_t seed, const std::vector<std::string>& seeds);

    // `other` lends subtrees and bytes.
    std::string Mutate(const std::string& input, const std::string& other);

private:
    // Numbers become other numbers, and lists grow long.
    std::string MutateValues(const std::string& input);
    std::string MutateTree(const std::string& input, const std::string& other);
    void MutateBytes(std::string& bytes, const std::string& other);

    std::size_t Below(std::size_t bound)
    {
        return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(_random);
    }
    bool Chance(double probability) { return std::bernoulli_distribution(probability)(_random); }

    std::mt19937_64 _random;
    std::vector<std::string> _keys;
};

} // namespace Nimbo::Fuzz
