/*
 * Connects a handler's load to its running job: transfer instructions get listeners as the list
 * reaches them, and processing requests go to the carried property.
 */
#include "engine/core/PropertyHandler.h"

#include "engine/core/TransferInstructions.h"
#include "platform/base/TypeName.h"

#include <fmt/format.h>

namespace NimboEngine {

void PropertyInstructionListObject::OnMoveToNextInstruction(Instruction& instruction)
{
    // Other kinds of instruction give null here and get no listeners.
    if (auto* transfer = dynamic_cast<PropertyTransferInstruction*>(&instruction))
    {
        transfer->onPropertyTransferProgress.Add(*this, &PropertyInstructionListObject::OnPropertyTransferProgress);
        transfer->onPropertyNextTargetChanged.Add(*this, &PropertyInstructionListObject::OnPropertyNextTarget);
    }
}

resource PropertyHandler::GetProcessAmountInTime(float deltaTime, DataDirection direction) const
{
    // This only computes how much could move in that time; the load changes in Process, which
    // applies no power limit of its own.
    return LimitByPower(_carryProperty.Available(direction), deltaTime);
}

resource PropertyHandler::Process(resource amount, DataDirection direction)
{
    return _carryProperty.Move(amount, direction);
}

std::string PropertyHandler::ToString() const
{
    return fmt::format("{} carrying {}", TypeName(*this), _carryProperty.ToString());
}

} // namespace NimboEngine
