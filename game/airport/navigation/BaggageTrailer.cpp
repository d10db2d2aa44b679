/*
 * Counts every bag put on, but shows only those that fit the slots, which fill in order and empty
 * from the last.
 */
#include "game/airport/navigation/BaggageTrailer.h"

#include "game/airport/navigation/Bags.h"

namespace Nimbo {

bool BaggageTrailer::Put(SceneObject& bag)
{
    if (!isVisuallyFull())
        Bags::PutOn(bag, *_slots[_fill]);
    // With 2 slots, the third bag raises the count to 3 and gives false.
    return ++_fill <= visualCapacity();
}

SceneObject* BaggageTrailer::Take()
{
    if (_fill < 1)
        return nullptr;
    --_fill;
    // Checked after counting off: going from 3 to 2 with 2 slots removes an unseen bag and gives
    // null, while going from 2 to 1 gives the bag in slot 1.
    return isVisuallyFull() ? nullptr : Bags::HeldBy(*_slots[_fill]);
}

} // namespace Nimbo
