// Figures and bags without models.
#pragma once

#include "game/airport/navigation/SplineMovementController.h"
#include "game/airport/navigation/TerminalAgent.h"
#include "platform/animation/SplineFollower.h"
#include "platform/navigation/NavMeshAgent.h"

namespace Nimbo {

// The builder adds nothing: the bag is a bare object that can be spawned, placed and counted.
inline Template<SceneObject> BagTemplate()
{
    return {"Bag", [](SceneObject&) {}};
}

inline Template<TerminalAgent> FigureTemplate(GlobalConfig& config)
{
    // The config is captured by reference and must outlive the template and its spawners. The
    // components handed over as parts are added before the agent itself, because arguments are
    // evaluated before the call.
    return {"Figure", [&config](SceneObject& root) {
                auto& agent = root.Add<NavMeshAgent>();
                root.Add<SplineFollower>();
                root.Add<TerminalAgent>(
                    TerminalAgent::Parts{config, agent, root.Add<SplineMovementController>(), root.AddChild("Bag hold"),
                                         &root.Add<ObjectSpawner<SceneObject>>(BagTemplate(), &root.AddChild("Hand"))});
            }};
}

} // namespace Nimbo
