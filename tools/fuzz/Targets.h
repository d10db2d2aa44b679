// What the fuzzer feeds: the game's readers of the player's files, each handed one input as the file on disk, and the
// rules that must hold for whatever the file holds.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbo::Fuzz {

// A rule was broken; the message says which.
class TargetFailure : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class Target
{
public:
    virtual ~Target() = default;

    // Whether the game took the file as it stands, rather than putting it aside. Throws TargetFailure.
    virtual bool Run(std::string_view input) = 0;
};

// "save" and "scrambled-save" read a save, "settings" the settings. Each works in `folder`, which it empties first.
std::unique_ptr<Target> MakeTarget(std::string_view name, const std::filesystem::path& folder);
std::vector<std::string> TargetNames();

} // namespace Nimbo::Fuzz
