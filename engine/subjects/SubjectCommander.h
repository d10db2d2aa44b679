// A commander takes the subject that waits at a source and sends it to the place that a command provider chooses.
#pragma once

#include "engine/subjects/SubjectProcessingHub.h"
#include "engine/subjects/SubjectSource.h"
#include "platform/base/Log.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <ranges>
#include <vector>

namespace NimboEngine {

template <class T>
struct SubjectCommand
{
    std::shared_ptr<T> subject;
    SubjectProcessingHub<T>* subjectProcessor; // null when the provider chose the place without asking a hub
    SubjectHandler<T>& subjectHandler;
};

template <class T>
class ISubjectCommandProvider : public virtual Trackable
{
public:
    // The command's subject must be the one just made by the source's CreateSubject().
    virtual std::optional<SubjectCommand<T>> GetCommand() = 0;
};

template <class T>
class SubjectCommander : public EngineObject
{
public:
    explicit SubjectCommander(SubjectSource<T>& source) : _subjectSource(&source) {}

    ISubjectCommandProvider<T>* subjectCommandProvider() const { return _subjectCommandProvider.get(); }
    void SetSubjectCommandProvider(ISubjectCommandProvider<T>& provider) { _subjectCommandProvider = &provider; }

protected:
    void OnEngineUpdate() override
    {
        if (!_subjectSource || !_subjectSource->isSubjectAvailable())
            return;
        if (!_subjectCommandProvider)
        {
            Log::Error("{} not set!", "ISubjectCommandProvider");
            return;
        }

        const std::optional<SubjectCommand<T>> command = _subjectCommandProvider->GetCommand();
        if (!command)
            return;
        if (_subjectSource->TakeSubject(command->subject))
            command->subjectHandler.StartProcessing(command->subject);
        else
            Log::Error("Unable to take subject from source, object mismatch");
    }

private:
    Handle<SubjectSource<T>> _subjectSource;
    Handle<ISubjectCommandProvider<T>> _subjectCommandProvider;
};

// Chooses the last hub with a free place, and there the first place that has finished a subject.
template <class T>
class ManagedSubjectCommandProvider : public ISubjectCommandProvider<T>
{
public:
    using Hub = SubjectProcessingHub<T>;

    ManagedSubjectCommandProvider(SubjectSource<T>& source, std::vector<Handle<Hub>> hubs)
        : _processors(std::move(hubs)), _source(&source)
    {}

    std::optional<SubjectCommand<T>> GetCommand() override
    {
        if (!_source || !_source->isSubjectAvailable())
            return std::nullopt;

        const auto hub = std::find_if(_processors.rbegin(), _processors.rend(), [](const Handle<Hub>& candidate) {
            return candidate && candidate->GetFreeSubjectHandlersCount() > 0;
        });
        if (hub == _processors.rend())
            return std::nullopt;

        for (const auto& place : (*hub)->GetHandlers())
        {
            if (!place || !place->IsCompleted())
                continue;
            if (std::shared_ptr<T> subject = _source->CreateSubject())
                return SubjectCommand<T>{std::move(subject), hub->get(), *place};
            break;
        }
        return std::nullopt;
    }

private:
    std::vector<Handle<Hub>> _processors;
    Handle<SubjectSource<T>> _source;
};

} // namespace NimboEngine
