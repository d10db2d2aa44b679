// A hub groups places and republishes what happens at them, so that every facility hears of the others' work.
#pragma once

#include "engine/subjects/SubjectHandler.h"

#include <span>

namespace NimboEngine {

template <class T>
class SubjectProcessingHub : public EngineObject
{
public:
    using Place = SubjectHandler<T>;

    Event<Place&> onSubjectHandlingStarted;
    Event<Place&> onSubjectHandlingFinished;
    Event<Place&, IResourceDistributor&> onPropertyHandlingStarted;
    Event<Place&, IResourceDistributor&> onPropertyHandlingFinished;

    virtual int GetFreeSubjectHandlersCount() const = 0;
    virtual int GetTotalSubjectHandlersCount() const = 0;

    // In the order that facilities serve them, all else being equal. Readers skip the places that are gone.
    virtual std::span<const Handle<Place>> GetHandlers() const = 0;

protected:
    // The concrete hub calls these when its places and the facilities' vehicles start and finish.
    virtual void DispatchSubjectHandlingStarted(Place& place) { onSubjectHandlingStarted.Raise(place); }
    virtual void DispatchSubjectHandlingFinished(Place& place) { onSubjectHandlingFinished.Raise(place); }

    virtual void DispatchPropertyHandlingStarted(Place& place, IResourceDistributor& facility, const PropertyDemand&)
    {
        onPropertyHandlingStarted.Raise(place, facility);
    }

    virtual void DispatchPropertyHandlingFinished(Place& place, IResourceDistributor& facility, const PropertyDemand&)
    {
        onPropertyHandlingFinished.Raise(place, facility);
    }
};

} // namespace NimboEngine
