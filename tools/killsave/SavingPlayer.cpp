/*
 * Plays one session that loads the save, fills the airport, and then steps, adds a point and saves
 * without end. The loop and the log sink both report through Tell, whose lines the killing process
 * reads from a pipe.
 */
#include "tools/killsave/SavingPlayer.h"

#include "game/core/GameSettings.h"
#include "game/core/save/GameStatePersister.h"
#include "game/economy/Bank.h"
#include "game/model/GameData.h"
#include "platform/base/Log.h"
#include "tools/player/AirportSession.h"

#include <unistd.h>

namespace Nimbo::Content {
namespace {

// How long the save may take to be read, in frames.
constexpr int kFramesToLoad = 600;

// Straight to the pipe, so that nothing told is still in a buffer when the process dies.
void Tell(std::string line)
{
    // The listener splits at line breaks, so a message of two lines would otherwise arrive as two
    // reports.
    std::ranges::replace(line, '\n', ' ');
    line += '\n';
    std::string_view rest = line;
    while (!rest.empty())
    {
        const ssize_t written = ::write(STDOUT_FILENO, rest.data(), rest.size());
        // A write may take only part: if 5 of 12 bytes go, the next round sends the other 7. An
        // interrupted call is tried again.
        if (written > 0)
            rest.remove_prefix(static_cast<std::size_t>(written));
        else if (written < 0 && errno != EINTR)
            std::_Exit(EXIT_FAILURE);
    }
}

} // namespace

void PlayAndSave(const std::filesystem::path& folder, std::uint64_t seed)
{
    // In place before Launch, so that errors logged while the save loads are told too.
    const LogSink errors([](LogLevel level, std::string_view message) {
        if (level >= LogLevel::Error)
            Tell(fmt::format("error {}", message));
    });
    AirportSession game;
    game.seed = seed;
    game.installation.dataFolder = folder;
    game.Launch();
    AirportSession::assets().settings.SetLegalAgreement(true);

    const GameData& data = AirportSession::assets().data;
    for (int frame = 0; !data.loadedFromFile(); ++frame)
    {
        if (frame == kFramesToLoad)
            throw std::runtime_error("The save was never read");
        game.Step();
    }
    double balance = data.bankState.researchPoints().value();
    Tell(fmt::format("loaded {}", balance));

    game.FinishLoading();
    game.BuyEveryPlace();
    game.HireEveryone();
    Bank& bank = AirportSession::assets().bank;
    for (;;)
    {
        game.Step();
        // The balance counts saves only if nothing else changes it, so a change during the step
        // ends the run.
        if (bank.researchPoints().value() != balance)
            throw std::runtime_error(
                fmt::format("The game changed the research points to {} by itself", bank.researchPoints().value()));
        bank.AddResearchPoints(1);
        balance = bank.researchPoints().value();
        // Told before the save starts: if 7 was written and the game dies in the save of 8, the
        // next start may find either.
        Tell(fmt::format("writing {}", balance));
        if (AirportSession::core().persister.SaveState())
            Tell(fmt::format("written {}", balance));
    }
}

} // namespace Nimbo::Content
