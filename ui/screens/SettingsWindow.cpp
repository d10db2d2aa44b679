/*
 * Copies the stored settings into the toggles when the window takes its context, and writes each
 * toggle's change straight back. A language button disables itself while its own language is in
 * use.
 */
#include "ui/screens/SettingsWindow.h"

#include "game/core/GameSettings.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Localization.h"
#include "platform/widgets/Selectable.h"
#include "ui/framework/ProgressBars.h"
#include "ui/screens/LegalLinks.h"

namespace Nimbo::UI {

void SettingsWindow::SaveMusicState(bool on)
{
    _parts.settings.SetMusic(on);
}

void SettingsWindow::SaveNotificationsState(bool on)
{
    _parts.settings.SetNotifications(on);
}

void SettingsWindow::SaveSoundState(bool on)
{
    // The volume is set as well as stored, so the switch is heard at once.
    Runtime::Service<Audio>().SetListenerVolume(on ? 1 : 0);
    _parts.settings.SetSounds(on);
}

void SettingsWindow::OpenPrivacyPolicyURL()
{
    OpenPrivacyPolicy();
}

void SettingsWindow::OpenTermsOfServiceURL()
{
    OpenTermsOfService();
}

void SettingsWindow::ApplyContext(const PanelContext& /*context*/)
{
    const GameSettings& settings = _parts.settings;
    _parts.musicToggle.SetState(settings.music());
    _parts.soundsToggle.SetState(settings.sounds());
    _parts.notificationsToggle.SetState(settings.notifications());
    _parts.privacyOptions.SetActive(settings.isGDRPApplicable());
}

void LanguageButton::Refresh()
{
    std::string inUse = Runtime::Service<Localization>().languageCode();
    // An enumerator's name cannot hold a hyphen, so a code such as pt-BR is compared as pt_BR.
    std::ranges::replace(inUse, '-', '_');
    _button.SetInteractable(inUse != Utils::NameOf(_countryCode));
}

void LanguageButton::OnWake()
{
    // OnEnable runs only when the button appears; this catches a language change while it is on
    // screen.
    Runtime::Service<Localization>().onLanguageChanged.Add(*this, &LanguageButton::Refresh);
}

} // namespace Nimbo::UI
