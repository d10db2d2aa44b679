// The templates of the progress windows, and what they have in common.
#pragma once

#include "content/windows/kit/Buttons.h"
#include "content/windows/kit/Displays.h"
#include "content/windows/kit/WindowFrame.h"

namespace Nimbo {
class Analytics;
}

namespace Nimbo::Content {

// Reached as `Runtime::Service<PrestigeWindowConnectors>()`.
struct PrestigeWindowConnectors
{
    UI::PanelConnector prestige{"Prestige"};
    UI::PanelConnector maxPrestige{"MaxPrestige"};
};

void BuildQuestsWindow(SceneObject& root);
void BuildResearchWindow(SceneObject& root);
void BuildBoosterWindow(SceneObject& root);
void BuildBoosterListWindow(SceneObject& root);
void BuildAirportsWindow(SceneObject& root);
void BuildPrestigeWindow(SceneObject& root);
void BuildMaxPrestigeWindow(SceneObject& root);

// An element that fades in whenever it is enabled and takes no taps until it has. It holds buttons that appear under
// the finger, so that the second half of a double tap buys nothing.
SceneObject& AddGuardedView(SceneObject& parent, std::string name, const Anchoring& anchoring);

} // namespace Nimbo::Content
