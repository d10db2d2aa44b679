/*
 * Scrambles bytes by XOR with a repeating key and puts a marker in front, by which scrambled bytes
 * are told from plain ones. XOR undoes itself, so one routine serves both directions.
 */
#include "game/core/save/Obfuscator.h"

#include <stdexcept>

#include <fmt/core.h>

namespace Nimbo {
namespace {

// Lowest byte first whatever the machine: 0xFD000000 becomes 00 00 00 FD.
std::string LittleEndian(std::uint32_t word)
{
    return {static_cast<char>(word), static_cast<char>(word >> 8), static_cast<char>(word >> 16),
            static_cast<char>(word >> 24)};
}

} // namespace

Obfuscator::Obfuscator(std::string key) : _key(std::move(key))
{
    // Lengths 12 and 16 pass; 8 and 14 throw.
    if (_key.size() < MIN_XOR_KEY_LENGTH || _key.size() % 4 != 0)
    {
        throw std::invalid_argument(
            fmt::format("Key length must be minimum {0} bytes and be a multiply of 4", MIN_XOR_KEY_LENGTH));
    }
}

std::string Obfuscator::Obfuscate(std::string_view bytes, ObfuscatorType type) const
{
    return type == ObfuscatorType::XOR ? LittleEndian(MARK_XOR) + Xor(bytes) : std::string(bytes);
}

std::string Obfuscator::Deobfuscate(std::string_view bytes) const
{
    // The marker is cut off first, so that the key starts at the same byte as when scrambling.
    return bytes.starts_with(LittleEndian(MARK_XOR)) ? Xor(bytes.substr(sizeof(MARK_XOR))) : std::string(bytes);
}

std::string Obfuscator::Xor(std::string_view bytes) const
{
    std::string result(bytes);
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = static_cast<char>(result[i] ^ _key[i % _key.size()]);
    return result;
}

} // namespace Nimbo
