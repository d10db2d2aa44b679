// A trailer that shows as many of its bags as it has slots for.
#pragma once

#include "platform/scene/Component.h"

namespace Nimbo {

class BaggageTrailer final : public Component
{
public:
    // Empty objects, in the order of loading.
    explicit BaggageTrailer(std::vector<SceneObject*> slots) : _slots(std::move(slots)) {}

    int fill() const { return _fill; }
    int visualCapacity() const { return static_cast<int>(_slots.size()); }
    bool isVisuallyFull() const { return _fill >= visualCapacity(); }

    // Counts the bag, and answers whether it also got a slot.
    bool Put(SceneObject& bag);
    // Counts one off, and answers the top bag if it is one that is shown, for the caller to put elsewhere or hide.
    SceneObject* Take();

private:
    std::vector<SceneObject*> _slots;
    int _fill = 0;
};

} // namespace Nimbo
