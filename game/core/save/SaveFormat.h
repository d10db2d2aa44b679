// The JSON form of the saved game.
#pragma once

#include "platform/base/DateTime.h"

#include <stdexcept>
#include <string>

namespace Nimbo {

class GameData;
class Json;

namespace SaveFormat {

enum class Layout
{
    Indented,
    Compact
};

// Refuses a number that is not finite, which JSON cannot hold.
class UnsavableNumber : public std::domain_error
{
public:
    using domain_error::domain_error;
};

// Throws UnsavableNumber, naming the key of the first number that cannot be written.
std::string Write(const GameData& data, Layout layout);

// Fills `data` in place: what the document leaves out keeps its value, and unknown keys are ignored. A JsonError may
// leave `data` half filled, so Check the document first.
void Read(const Json& document, GameData& data);
// Throws the JsonError that Read would.
void Check(const Json& document);

// A moment is stored as 62 bits of UTC ticks below two bits that mark it as a local reading; "never" is 0.
std::int64_t ToBinary(DateTime local);
DateTime FromBinary(std::int64_t binary);

} // namespace SaveFormat
} // namespace Nimbo
