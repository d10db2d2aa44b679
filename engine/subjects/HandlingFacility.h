// A handling facility is a depot of one resource with a pool of vehicles that it sends to the places of a hub.
#pragma once

#include "engine/core/TransferInstructions.h"
#include "engine/subjects/SubjectProcessingHub.h"

#include <algorithm>
#include <compare>
#include <optional>
#include <span>
#include <vector>

namespace NimboEngine {

// It owns neither its vehicles nor its hub. A vehicle must not be ticked on a job after its facility is gone, so
// the facility calls all jobs off when it is destroyed.
template <class T>
class HandlingFacility : public ResourceDistributor
{
public:
    using Place = SubjectHandler<T>;
    using Places = std::vector<Handle<Place>>;
    using Hub = SubjectProcessingHub<T>;

    // A vehicle that does not find jobs by itself stands idle while there is one for it.
    Event<IPropertyHandler&> onWaitingForJob;
    Event<IPropertyHandler&> onJobAssigned;
    Event<> onPropertyHandlerIdle;
    Event<Place&, const PropertyDemand&, IPropertyHandler&> onPropertyHandlingStarted;
    Event<Place&, const PropertyDemand&, IPropertyHandler&> onPropertyHandlingFinished;

    ~HandlingFacility() override;

    // An override must call this one first.
    virtual void SetProcessingHub(Hub& hub);

    // Whether a vehicle may go on to pick up at further places before it returns.
    void SetMultipleSubjectsHandling(bool enabled) { _multipleSubjectsHandling = enabled; }

    void AddHandler(IPropertyHandler& handler);
    int handlerCount() const { return static_cast<int>(_handlers.size()); }
    IPropertyHandler* TakeHandler() override { return FirstFreeHandler(); }
    bool HasFreeHandlers() const override { return FirstFreeHandler() != nullptr; }
    bool IsHandlerFree(const IPropertyHandler& handler) const { return !handler.IsHandling(); }
    bool IsAnyHandlerStalled() const;

    bool HasAnyJob() const;
    bool HasAnyJobFor(const IPropertyHandler& handler) const;

    // Sends out the vehicles that find jobs by themselves, then reports the others that could work.
    void FindJobForHandlers();

    // Answers whether the vehicle has set to work.
    bool FindJobForHandler(IPropertyHandler& handler);

    void DispatchWaitingForJob(IPropertyHandler& handler) { onWaitingForJob.Raise(handler); }
    void DispatchJobAssigned(IPropertyHandler& handler) { onJobAssigned.Raise(handler); }

protected:
    struct Visit
    {
        Handle<Place> place;
        PropertyDemand demand;
    };

    // One whole job, from the candidates in order of preference. Empty when none of them has a demand.
    virtual InstructionSequence GetInstructions(Places candidates, IPropertyHandler& handler);

    // Who is served, and in which order. Equivalent places keep the hub's order.
    virtual bool IsPossibleTargetForHandling(const Place& place) const
    {
        return place.CanHandleProperty(resourceType());
    }
    virtual bool IsHandlerEligibleForSubject(const IPropertyHandler&, const Place&) const { return true; }
    virtual std::weak_ordering CompareSubjectHandlers(const Place&, const Place&) const
    {
        return std::weak_ordering::equivalent;
    }

    // The waits and drives of a job. Each may be null; `from` and `to` are this facility or a place.
    virtual InstructionPtr GetHandlerPostLoadInstruction(Place&, IPropertyHandler&) { return nullptr; }
    virtual InstructionPtr GetHandlerMovementPermitInstruction(Endpoint& from, Endpoint& to, IPropertyHandler&) = 0;
    virtual InstructionPtr GetHandlerMovementInstruction(Endpoint& from, Endpoint& to, IPropertyHandler&) = 0;

    // A unit sets out (with the load's nextValue()), or units have arrived (with their count, always positive).
    virtual void OnBeginNextResourceLoadFromDepot(IPropertyHandler&, Property& /*load*/, int /*next*/) {}
    virtual void OnResourceLoadedFromDepot(IPropertyHandler&, Property& /*load*/, int /*units*/) {}
    virtual void OnBeginNextResourceUnloadToTarget(Place&, IPropertyHandler&, Property& /*load*/, int /*next*/) {}
    virtual void OnResourceUnloadedToTarget(Place&, IPropertyHandler&, Property& /*load*/, int /*units*/) {}
    virtual void OnBeginNextResourceLoadFromTarget(Place&, IPropertyHandler&, Property& /*load*/, int /*next*/) {}
    virtual void OnResourceLoadedFromTarget(Place&, IPropertyHandler&, Property& /*load*/, int /*units*/) {}
    virtual void OnBeginNextResourceUnloadToDepot(IPropertyHandler&, Property& /*load*/, int /*next*/) {}
    virtual void OnResourceUnloadedToDepot(IPropertyHandler&, Property& /*load*/, int /*units*/) {}

    // Claims this facility's kind at a place, and releases it.
    void OnPropertyHandlerStarted(Place& place, const PropertyDemand& demand, IPropertyHandler& handler);
    void OnPropertyHandlerFinished(Place& place, const PropertyDemand& demand, IPropertyHandler& handler);

    // Takes places off the front of `remaining` until one has a demand.
    std::optional<Visit> FindDemand(std::span<const Handle<Place>>& remaining) const;

    // The transfer between a vehicle and the subject at a place.
    InstructionPtr HandleStand(Place& place, IPropertyHandler& handler, DataDirection direction);

private:
    IPropertyHandler* FirstFreeHandler() const;
    bool CanServe(const IPropertyHandler& handler, const Handle<Place>& place) const;
    std::optional<Visit> FindPickUp(std::span<const Handle<Place>>& remaining, const Property& load) const;
    InstructionPtr LoadFromDepot(IPropertyHandler& handler, int amount);
    InstructionPtr UnloadToDepot(IPropertyHandler& handler);

    void OnHandlerIdle(IPropertyHandler& handler);

    // One finished service can enable another: fuel after unboarding, for example.
    void OnExternalHandlerFinished() { FindJobForHandlers(); }

    Handle<Hub> _processingHub;
    std::vector<Handle<IPropertyHandler>> _handlers;
    bool _multipleSubjectsHandling = false;
};

template <class T>
HandlingFacility<T>::~HandlingFacility()
{
    for (const auto& handler : _handlers)
    {
        if (handler)
            handler->CancelHandling();
    }
}

template <class T>
void HandlingFacility<T>::SetProcessingHub(Hub& hub)
{
    _processingHub = &hub;
    hub.onPropertyHandlingFinished.Add(*this, &HandlingFacility::OnExternalHandlerFinished);
}

template <class T>
void HandlingFacility<T>::AddHandler(IPropertyHandler& handler)
{
    handler.onHandlingFinished.Add(*this, &HandlingFacility::OnHandlerIdle);
    handler.SetIndex(handlerCount());
    _handlers.emplace_back(&handler);
}

template <class T>
bool HandlingFacility<T>::IsAnyHandlerStalled() const
{
    return std::ranges::any_of(_handlers, [](const auto& handler) { return handler && handler->IsHandlingStalled(); });
}

template <class T>
bool HandlingFacility<T>::HasAnyJob() const
{
    const auto isTarget = [this](const Handle<Place>& place) { return place && IsPossibleTargetForHandling(*place); };
    return _processingHub && std::ranges::any_of(_processingHub->GetHandlers(), isTarget);
}

template <class T>
bool HandlingFacility<T>::HasAnyJobFor(const IPropertyHandler& handler) const
{
    const auto isTarget = [&](const Handle<Place>& place) { return CanServe(handler, place); };
    return _processingHub && std::ranges::any_of(_processingHub->GetHandlers(), isTarget);
}

template <class T>
void HandlingFacility<T>::FindJobForHandlers()
{
    // By index, because a listener may add a vehicle.
    for (std::size_t i = 0; i < _handlers.size(); ++i)
    {
        if (IPropertyHandler* handler = _handlers[i].get(); handler && handler->autoFindJob())
            FindJobForHandler(*handler);
    }
    for (std::size_t i = 0; i < _handlers.size(); ++i)
    {
        IPropertyHandler* handler = _handlers[i].get();
        if (handler && !handler->autoFindJob() && IsHandlerFree(*handler) && HasAnyJobFor(*handler))
            DispatchWaitingForJob(*handler);
    }
}

template <class T>
bool HandlingFacility<T>::FindJobForHandler(IPropertyHandler& handler)
{
    if (handler.IsHandling() || !_processingHub)
        return false;

    Places candidates;
    for (const Handle<Place>& place : _processingHub->GetHandlers())
    {
        if (CanServe(handler, place))
            candidates.push_back(place);
    }
    Util::StableSort(candidates, [this](const auto& l, const auto& r) { return CompareSubjectHandlers(*l, *r); });

    handler.Handle(GetInstructions(std::move(candidates), handler));
    return handler.IsHandling();
}

template <class T>
InstructionSequence HandlingFacility<T>::GetInstructions(Places candidates, IPropertyHandler& handler)
{
    std::span<const Handle<Place>> remaining = candidates;
    std::optional<Visit> visit = FindDemand(remaining);
    if (!visit)
        co_return;

    OnPropertyHandlerStarted(*visit->place, visit->demand, handler);
    DispatchJobAssigned(handler);

    if (visit->demand.dataDirection == DataDirection::Push)
    {
        co_yield LoadFromDepot(handler, visit->demand.target);
        co_yield GetHandlerPostLoadInstruction(*visit->place, handler);
    }
    co_yield GetHandlerMovementPermitInstruction(*this, *visit->place, handler);
    co_yield GetHandlerMovementInstruction(*this, *visit->place, handler);
    co_yield HandleStand(*visit->place, handler, visit->demand.dataDirection);

    while (_multipleSubjectsHandling)
    {
        const std::optional<Visit> next = FindPickUp(remaining, handler.GetCarryProperty());
        if (!next)
            break;

        // Releasing a place makes every vehicle look for work, so the next place must be ours by then.
        next->place->OnHandlerStarted(next->demand, handler);
        OnPropertyHandlerFinished(*visit->place, visit->demand, handler);
        OnPropertyHandlerStarted(*next->place, next->demand, handler);

        co_yield GetHandlerMovementPermitInstruction(*visit->place, *next->place, handler);
        co_yield GetHandlerMovementInstruction(*visit->place, *next->place, handler);
        visit = next;
        co_yield HandleStand(*visit->place, handler, DataDirection::Pull);
    }

    OnPropertyHandlerFinished(*visit->place, visit->demand, handler);
    co_yield GetHandlerMovementPermitInstruction(*visit->place, *this, handler);
    co_yield GetHandlerMovementInstruction(*visit->place, *this, handler);
    if (visit->demand.dataDirection == DataDirection::Pull)
        co_yield UnloadToDepot(handler);
}

template <class T>
void HandlingFacility<T>::OnPropertyHandlerStarted(Place& place, const PropertyDemand& demand,
                                                   IPropertyHandler& handler)
{
    place.OnHandlerStarted(demand, handler);
    handler.OnHandlingTargetChanged(&place);
    onPropertyHandlingStarted.Raise(place, demand, handler);
}

template <class T>
void HandlingFacility<T>::OnPropertyHandlerFinished(Place& place, const PropertyDemand& demand,
                                                    IPropertyHandler& handler)
{
    place.OnHandlerFinished(handler);
    handler.OnHandlingTargetChanged(nullptr);
    onPropertyHandlingFinished.Raise(place, demand, handler);
}

template <class T>
auto HandlingFacility<T>::FindDemand(std::span<const Handle<Place>>& remaining) const -> std::optional<Visit>
{
    while (!remaining.empty())
    {
        const Handle<Place>& place = remaining.front();
        remaining = remaining.subspan(1);
        if (const auto demand = place ? place->GetDemand(resourceType()) : std::nullopt)
            return Visit{place, *demand};
    }
    return std::nullopt;
}

template <class T>
InstructionPtr HandlingFacility<T>::HandleStand(Place& place, IPropertyHandler& handler, DataDirection direction)
{
    const std::shared_ptr<Subject>& subject = place.handledCarrier();
    Property* served = subject->GetProperty(resourceType());
    if (!served)
        return nullptr;

    // The transfer shares the subject, so that the property stays even if the place moves on to another.
    const auto end = std::make_shared<PropertyProcessor>(std::shared_ptr<Property>(subject, served));
    const Handle<Place> at = &place;
    if (direction == DataDirection::Push)
    {
        return std::make_shared<HandlerTargetUnloadInstruction>(*subject, handler, end)
            ->WithNextTargetAction([this, at, &handler](Instruction&, Property& load, int next) {
                OnBeginNextResourceUnloadToTarget(*at, handler, load, next);
            })
            ->WithPropertyTransferAction([this, at, &handler](Instruction&, Property& load, int change) {
                OnResourceUnloadedToTarget(*at, handler, load, -change);
            });
    }
    return std::make_shared<HandlerSourceLoadInstruction>(*subject, end, handler, served->currentValue())
        ->WithNextTargetAction([this, at, &handler](Instruction&, Property& load, int next) {
            OnBeginNextResourceLoadFromTarget(*at, handler, load, next);
        })
        ->WithPropertyTransferAction([this, at, &handler](Instruction&, Property& load, int change) {
            OnResourceLoadedFromTarget(*at, handler, load, change);
        });
}

template <class T>
IPropertyHandler* HandlingFacility<T>::FirstFreeHandler() const
{
    const auto found = std::ranges::find_if(_handlers, [this](const auto& h) { return h && IsHandlerFree(*h); });
    return found == _handlers.end() ? nullptr : found->get();
}

template <class T>
bool HandlingFacility<T>::CanServe(const IPropertyHandler& handler, const Handle<Place>& place) const
{
    return place && IsPossibleTargetForHandling(*place) && IsHandlerEligibleForSubject(handler, *place);
}

template <class T>
auto HandlingFacility<T>::FindPickUp(std::span<const Handle<Place>>& remaining, const Property& load) const
    -> std::optional<Visit>
{
    while (const std::optional<Visit> visit = FindDemand(remaining))
    {
        const bool fits = load.isDepleted() || load.remainingValue() >= visit->demand.target;
        if (visit->demand.dataDirection == DataDirection::Pull && fits)
            return visit;
    }
    return std::nullopt;
}

template <class T>
InstructionPtr HandlingFacility<T>::LoadFromDepot(IPropertyHandler& handler, int amount)
{
    return std::make_shared<HandlerSourceLoadInstruction>(*this, AcquireResources(), handler, amount)
        ->WithNextTargetAction([this, &handler](Instruction&, Property& load, int next) {
            OnBeginNextResourceLoadFromDepot(handler, load, next);
        })
        ->WithPropertyTransferAction([this, &handler](Instruction&, Property& load, int change) {
            OnResourceLoadedFromDepot(handler, load, change);
        });
}

template <class T>
InstructionPtr HandlingFacility<T>::UnloadToDepot(IPropertyHandler& handler)
{
    return std::make_shared<HandlerTargetUnloadInstruction>(*this, handler, AcquireResources())
        ->WithNextTargetAction([this, &handler](Instruction&, Property& load, int next) {
            OnBeginNextResourceUnloadToDepot(handler, load, next);
        })
        ->WithPropertyTransferAction([this, &handler](Instruction&, Property& load, int change) {
            OnResourceUnloadedToDepot(handler, load, -change);
        });
}

template <class T>
void HandlingFacility<T>::OnHandlerIdle(IPropertyHandler& handler)
{
    onPropertyHandlerIdle.Raise();
    if (handler.autoFindJob())
        FindJobForHandler(handler);
    else if (HasAnyJobFor(handler))
        DispatchWaitingForJob(handler);
}

} // namespace NimboEngine
