// The frame rate in a corner of the screen, for whoever wants to know how a device copes.
#pragma once

namespace Nimbo {
class SceneManager;
}

namespace Nimbo::Content {

// It lies in front of everything, and stays through every change of scene.
void AddFrameRateDisplay(SceneManager& scenes);

} // namespace Nimbo::Content
