// The player's settings, and the buttons that choose a language.
#pragma once

#include "game/core/Utils.h"
#include "ui/framework/Panel.h"

namespace Nimbo {
class Button;
class GameSettings;
} // namespace Nimbo

namespace Nimbo::UI {

class SimpleToggle;

// Bind each toggle's change to its handler.
class SettingsWindow final : public Panel
{
public:
    struct Parts
    {
        GameSettings& settings;
        SimpleToggle& musicToggle;
        SimpleToggle& soundsToggle;
        SimpleToggle& notificationsToggle;
        // Shows only where consent rules apply.
        SceneObject& privacyOptions;
    };

    explicit SettingsWindow(const Parts& parts, Settings panel = {}) : Panel(std::move(panel)), _parts(parts) {}

    void SaveMusicState(bool on);
    void SaveNotificationsState(bool on);
    // Off silences everything, the music included.
    void SaveSoundState(bool on);
    void OpenPrivacyPolicyURL();
    void OpenTermsOfServiceURL();

private:
    void ApplyContext(const PanelContext& context) override;

    Parts _parts;
};

// The button of the language in use is the one that cannot be pressed.
class LanguageButton final : public Component
{
public:
    LanguageButton(Utils::COUNTRY_CODE countryCode, Button& button) : _countryCode(countryCode), _button(button) {}

    void Refresh();

private:
    void OnWake() override;
    void OnEnable() override { Refresh(); }

    Utils::COUNTRY_CODE _countryCode;
    Button& _button;
};

} // namespace Nimbo::UI
