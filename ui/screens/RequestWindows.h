// The two favours that the game asks of the player, and what sees to it that each is asked only once.
#pragma once

#include "ui/framework/Panel.h"

namespace Nimbo::UI {

class PanelOpener;

// A question with two answers, either of which closes it.
class RequestWindow : public Panel
{
public:
    using Panel::Panel;

    Event<> onYes;
    Event<> onNo;

    void OnYes();
    void OnNope();

protected:
    virtual void OnAgreed() {}
};

class RateGameWindow final : public RequestWindow
{
public:
    using RequestWindow::RequestWindow;

private:
    void OnAgreed() override;
};

// Bind its yes to switching the notifications on.
class AskForNotificationsWindow final : public RequestWindow
{
public:
    using RequestWindow::RequestWindow;

private:
    void OnAfterShow() override;
};

// Opens a window once in the life of the installation.
class OneTimeRequest final : public MonoInvoker
{
public:
    // `key` is that of its flag in the settings store.
    OneTimeRequest(std::string key, PanelOpener& opener, float delay)
        : _key(std::move(key)), _opener(opener), _delay(delay)
    {}

    // After the delay, and then as soon as no other window is up.
    void Ask();

private:
    void OpenWhenUndisturbed();
    void Open();

    std::string _key;
    PanelOpener& _opener;
    float _delay;
};

} // namespace Nimbo::UI
