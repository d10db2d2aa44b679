// A slot of one resource on something that is served: an aircraft's fuel, a cart's load, a hall's passengers.
#pragma once

#include "engine/core/Capabilities.h"
#include "engine/core/ResourceDepot.h"

#include <string>

namespace NimboEngine {

// Holds between 0 and a whole-number target, and completes its cycle when a push leaves it at the target.
class Property final : public IResourceDepot, public IProgressAttribute
{
public:
    static constexpr int MaxCapacity = 2'147'483;

    // The target is cut to MaxCapacity.
    Property(resource current, int target, ResourceType type, bool pullable = true);

    // The same state under another target, taken as given.
    Property(const Property& other, int target);

    resource PullResources(resource amount) override;
    resource PushResources(resource amount) override;
    void ResetCurrentValue() { _currentValue = resource::zero; }

    resource capacity() const override { return _targetValue; }
    resource fill() const override { return _currentValue; }
    resource remaining() const override { return capacity() - _currentValue; }
    ResourceType resourceType() const override { return _resourceType; }

    // A target of zero reads 1.
    float progress() const override;

    int targetValue() const { return _targetValue; }
    DataDirection lastDirection() const { return _lastDirection; }
    bool isPullable() const { return _pullable; }
    bool isCompleted() const { return _cycleComplete; }
    bool isDepleted() const { return _currentValue == resource::zero; }
    bool isFilled() const { return _currentValue == capacity(); }

    // Whole units. A unit under way is still where it came from, except to nextValue(), which sees it arrived.
    int currentValue() const { return isFilling() ? _currentValue.intValue() : _currentValue.ceilValue(); }
    int nextValue() const { return isFilling() ? _currentValue.ceilValue() : _currentValue.intValue(); }
    int remainingValue() const { return isFilling() ? remaining().ceilValue() : remaining().intValue(); }

    std::string ToString() const;

private:
    bool isFilling() const { return _lastDirection == DataDirection::Push; }

    resource _currentValue;
    int _targetValue;
    bool _pullable;
    bool _cycleComplete = false;
    DataDirection _lastDirection;
    ResourceType _resourceType;
};

} // namespace NimboEngine
