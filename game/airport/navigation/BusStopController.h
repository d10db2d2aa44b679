// Counts the passengers who get on at a bus stop, a busload at a time.
#pragma once

#include "platform/base/Log.h"
#include "platform/scene/Component.h"

namespace Nimbo {

class BusStopController final : public Component
{
public:
    explicit BusStopController(int capacity) : _capacity(capacity) {}

    void Increment()
    {
        Log::Info("Bus stop counter: {}/{}", ++_counter, _capacity);
        if (_counter >= _capacity)
        {
            _counter = 0;
            DriveAway();
        }
    }

    void DriveAway() const { Log::Info("Driving away"); }

private:
    int _capacity;
    int _counter = 0;
};

} // namespace Nimbo
