// All boosters by name, which is how the configuration files refer to them.
#pragma once

#include "game/progression/Booster.h"
#include "platform/base/Json.h"

namespace Nimbo {

class BoosterCatalog
{
public:
    // Makes an asset of each member of `json`. Its "kind" is Attribute, Level, Timed, TimedSpeedUp or TimedAd, and
    // Booster.h lists its other keys. A booster may refer to those before it, so none can depend on itself.
    //   {"FastCarts": {"kind": "Attribute", "boost": {"base": 0, "add": 0.25, "cost": {"superCash": 20}}}}
    void Load(const Json& json);
    // For an asset of a further kind. Throws FatalError when its name is taken.
    void Add(Booster& booster);

    // Null when there is none of that name and kind.
    template <class Kind = Booster>
    Kind* Find(std::string_view name) const
    {
        const auto found = std::ranges::find(_boosters, name, &Booster::name);
        return found != _boosters.end() ? dynamic_cast<Kind*>(*found) : nullptr;
    }

    // Those of that kind or one derived from it, in the order in which they were added.
    template <class Kind>
    std::vector<Kind*> All() const
    {
        std::vector<Kind*> matches;
        for (Booster* booster : _boosters)
        {
            if (auto* match = dynamic_cast<Kind*>(booster))
                matches.push_back(match);
        }
        return matches;
    }

    // The booster that a file names at this place.
    template <class Kind = Booster>
    Kind& Read(const Json& name) const
    {
        Booster* booster = name.isString() ? Find(name.AsString()) : nullptr;
        if (booster == nullptr)
            name.Fail("the name of a booster that is already defined");
        auto* match = dynamic_cast<Kind*>(booster);
        if (match == nullptr)
            name.Fail("a booster of another kind");
        return *match;
    }

    template <class Kind = Booster>
    Kind* ReadOptional(const Json& name) const
    {
        return name ? &Read<Kind>(name) : nullptr;
    }

    // An empty place gives an empty list.
    template <class Kind = Booster>
    std::vector<Kind*> ReadList(const Json& names) const
    {
        std::vector<Kind*> list;
        if (names)
        {
            for (const Json& name : names.Items())
                list.push_back(&Read<Kind>(name));
        }
        return list;
    }

private:
    std::vector<Booster*> _boosters;
};

} // namespace Nimbo
