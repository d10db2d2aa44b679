// Lets the game use the engine's names, and the engine the platform's, without qualification.
#pragma once

namespace Nimbo {}

namespace NimboEngine {

using namespace Nimbo;

// Declare an engine class here, not in namespace Nimbo: there it would name a different class and hide this one.
class Instruction;
class Property;
class PropertyHandler;
class Subject;
class TimedUnitAccumulator;
class Timer;
class UnitAccumulator;
class UnitFlowChain;

} // namespace NimboEngine

namespace Nimbo {

using namespace NimboEngine;

} // namespace Nimbo
