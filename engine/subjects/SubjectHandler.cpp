/*
 * Holds the subject at a place and the claims of the vehicles serving it, at most one per resource
 * kind. A facility reads a demand, claims its kind, and releases it when the vehicle is done.
 * Neither admitting nor finishing a subject clears claims.
 */
#include "engine/subjects/SubjectHandler.h"

#include "platform/base/Log.h"

#include <algorithm>

namespace NimboEngine {

bool SubjectHandlerBase::isHandlingIdle() const
{
    return std::ranges::all_of(_handlerMap, [](const Claim& claim) { return !claim.handler; });
}

bool SubjectHandlerBase::isHandlingStalled() const
{
    return std::ranges::any_of(_handlerMap,
                               [](const Claim& claim) { return claim.handler && claim.handler->IsHandlingStalled(); });
}

bool SubjectHandlerBase::CanHandleProperty(ResourceType type) const
{
    if (!_subject || IsClaimed(type))
        return false;
    const Property* property = _subject->GetProperty(type);
    return property && !property->isCompleted();
}

std::optional<PropertyDemand> SubjectHandlerBase::GetDemand(ResourceType type) const
{
    // The subject is tested again because an override of CanHandleProperty may not look at it.
    return _subject && CanHandleProperty(type) ? _subject->GetDemand(type) : std::nullopt;
}

void SubjectHandlerBase::OnHandlerStarted(const PropertyDemand& demand, IPropertyHandler& handler)
{
    // Replacing makes a repeated claim harmless: a vehicle going on to a further pick-up claims
    // that place twice in a row.
    ReleaseClaim(demand.propertyType);
    _handlerMap.push_back({demand.propertyType, &handler});
}

void SubjectHandlerBase::OnHandlerFinished(IPropertyHandler& handler)
{
    // Matched by the kind carried, not by vehicle, so that kind must equal the claimed demand's.
    ReleaseClaim(handler.GetCarryProperty().resourceType());
}

bool SubjectHandlerBase::Admit(std::shared_ptr<Subject> subject)
{
    if (IsRunning())
    {
        Log::Warning("Can't start subject processing when current is not finished");
        return false;
    }
    _subject = std::move(subject);
    // Listeners already see the new subject, but its instructions begin only after Admit returns.
    onHandlingStarted.Raise();
    return true;
}

void SubjectHandlerBase::OnExecutionFinished()
{
    onHandlingFinished.Raise();
}

bool SubjectHandlerBase::IsClaimed(ResourceType type) const
{
    return std::ranges::any_of(_handlerMap, [type](const Claim& claim) { return claim.type == type && claim.handler; });
}

void SubjectHandlerBase::ReleaseClaim(ResourceType type)
{
    std::erase_if(_handlerMap, [type](const Claim& claim) { return claim.type == type; });
}

} // namespace NimboEngine
