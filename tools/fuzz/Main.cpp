// Fuzzes what the game reads from the player's disk. From the real files of a corpus it makes new inputs, hands each
// to a target and keeps those that take the instrumented readers along new edges. A broken rule, a crash or a
// sanitizer's report leaves the input in the folder of crashes. With --replay, it runs each file of the corpus once.

#include "tools/fuzz/Coverage.h"
#include "tools/fuzz/Mutator.h"
#include "tools/fuzz/Targets.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace Nimbo::Fuzz {
namespace {

namespace fs = std::filesystem;

// Larger inputs still run, but breeding from them would slow every later run.
constexpr std::size_t kLeastPooledBytes = 4 << 10;

// What a crash leaves behind. Written from a signal handler, so it holds plain characters.
const std::string* currentInput = nullptr;
// An empty path tells LeaveCurrentInput that there is nothing to write yet.
std::array<char, 4096> crashPath{};

// FNV-1a over the bytes, which names the file of a crash: the same input found twice lands in the
// same file. The cast matters where char is signed, since a negative one would be widened and flip
// the upper bits of the hash as well.
std::uint64_t Hash(std::string_view bytes)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : bytes)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return hash;
}

// Runs inside signal handlers and the sanitizer's death callback as well as from RunOne, so it
// makes do with plain system calls and allocates nothing. The path must have been prepared by
// SetCurrentInput beforehand.
void LeaveCurrentInput()
{
    if (currentInput == nullptr || crashPath[0] == 0)
        return;
    const int file = ::open(crashPath.data(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0)
        return;
    // A single write may take fewer bytes than it was offered, so this goes on from where the last
    // one ended, and gives up on an error.
    for (std::size_t written = 0; written < currentInput->size();)
    {
        const ssize_t count = ::write(file, currentInput->data() + written, currentInput->size() - written);
        if (count <= 0)
            break;
        written += static_cast<std::size_t>(count);
    }
    ::close(file);
    const char note[] = "nimbo_fuzz: the input is kept as ";
    [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, note, sizeof(note) - 1) +
                                             ::write(STDERR_FILENO, crashPath.data(), std::strlen(crashPath.data())) +
                                             ::write(STDERR_FILENO, "\n", 1);
}

// Saves the input first, then lets the process die of the same signal, so that whoever started it
// still sees the real cause.
void OnFatalSignal(int signal)
{
    LeaveCurrentInput();
    // Has to come before the raise, or the signal would lead back to this handler instead of
    // ending the process.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Called before the target runs, because after a crash it is too late to build a path. It keeps
// the address of the input and not a copy, so the string has to outlive its run.
void SetCurrentInput(const std::string& input, const fs::path& crashes)
{
    currentInput = &input;
    const std::string path = (crashes / fmt::format("crash-{:016x}", Hash(input))).string();
    // Leaves room for the closing zero. A path of 5000 characters would be cut to 4095.
    const std::size_t length = std::min(path.size(), crashPath.size() - 1);
    std::copy_n(path.data(), length, crashPath.data());
    crashPath[length] = 0;
}

void CatchCrashes()
{
    for (const int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        std::signal(signal, OnFatalSignal);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer ends the process itself after a report, and calls this just before it does.
    __sanitizer_set_death_callback(LeaveCurrentInput);
#endif
}

// Binary, so that no byte is translated on the way in. A file that cannot be opened gives an empty
// text, not an error.
std::string ReadWhole(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> ReadCorpus(const std::vector<fs::path>& paths)
{
    std::vector<fs::path> files;
    for (const fs::path& path : paths)
    {
        if (!fs::is_directory(path))
        {
            files.push_back(path);
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(path))
        {
            if (entry.is_regular_file())
                files.push_back(entry.path());
        }
    }
    // Folders are listed in no particular order. The fuzzer picks parents by their index in the
    // pool, so without sorting the same seed could breed other inputs.
    std::ranges::sort(files);
    std::vector<std::string> corpus;
    for (const fs::path& file : files)
        corpus.push_back(ReadWhole(file));
    return corpus;
}

struct Options
{
    std::string target;
    std::vector<fs::path> corpus;
    std::uint64_t seed = 1;
    // For runs and for seconds, 0 means no limit. With both at 0, the fuzzer goes on until it
    // finds a fault or is stopped from outside.
    std::uint64_t runs = 0;
    double seconds = 0;
    fs::path crashes = "fuzz-crashes";
    bool replay = false;
};

// Gives false, and keeps the input, when the target broke a rule.
bool RunOne(Target& target, const std::string& input, const Options& options, bool& accepted)
{
    // First of all, since a crash within Run never comes back here.
    SetCurrentInput(input, options.crashes);
    try
    {
        accepted = target.Run(input);
        return true;
    }
    catch (const TargetFailure& failure)
    {
        std::fprintf(stderr, "nimbo_fuzz: %s: broken rule: %s\n", options.target.c_str(), failure.what());
    }
    catch (const std::exception& failure)
    {
        std::fprintf(stderr, "nimbo_fuzz: %s: escaped exception: %s\n", options.target.c_str(), failure.what());
    }
    // An exception raises no signal, so the input has to be written here. The caller then ends in
    // the normal way and still prints its report.
    LeaveCurrentInput();
    return false;
}

int Fuzz(const Options& options)
{
    // The process id keeps fuzzers that run side by side out of each other's folders.
    const fs::path folder = fs::temp_directory_path() / fmt::format("nimbo-fuzz-{}", ::getpid());
    const std::unique_ptr<Target> target = MakeTarget(options.target, folder);
    // Made before any input runs, because LeaveCurrentInput opens a file but creates no folder.
    fs::create_directories(options.crashes);
    CatchCrashes();

    std::vector<std::string> pool = ReadCorpus(options.corpus);
    if (pool.empty())
        throw std::runtime_error("The corpus is empty.");
    std::uint64_t runs = 0;
    std::uint64_t accepted = 0;
    bool sound = true;
    for (const std::string& input : pool)
    {
        bool took = false;
        // After the first fault the short circuit keeps the remaining files from being run.
        sound = sound && RunOne(*target, input, options, took);
        accepted += took ? 1 : 0;
        ++runs;
    }

    using Clock = std::chrono::steady_clock;
    // The time limit counts from here, after the corpus has been run. The limit on runs includes
    // the corpus: with 40 files and --runs 100, at most 60 new inputs are made.
    const Clock::time_point start = Clock::now();
    Clock::time_point nextReport = start;
    const auto elapsed = [&start] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    const auto report = [&](const char* stage) {
        std::printf("nimbo_fuzz: %s %s: %llu runs in %.0f s (%.0f a second), %zu edges, %zu in the pool, %.1f%% read\n",
                    options.target.c_str(), stage, static_cast<unsigned long long>(runs), elapsed(),
                    static_cast<double>(runs) / std::max(elapsed(), 1e-3), Coverage::edgesSeen(), pool.size(),
                    100.0 * static_cast<double>(accepted) / static_cast<double>(std::max<std::uint64_t>(runs, 1)));
        std::fflush(stdout);
    };

    if (!options.replay)
    {
        std::mt19937_64 choose(options.seed);
        Mutator mutator(options.seed, pool);
        const std::size_t seeds = pool.size();
        // Twice the largest file of the corpus, but at least 4 KiB: a largest file of 10,000 bytes
        // allows 20,000, one of 1,000 bytes allows 4,096.
        const std::size_t mostPooledBytes =
            std::max(kLeastPooledBytes, 2 * std::ranges::max(pool, {}, &std::string::size).size());
        Coverage::Reset();
        Coverage::Merge();
        while (sound && (options.runs == 0 || runs < options.runs) &&
               (options.seconds <= 0 || elapsed() < options.seconds))
        {
            // This refers into the pool, so it must not be used after the pool has grown below.
            // The mutated input is a string of its own.
            const std::string& parent = pool[choose() % pool.size()];
            const std::string input = mutator.Mutate(parent, pool[choose() % pool.size()]);
            // Clears the counts just before the run, so that Merge sees what this input did and
            // not what breeding it did.
            Coverage::Reset();
            bool took = false;
            sound = RunOne(*target, input, options, took);
            accepted += took ? 1 : 0;
            ++runs;
            // Inputs that reached new edges stay; without instrumentation, a few of the sound ones do.
            if ((Coverage::Merge() > 0 || (took && choose() % 64 == 0)) && input.size() <= mostPooledBytes)
            {
                // The pool grows to 20,000 inputs. From then on a newcomer replaces one at an
                // index from seeds upwards, so the files of the corpus, which come first, stay
                // available as parents.
                if (pool.size() < 20'000)
                    pool.push_back(input);
                else
                    pool[seeds + choose() % (pool.size() - seeds)] = input;
            }
            if (Clock::now() >= nextReport)
            {
                report("so far");
                nextReport += std::chrono::seconds(30);
            }
        }
    }
    // The last mutated input went out of scope with the loop, so a crash from here on must not
    // follow the pointer.
    currentInput = nullptr;
    report(sound ? "done" : "stopped at a fault");
    std::error_code ignored;
    // Takes an error code so that a folder that cannot be removed neither throws nor changes the
    // result.
    fs::remove_all(folder, ignored);
    return sound ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace Nimbo::Fuzz

// UBSan's runtime would otherwise end the process without a signal, and without leaving the input.
extern "C" const char* __ubsan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    // An abort raises SIGABRT, which is among the signals of CatchCrashes, and so the input gets
    // written.
    return "abort_on_error=1:print_stacktrace=1";
}

int main(int argc, char** argv) // NOLINT(bugprone-exception-escape)
{
    using namespace Nimbo::Fuzz;
    Options options;
    CLI::App app("Fuzzes the readers of the save and the settings.");
    app.add_option("--target", options.target, "What to feed")->required()->check(CLI::IsMember(TargetNames()));
    app.add_option("corpus", options.corpus, "Files, or folders of them, to start from")->required();
    app.add_option("--seed", options.seed, "The same seed gives the same inputs");
    app.add_option("--runs", options.runs, "Stop after this many inputs");
    app.add_option("--seconds", options.seconds, "Stop after this long");
    app.add_option("--crashes", options.crashes, "Where inputs that found a fault are kept");
    app.add_flag("--replay", options.replay, "Run each file of the corpus once, and nothing else");
    // Returns from main by itself on a wrong argument or a request for help.
    CLI11_PARSE(app, argc, argv);
    try
    {
        return Fuzz(options);
    }
    catch (const std::exception& failure)
    {
        std::fprintf(stderr, "nimbo_fuzz: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
