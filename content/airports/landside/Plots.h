// What stands on the places of a section's locked desks or spots.
#pragma once

#include "content/airports/landside/Landside.h"

namespace Nimbo {
class ControllerBase;
class UnlockableControllerSection;
} // namespace Nimbo

namespace Nimbo::Content {

// Gives the section its marker, and then its children one by one.
class Plots
{
public:
    explicit Plots(UnlockableControllerSection& section);

    const Marker& marker() const { return _marker; }
    // Lists the child with the section. While it is locked, cones stand round its ground.
    void Add(ControllerBase& child, const Area& ground);

private:
    UnlockableControllerSection& _section;
    Marker _marker;
};

} // namespace Nimbo::Content
