// Makes a model of a bus or a shuttle drive.
#pragma once

#include "content/models/Vehicles.h"

namespace Nimbo {
class VehicleMovementController;
}

namespace Nimbo::Content {

// The mover goes on `root`, of which the model is a child. It eases into and out of every drive.
VehicleMovementController& MakeDrive(SceneObject& root, const VehicleModel& model);

} // namespace Nimbo::Content
