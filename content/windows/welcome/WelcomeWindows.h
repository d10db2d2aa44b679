// The templates of the windows that greet the player and keep their preferences.
#pragma once

namespace Nimbo {
class SceneObject;
}

namespace Nimbo::UI {
class PanelConnector;
class PanelOpener;
} // namespace Nimbo::UI

namespace Nimbo::Content {

// Its options open `privacy`, which is told to come back to `self` unless the player accepts there.
void BuildLegalAgreementWindow(SceneObject& root, UI::PanelOpener& privacy, UI::PanelConnector& self);
void BuildPrivacySettingsWindow(SceneObject& root);

// These need a loaded airport.
void BuildWelcomeBackWindow(SceneObject& root);
void BuildSettingsWindow(SceneObject& root, UI::PanelOpener& privacy);
void BuildRateGameWindow(SceneObject& root);
void BuildAskForNotificationsWindow(SceneObject& root);

} // namespace Nimbo::Content
