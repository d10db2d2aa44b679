// A new player who knows nothing of the game and taps wherever the tutorial's hand is, twice a second at most.
#pragma once

#include "content/tutorial/Tutorial.h"
#include "tools/player/GameSession.h"

#include <set>

namespace Nimbo::Content {

class Pupil
{
public:
    explicit Pupil(GameSession& game) : _game(game) {}

    // Called with the guide's term just before each tap.
    std::function<void(const std::string&)> beforeTap;
    // How long a sentence that the player has not read before keeps them from tapping. Zero for one who taps at once.
    TimeSpan readingTime;

    static std::string lesson() { return GetParts<TutorialParts>().lesson(); }
    int taps() const { return _taps; }

    // Half a second of play. Throws if the card hides what the hand points at.
    void Follow();
    // Until the lesson under way is over, which has to be within the time.
    void FinishLesson(TimeSpan limit);

private:
    // Whether the player is still reading the card, which has to be seen to be read.
    bool IsReading(const Guide& guide);

    GameSession& _game;
    int _taps = 0;
    std::set<std::string> _read;
    DateTime _readUntil;
};

} // namespace Nimbo::Content
