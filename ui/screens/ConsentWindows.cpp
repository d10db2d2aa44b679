/*
 * Writes the player's consent choices to GameSettings. The first window accepts everything in one
 * step or asks to quit. The second loads the stored choices into toggles and saves them only on
 * accept. If it is dismissed otherwise and was given a PanelConnector, it has that window opened
 * again after a short wait.
 */
#include "ui/screens/ConsentWindows.h"

#include "game/core/GameSettings.h"
#include "platform/scene/Runtime.h"
#include "platform/services/QuitRequest.h"
#include "platform/widgets/Selectable.h"
#include "ui/framework/PanelOpener.h"
#include "ui/framework/ProgressBars.h"

namespace Nimbo::UI {
namespace {

// The raw pointer is used after the wait, so the connector has to outlive it.
Task OpenShortly(const PanelConnector* connector)
{
    co_await Seconds(0.05);
    connector->OpenPanel();
}

} // namespace

void LegalAgreementWindow::AcceptLegalAgreement()
{
    _settings.SetLegalAgreement(true);
    _settings.SetAnalytics(true);
    _settings.SetPersonalizedAds(true);
}

void LegalAgreementWindow::QuitGame()
{
    // Only sets a flag on the service. Nothing is shut down here.
    Runtime::Service<QuitRequest>().made = true;
}

void LegalAgreementWindow::ApplyContext(const PanelContext& /*context*/)
{
    _options.SetActive(_settings.isGDRPApplicable());
}

void PrivacySettingsWindow::RefreshAcceptState()
{
    // If the terms were accepted earlier, their row is hidden but the toggle is set on, so the
    // button stays usable.
    _parts.acceptButton.SetInteractable(_parts.termsOfServiceToggle.state());
}

void PrivacySettingsWindow::OnAccept()
{
    _parts.settings.SetLegalAgreement(true);
    _parts.settings.SetAnalytics(_parts.analyticsToggle.state());
    _parts.settings.SetPersonalizedAds(_parts.adsPersonalizationToggle.state());
    // Set before Dismiss, because OnDismiss reads it to decide whether to reopen the former
    // window.
    _accepted = true;
    Dismiss();
}

void PrivacySettingsWindow::OnWake()
{
    Panel::OnWake();
    _parts.termsOfServiceToggle.onStateChanged.Add(*this, &PrivacySettingsWindow::RefreshAcceptState);
    _parts.acceptButton.onClick.Add(*this, &PrivacySettingsWindow::OnAccept);
}

void PrivacySettingsWindow::ApplyContext(const PanelContext& /*context*/)
{
    const GameSettings& settings = _parts.settings;
    _parts.adsPersonalizationToggle.SetState(settings.personalizedAds());
    _parts.analyticsToggle.SetState(settings.analytics());
    _parts.termsOfServiceRow.SetActive(!settings.legalAgreement());
    _parts.termsOfServiceToggle.SetState(settings.legalAgreement());
    // Called directly, so the button is right even if setting the toggle did not count as a
    // change.
    RefreshAcceptState();
}

void PrivacySettingsWindow::OnDismiss()
{
    const auto* connector = context().As<PanelConnector>();
    if (_accepted || connector == nullptr)
        return;
    // The opener does the waiting: this window may be switched off first, and its tasks with it.
    if (PanelOpener* opener = connector->Invoke())
        opener->StartTask(OpenShortly(connector));
}

} // namespace Nimbo::UI
