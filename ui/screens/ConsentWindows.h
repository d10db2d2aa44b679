// The windows that record the player's consent: the agreement at the first start, and the privacy options.
#pragma once

#include "ui/framework/Panel.h"

namespace Nimbo {
class Button;
class GameSettings;
} // namespace Nimbo

namespace Nimbo::UI {

class SimpleToggle;

class LegalAgreementWindow final : public Panel
{
public:
    // `options` leads to the privacy options, and shows only where consent rules apply.
    LegalAgreementWindow(GameSettings& settings, SceneObject& options, Settings panel = {})
        : Panel(std::move(panel)), _settings(settings), _options(options)
    {}

    // Also gives both consents.
    void AcceptLegalAgreement();
    void QuitGame();

private:
    void ApplyContext(const PanelContext& context) override;

    GameSettings& _settings;
    SceneObject& _options;
};

// Given a PanelConnector as its context, it returns to that window when it is dismissed without accepting.
class PrivacySettingsWindow final : public Panel
{
public:
    struct Parts
    {
        GameSettings& settings;
        Button& acceptButton;
        SimpleToggle& adsPersonalizationToggle;
        SimpleToggle& analyticsToggle;
        SimpleToggle& termsOfServiceToggle;
        SceneObject& termsOfServiceRow;
    };

    explicit PrivacySettingsWindow(const Parts& parts, Settings panel = {}) : Panel(std::move(panel)), _parts(parts) {}

    void RefreshAcceptState();
    void OnAccept();

private:
    void OnWake() override;
    void ApplyContext(const PanelContext& context) override;
    void OnDismiss() override;

    Parts _parts;
    bool _accepted = false;
};

} // namespace Nimbo::UI
