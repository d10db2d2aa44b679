// The events that carry plain values. Those that carry a class of the game are named beside that class.
#pragma once

#include "platform/base/DateTime.h"
#include "platform/base/Event.h"

#include <string>
#include <typeindex>

namespace Nimbo {

using BoolEvent = Event<bool>;
using FloatEvent = Event<float>;
// From 0 to 1.
using ProgressEvent = FloatEvent;
using TwoFloatsEvent = Event<float, float>;
using NumberEvent = Event<int>;
using StringEvent = Event<const std::string&>;
using TextEvent = StringEvent;
using TypeEvent = Event<std::type_index>;
using DateTimeEvent = Event<DateTime>;

} // namespace Nimbo
