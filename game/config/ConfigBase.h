// The base of the assets that hold the game's tuning.
#pragma once

#include "platform/scene/Asset.h"

#include <vector>

namespace Nimbo {

class ExposedAttribute;

// Each is made from its name and a JSON object, and throws a JsonError when that is wrong:
//   runtime.MakeAsset<TowerConfig>("Tower", file["tower"], boosters);
// Their headers list the keys. A key in brackets is optional, and attributes are written as ScalableAttribute.h says.
class ConfigBase : public Asset
{
public:
    using Asset::Asset;

    void OnEnable() override
    {
        OnReset();
        OnInitialize();
    }

    // Back to the start levels. A controller does this when it is configured, before its saved levels are restored.
    void Reset() { OnReset(); }

protected:
    virtual void OnReset() = 0;
    virtual void OnInitialize() {}
};

class IAttributesExposer
{
public:
    virtual ~IAttributesExposer() = default;

    // Always the same objects in the same order.
    virtual std::vector<ExposedAttribute*> ExposeAttributes() = 0;
};

} // namespace Nimbo
