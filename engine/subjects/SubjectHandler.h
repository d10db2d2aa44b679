// A subject handler is a place where one subject at a time is served: a stand, a parking spot, a platform.
#pragma once

#include "engine/core/PropertyHandler.h"
#include "engine/core/ResourceDistributor.h"
#include "engine/subjects/Subject.h"
#include "engine/util/Util.h"

#include <memory>
#include <optional>
#include <vector>

namespace NimboEngine {

// What a facility sees of a place.
class IPropertyCarrierHandler : public Endpoint
{
public:
    Event<> onHandlingStarted;
    Event<> onHandlingFinished;

    virtual std::optional<PropertyDemand> GetDemand(ResourceType type) const = 0;

    // A vehicle claims one kind of resource here, and lets go of it.
    virtual void OnHandlerStarted(const PropertyDemand& demand, IPropertyHandler& handler) = 0;
    virtual void OnHandlerFinished(IPropertyHandler& handler) = 0;

    virtual bool CanHandleProperty(ResourceType type) const = 0;
    virtual const std::shared_ptr<Subject>& handledCarrier() const = 0;
};

// The part of SubjectHandler that does not depend on the subject's type.
class SubjectHandlerBase : public PropertyInstructionListObject, public IPropertyCarrierHandler
{
public:
    bool isIdle() const { return !IsRunning(); }

    // These two ask about the vehicles that serve here.
    bool isHandlingIdle() const;
    bool isHandlingStalled() const;

    // An override must stay false for a kind that is already claimed.
    bool CanHandleProperty(ResourceType type) const override;
    std::optional<PropertyDemand> GetDemand(ResourceType type) const override;
    void OnHandlerStarted(const PropertyDemand& demand, IPropertyHandler& handler) override;
    void OnHandlerFinished(IPropertyHandler& handler) override;
    const std::shared_ptr<Subject>& handledCarrier() const override { return _subject; }

    void SetControlProvider(IDistributorProvider& provider) { _controlProvider = &provider; }

    // The facility that serves this kind here, or null.
    template <class Distributor = IResourceDistributor>
    Distributor* GetResourceController(ResourceType type) const
    {
        if (!_controlProvider)
            return nullptr;
        return Util::Cast<Distributor>(_controlProvider->GetResourceDistributor(type, *this));
    }

protected:
    // Takes the subject and announces it. False, with a warning, while the place is busy.
    bool Admit(std::shared_ptr<Subject> subject);

    // An override must call this one.
    void OnExecutionFinished() override;

private:
    struct Claim
    {
        ResourceType type;
        Handle<IPropertyHandler> handler; // a vehicle that is gone claims nothing
    };

    bool IsClaimed(ResourceType type) const;
    void ReleaseClaim(ResourceType type);

    Handle<IDistributorProvider> _controlProvider;
    std::shared_ptr<Subject> _subject;
    std::vector<Claim> _handlerMap;
};

template <class T>
class SubjectHandler : public SubjectHandlerBase
{
public:
    // Begins the subject's first instruction at once.
    void StartProcessing(std::shared_ptr<T> subject)
    {
        if (Admit(subject))
            Execute(GetInstructions(std::move(subject)));
    }

    // The subject being served, or the last one until the next arrives. Null before the first.
    std::shared_ptr<T> subject() const { return std::static_pointer_cast<T>(handledCarrier()); }

protected:
    // Everything that happens to a subject here.
    virtual InstructionSequence GetInstructions(std::shared_ptr<T> subject) = 0;
};

} // namespace NimboEngine
