// The victim of the kill test: it plays an airport in a folder and saves it as often as it can, saying what it does.
#pragma once

#include <cstdint>
#include <filesystem>

namespace Nimbo::Content {

// Each save adds one research point first, so that the balance on disk counts the saves that reached it. One line on
// standard output for each step, written before the next begins:
//   loaded N     the balance that the save held when the game had read it
//   writing N    a save of that balance begins
//   written N    the save is on disk
//   error TEXT   what the game logged as an error
// It never returns on its own.
[[noreturn]] void PlayAndSave(const std::filesystem::path& folder, std::uint64_t seed);

} // namespace Nimbo::Content
