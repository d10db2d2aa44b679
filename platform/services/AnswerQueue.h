// How the local stand-ins for remote services answer: in a later frame, in order, and as late or as often as a test
// likes.
#pragma once

#include "platform/base/Handle.h"

#include <deque>
#include <functional>
#include <mutex>

namespace Nimbo {

class AnswerQueue final : public Trackable
{
public:
    using Answer = std::function<void()>;

    AnswerQueue();

    // From any thread. The answer is given on the main thread, at the start of a frame.
    void Post(Answer answer);
    // Gives an answer now, for use inside a posted one: once, or twice when that is asked for.
    void Give(const Answer& answer) const;

    // Seconds that each posted answer waits.
    double delay = 0;
    bool answersTwice = false;

private:
    struct Waiting
    {
        Answer answer;
        double waited = 0;
    };

    void GiveDueAnswers();

    std::mutex _mutex;
    std::deque<Waiting> _waiting;
};

} // namespace Nimbo
