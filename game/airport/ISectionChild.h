// One of the several desks, spots, gates or vehicles of a section.
#pragma once

namespace Nimbo {

class ControllerBase;

class ISectionChild
{
public:
    virtual ~ISectionChild() = default;

    // The position in the section's list, which is also that of the child's saved record.
    virtual int index() const = 0;
    virtual void SetIndex(int index) = 0;
    virtual ControllerBase* GetParent() const = 0;
};

} // namespace Nimbo
