// The kill test. It starts a game that saves all the time, kills it at a random moment, and starts it again in the same
// folder, over and over. Each start has to load the last save that the killed game had begun, or the one before it:
// never a damaged file, and never a new game. Prints one line of JSON last.

#include "tests/support/TemporaryFolder.h"
#include "tools/killsave/SavingPlayer.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <optional>
#include <random>
#include <sstream>
#include <vector>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Nimbo::Content {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// What one game said before it died.
struct Account
{
    std::optional<double> loaded;
    std::optional<double> begun;
    std::vector<double> written;
    std::vector<std::string> errors;
    std::string rest;

    void Hear(std::string_view text)
    {
        rest += text;
        for (std::size_t end = rest.find('\n'); end != std::string::npos; end = rest.find('\n'))
        {
            const std::string line = rest.substr(0, end);
            rest.erase(0, end + 1);
            const std::size_t space = line.find(' ');
            const std::string word = line.substr(0, space);
            const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
            if (word == "loaded")
                loaded = std::stod(value);
            else if (word == "writing")
                begun = std::stod(value);
            else if (word == "written")
                written.push_back(std::stod(value));
            else
                errors.push_back(line);
        }
    }
};

// The balances that a start may find: the last save, the one under way when the game died, and the one before the last.
struct Expectation
{
    double last = 0;
    std::optional<double> underWay;
    std::optional<double> beforeLast;
};

class Game
{
public:
    Game(const fs::path& folder, std::uint64_t seed)
    {
        int pipeEnds[2];
        if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
            throw std::system_error(errno, std::generic_category(), "Unable to make a pipe");
        _pid = ::fork();
        if (_pid < 0)
            throw std::system_error(errno, std::generic_category(), "Unable to start a game");
        if (_pid == 0)
        {
            ::dup2(pipeEnds[1], STDOUT_FILENO);
            // Its own temporary folders die with it, in the test's folder, so a killed game leaves none elsewhere.
            ::setenv("TMPDIR", (folder / "tmp").c_str(), 1);
            const std::string seedText = std::to_string(seed);
            ::execl("/proc/self/exe", "nimbo_killsave", "--play", folder.c_str(), "--seed", seedText.c_str(), nullptr);
            std::_Exit(127);
        }
        ::close(pipeEnds[1]);
        _output = pipeEnds[0];
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game()
    {
        if (_pid > 0)
        {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
        ::close(_output);
    }

    // Listens until the moment, or until the game has loaded its save.
    void ListenUntil(Clock::time_point moment, bool untilLoaded = false)
    {
        while (Clock::now() < moment && !(untilLoaded && account.loaded))
        {
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(moment - Clock::now());
            if (!Read(static_cast<int>(wait.count())))
                throw std::runtime_error(fmt::format("A game ended by itself: {}", fmt::join(account.errors, "; ")));
        }
    }

    // Reads all that the game managed to say before it died.
    void Kill()
    {
        ::kill(_pid, SIGKILL);
        while (Read(-1))
        {}
        int status = 0;
        ::waitpid(std::exchange(_pid, -1), &status, 0);
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
            throw std::runtime_error(fmt::format("A game ended by itself: {}", fmt::join(account.errors, "; ")));
    }

    Account account;

private:
    // False at the end of the output.
    bool Read(int timeoutMs)
    {
        pollfd ready{.fd = _output, .events = POLLIN, .revents = 0};
        if (::poll(&ready, 1, timeoutMs) <= 0)
            return true;
        std::array<char, 4096> block{};
        const ssize_t count = ::read(_output, block.data(), block.size());
        if (count > 0)
            account.Hear({block.data(), static_cast<std::size_t>(count)});
        return count > 0 || (count < 0 && errno == EINTR);
    }

    pid_t _pid = -1;
    int _output = -1;
};

struct Tally
{
    int kills = 0;
    int whileStarting = 0;
    int duringAWrite = 0;
    int foundLast = 0;
    int foundUnderWay = 0;
    int foundBeforeLast = 0;
    int saves = 0;
};

// Throws unless the balance that a start found is one that the last game could have left.
void Judge(const Account& account, const Expectation& expected, Tally& tally)
{
    if (!account.errors.empty())
        throw std::runtime_error(
            fmt::format("After kill {} the start logged: {}", tally.kills, fmt::join(account.errors, "; ")));
    const double found = account.loaded.value();
    if (found == expected.last)
        ++tally.foundLast;
    else if (found == expected.underWay)
        ++tally.foundUnderWay;
    else if (found == expected.beforeLast)
        ++tally.foundBeforeLast;
    else
        throw std::runtime_error(fmt::format("After kill {} the game loaded {}, where the last save was {}",
                                             tally.kills, found, expected.last));
}

// What the next start may find, after this game has been killed.
Expectation Next(const Account& account, const Expectation& before)
{
    if (!account.loaded)
        return before;
    Expectation next{.last = *account.loaded, .beforeLast = before.beforeLast};
    for (const double balance : account.written)
    {
        next.beforeLast = next.last;
        next.last = balance;
    }
    if (account.begun && *account.begun != next.last)
        next.underWay = account.begun;
    return next;
}

struct Options
{
    int kills = 1000;
    std::uint64_t seed = 1;
    // The longest a game lives, counted from its start.
    int longestMs = 1500;
    fs::path folder;
};

nlohmann::ordered_json Run(const Options& options)
{
    const auto start = Clock::now();
    fs::create_directories(options.folder / "tmp");
    std::mt19937_64 random(options.seed);
    std::uniform_int_distribution<int> lifetime(0, options.longestMs);

    Tally tally;
    Expectation expected;
    bool first = true;
    for (; tally.kills <= options.kills; ++tally.kills)
    {
        Game game(options.folder, options.seed + static_cast<std::uint64_t>(tally.kills));
        // The last start only checks what the one before it left.
        const bool checkOnly = tally.kills == options.kills;
        const auto end = Clock::now() + std::chrono::milliseconds(checkOnly ? 60'000 : lifetime(random));
        game.ListenUntil(end, checkOnly);
        game.Kill();

        const Account& account = game.account;
        if (account.loaded && !first)
            Judge(account, expected, tally);
        else if (account.loaded)
            expected.last = *account.loaded;
        else if (checkOnly)
            throw std::runtime_error("The last start never loaded the save");
        first = first && !account.loaded;

        tally.whileStarting += account.loaded ? 0 : 1;
        tally.duringAWrite += account.begun && (account.written.empty() || account.written.back() != *account.begun);
        tally.saves += static_cast<int>(account.written.size());
        expected = Next(account, expected);
        fs::remove_all(options.folder / "tmp");
        fs::create_directories(options.folder / "tmp");
    }

    int files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(options.folder))
        files += entry.path().filename() != "tmp" ? 1 : 0;
    return {
        {"kills", options.kills},
        {"seed", options.seed},
        {"ok", true},
        {"saves", tally.saves},
        {"killed_while_starting", tally.whileStarting},
        {"killed_during_a_write", tally.duringAWrite},
        {"found_last", tally.foundLast},
        {"found_under_way", tally.foundUnderWay},
        {"found_before_last", tally.foundBeforeLast},
        {"files_left", files},
        {"wall_seconds", std::lround(std::chrono::duration<double>(Clock::now() - start).count())},
    };
}

} // namespace
} // namespace Nimbo::Content

int main(int argc, char** argv) // NOLINT(bugprone-exception-escape)
{
    using namespace Nimbo::Content;
    Options options;
    std::filesystem::path play;

    CLI::App app("Kills a saving game at random moments, and checks what the next start loads.", "nimbo_killsave");
    app.add_option("--kills", options.kills, "How many times")->check(CLI::PositiveNumber);
    app.add_option("--seed", options.seed, "The same seed gives the same moments");
    app.add_option("--longest", options.longestMs, "The most milliseconds that a game lives")
        ->check(CLI::PositiveNumber);
    app.add_option("--folder", options.folder, "Play in this folder, which is kept (a new temporary one unless given)")
        ->option_text("DIR");
    app.add_option("--play", play, "Be the game that is killed, in this folder")->group("");
    CLI11_PARSE(app, argc, argv);

    if (!play.empty())
    {
        try
        {
            PlayAndSave(play, options.seed);
        }
        catch (const std::exception& failure)
        {
            std::printf("error %s\n", failure.what());
            return EXIT_FAILURE;
        }
    }
    try
    {
        std::optional<Nimbo::TemporaryFolder> temporary;
        if (options.folder.empty())
            options.folder = temporary.emplace().path();
        std::puts(Run(options).dump().c_str());
        return EXIT_SUCCESS;
    }
    catch (const std::exception& failure)
    {
        std::fprintf(stderr, "nimbo_killsave: %s\n", failure.what());
        std::puts(
            nlohmann::ordered_json{{"kills", options.kills}, {"seed", options.seed}, {"ok", false}}.dump().c_str());
        return EXIT_FAILURE;
    }
}
