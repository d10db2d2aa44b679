// The base of every controller that the player can upgrade.
#pragma once

#include "game/config/ConfigBase.h"
#include "game/core/ControllerBase.h"
#include "game/model/ExposedAttribute.h"

namespace Nimbo {

class AttributesHolder;
using ExposedAttributeEvent = Event<AttributesHolder&, ExposedAttribute&>;

class PerformanceMetrics
{
public:
    virtual ~PerformanceMetrics() = default;

    virtual float GetPerformance() const = 0;
    virtual std::string GetPerformanceDisplay() const = 0;
};

// It holds its configuration's attributes, one of each kind, from when it is configured until it is disabled.
class AttributesHolder : public ControllerBase, public PerformanceMetrics
{
public:
    // Null when it has none of that kind.
    template <class Kind>
    requires std::is_final_v<Kind> Kind* GetAttribute() const
    {
        for (ExposedAttribute* attribute : _attributes)
        {
            if (auto* match = dynamic_cast<Kind*>(attribute))
                return match;
        }
        return nullptr;
    }

    const std::vector<ExposedAttribute*>& GetAttributes() const { return _attributes; }

    float GetPerformance() const override { return 0; }
    std::string GetPerformanceDisplay() const override;

    // After the holder itself has reacted.
    AttributeEvent onAttributeUpgraded;

protected:
    // The configuration, which must last as long as the holder; or null.
    virtual IAttributesExposer* GetAttributesExposer() = 0;
    virtual void OnAttributeUpgrade(ExposedAttribute& attribute) = 0;

    void OnConfigure() override { CollectAttributes(); }
    void OnDisable() override;
    void CollectAttributes();

private:
    void AttributeUpgradeCallback(ExposedAttribute& attribute);

    std::vector<ExposedAttribute*> _attributes;
    // Also those that a later one of their kind has replaced.
    std::vector<Handle<ExposedAttribute>> _subscribed;
};

} // namespace Nimbo
