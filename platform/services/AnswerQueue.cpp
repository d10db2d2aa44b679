/*
 * Answers posted from any thread gather under a mutex, and the runtime's input event moves the due
 * ones out and runs them.
 */
#include "platform/services/AnswerQueue.h"

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/scene/Runtime.h"

namespace Nimbo {

AnswerQueue::AnswerQueue()
{
    Runtime::current().onInput.Add(*this, &AnswerQueue::GiveDueAnswers);
}

void AnswerQueue::Post(Answer answer)
{
    const std::lock_guard lock(_mutex);
    _waiting.push_back({std::move(answer)});
}

void AnswerQueue::Give(const Answer& answer) const
{
    answer();
    if (answersTwice)
        answer();
}

void AnswerQueue::GiveDueAnswers()
{
    std::vector<Answer> due;
    {
        const std::lock_guard lock(_mutex);
        for (Waiting& entry : _waiting)
            entry.waited += Time::deltaTime();
        for (; !_waiting.empty() && _waiting.front().waited >= delay; _waiting.pop_front())
            due.push_back(std::move(_waiting.front().answer));
    }
    // Run with the lock released, because an answer may itself call Post, which takes the same
    // non-recursive mutex.
    for (const Answer& answer : due)
        RunGuarded(answer);
}

} // namespace Nimbo
