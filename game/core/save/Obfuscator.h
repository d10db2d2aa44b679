// Scrambles the save, so that it does not invite editing. It is no encryption.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Nimbo {

enum class ObfuscatorType
{
    XOR,
    // Reserved: leaves the bytes as they are.
    AES
};

class Obfuscator
{
public:
    static constexpr std::size_t MIN_XOR_KEY_LENGTH = 12;
    static constexpr std::uint32_t MARK_XOR = 0xFD000000;
    static constexpr std::uint32_t NARK_AES = 0xFE000000;

    // Throws std::invalid_argument for a key that is too short or not made of whole 32-bit words.
    explicit Obfuscator(std::string key);

    std::string Obfuscate(std::string_view bytes, ObfuscatorType type) const;
    // Bytes that do not begin with the marker come back unchanged.
    std::string Deobfuscate(std::string_view bytes) const;

private:
    std::string Xor(std::string_view bytes) const;

    std::string _key;
};

} // namespace Nimbo
