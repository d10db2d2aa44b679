// The saved progress of the tutorial.
#pragma once

#include <vector>

namespace Nimbo {

struct ScenarioData
{
    struct SceneState
    {
        bool completed = false;
    };

    struct ActState
    {
        std::vector<SceneState> scenes;
    };

    void Reset() { *this = {}; }

    // -1 until the first scene begins.
    int actIndex = -1;
    int sceneIndex = -1;
    std::vector<ActState> acts;
};

} // namespace Nimbo
