// A session that plays a real airport through its controllers, with money no object.
#pragma once

#include "content/airports/AirportParts.h"
#include "tools/player/GameSession.h"

namespace Nimbo {
class AttributesHolder;
class ExposedAttribute;
} // namespace Nimbo

namespace Nimbo::Content {

class AirportSession : public GameSession
{
public:
    static AirportParts& airport() { return GetParts<AirportParts>(); }
    static AirsideParts& airside() { return airport().airside; }
    static Landside& landside() { return airport().landside; }
    static double coins();
    // Both are pooled, so these are the most that were ever in use at once.
    static int figuresMade();
    static int bagsMade();

    // Every component of that kind that is in play now, so nothing that is locked.
    template <class T>
    static std::vector<T*> InPlay()
    {
        return Runtime::current().scenes().FindAll<T>();
    }

    // Upgrades until the level, or the last one.
    static void UpgradeTo(ExposedAttribute& attribute, int level = std::numeric_limits<int>::max());
    // Every desk, spot, gate and vehicle.
    void BuyEveryPlace();
    void HireEveryone();
    // Every speed, power and capacity; not the profits, and not the gates' classes.
    static void MaxOutThroughput();
    // The first gate gets the smallest class, and each further one the next.
    static void GiveTheGatesEveryClass();
    // One tap on everything that takes them.
    static void TapEverything();
};

} // namespace Nimbo::Content
