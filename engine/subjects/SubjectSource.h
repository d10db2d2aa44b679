// Lets subjects arrive at a rate, and keeps at most one of them waiting.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/EngineObject.h"
#include "engine/unitflow/Quantization.h"
#include "platform/base/Event.h"

#include <functional>
#include <memory>

namespace NimboEngine {

// A subclass supplies power(), in subjects per second. The clock stands still while a subject waits.
template <class T>
class SubjectSource : public EngineObject, public IPowerAttribute
{
public:
    using SubjectCreator = std::function<std::shared_ptr<T>()>;

    // An arrival is only a promise. The subject is made when someone with a place for it calls the creator.
    Event<const SubjectCreator&> onNewSubjectWaiting;
    Event<const std::shared_ptr<T>&> onSubjectCreated;

    explicit SubjectSource(IPlainFactory<T>& factory) : _subjectFactory(factory) {}

    bool isSubjectAvailable() const { return _subjectsAvailable > 0; }

    // Makes the pending subject. Null when the factory refuses.
    std::shared_ptr<T> CreateSubject()
    {
        std::shared_ptr<T> subject = _subjectFactory.Create();
        _pendingSubject = subject;
        if (subject)
            onSubjectCreated.Raise(subject);
        return subject;
    }

    // Ends the wait, unless this is not the pending subject.
    bool TakeSubject(const std::shared_ptr<T>& subject)
    {
        if (subject != _pendingSubject)
            return false;
        _subjectsAvailable = 0;
        _pendingSubject = nullptr;
        Wake();
        return true;
    }

    // The next tick on which nothing waits delivers an arrival.
    void SkipToNext() { _quantizer.Preload(1, DataDirection::Pull); }

protected:
    // Sleeps while a subject waits, since only TakeSubject() can end the wait. It falls asleep before it announces an
    // arrival: a listener that takes the subject wakes it again, and one may delete the source, which is then not
    // touched any more.
    void OnEngineUpdate() final
    {
        if (_subjectsAvailable != 0)
        {
            Sleep();
            return;
        }
        _subjectsAvailable = _incomingSubjects.GetInput(Engine::deltaTime());
        if (_subjectsAvailable == 0)
            return;
        Sleep();
        if (isSubjectAvailable())
            onNewSubjectWaiting.Raise(SubjectCreator([this] { return CreateSubject(); }));
    }

private:
    IPlainFactory<T>& _subjectFactory;
    InfiniteResource _supply{ResourceType{"Subject"}, *this};
    QuantizationProcessor _quantizer{_supply};
    QuantizedInput _incomingSubjects{_quantizer};
    int _subjectsAvailable = 0;
    std::shared_ptr<T> _pendingSubject;
};

} // namespace NimboEngine
