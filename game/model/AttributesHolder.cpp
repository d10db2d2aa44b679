/*
 * Gathers the attributes that a configuration exposes, listens to their upgrades and passes each
 * one on, first to the derived controller and then to outside listeners. Disabling undoes both the
 * subscriptions and the list.
 */
#include "game/model/AttributesHolder.h"

#include "platform/base/Format.h"

namespace Nimbo {

std::string AttributesHolder::GetPerformanceDisplay() const
{
    return FormatText("{0:N2}/min", GetPerformance());
}

void AttributesHolder::CollectAttributes()
{
    IAttributesExposer* exposer = GetAttributesExposer();
    if (exposer == nullptr)
        return;
    for (ExposedAttribute* attribute : exposer->ExposeAttributes())
    {
        // An attribute met a second time must not get the callback twice, or one upgrade would be
        // handled twice.
        if (std::find(_subscribed.begin(), _subscribed.end(), attribute) == _subscribed.end())
        {
            attribute->onUpgrade.Add(*this, &AttributesHolder::AttributeUpgradeCallback);
            _subscribed.emplace_back(attribute);
        }

        const auto filed = std::ranges::find(_attributes, attribute->kindName(), &ExposedAttribute::kindName);
        if (filed != _attributes.end())
            *filed = attribute;
        else
            _attributes.push_back(attribute);
    }
}

void AttributesHolder::OnDisable()
{
    // The member is already empty when the loop starts. A handle that tests false has no attribute
    // left to unsubscribe from.
    for (const Handle<ExposedAttribute>& attribute : std::exchange(_subscribed, {}))
    {
        if (attribute)
            attribute->onUpgrade.Remove(*this, &AttributesHolder::AttributeUpgradeCallback);
    }
    _attributes.clear();
}

void AttributesHolder::AttributeUpgradeCallback(ExposedAttribute& attribute)
{
    OnAttributeUpgrade(attribute);
    onAttributeUpgraded.Raise(attribute);
}

} // namespace Nimbo
