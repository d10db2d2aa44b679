/*
 * Plays the tutorial by tapping where the guide's fingertip is, in rounds of half a second. A card
 * that is new to the player holds the taps back for the reading time, and FinishLesson repeats the
 * rounds until the lesson changes or its time is up.
 */
#include "tools/player/Pupil.h"

#include "content/tutorial/Guide.h"

namespace Nimbo::Content {

void Pupil::Follow()
{
    const Guide& guide = GetParts<TutorialParts>().guide;
    const std::optional<Vec2> point = guide.fingertip();
    if (!IsReading(guide) && point)
    {
        const std::optional<Rect> card = guide.cardRect();
        if (card && card->Contains(*point) && !guide.confirmButton().object().activeInHierarchy())
            throw std::runtime_error("The card covers the target of " + guide.term());
        if (beforeTap)
            beforeTap(guide.term());
        _game.host().Tap(*point);
        ++_taps;
    }
    _game.RunFor(0.5s);
}

bool Pupil::IsReading(const Guide& guide)
{
    // The insertion succeeds only the first time, so a card seen again does not restart the wait.
    // The same term with another figure counts as new.
    if (guide.cardRect() && _read.insert(guide.term() + '|' + guide.figure()).second)
        _readUntil = DateTime::Now() + readingTime;
    return DateTime::Now() < _readUntil;
}

void Pupil::FinishLesson(TimeSpan limit)
{
    const std::string current = lesson();
    const DateTime deadline = DateTime::Now() + limit;
    while (lesson() == current)
    {
        if (DateTime::Now() > deadline)
        {
            throw std::runtime_error(
                fmt::format("The lesson '{}' is stuck at '{}'", current, GetParts<TutorialParts>().guide.term()));
        }
        Follow();
    }
}

} // namespace Nimbo::Content
