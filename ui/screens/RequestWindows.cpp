/*
 * Puts questions to the player, and holds a one-time question back until the screen is free. Ask
 * checks the stored flag and waits out the delay, then OpenWhenUndisturbed polls until no window
 * is up and Open shows the question.
 */
#include "ui/screens/RequestWindows.h"

#include "game/core/GameSettings.h"
#include "game/core/NimboGame.h"
#include "game/core/Utils.h"
#include "platform/widgets/Canvas.h"
#include "ui/framework/MainCanvas.h"
#include "ui/framework/PanelOpener.h"

namespace Nimbo::UI {
namespace {

constexpr float kPollSeconds = 0.5f;

// Also those that are shown outside the queue.
bool IsAnyWindowUp()
{
    const Canvas* canvas = MainCanvas::canvas();
    // Without a main canvas, no window counts as up.
    return canvas != nullptr && std::ranges::any_of(canvas->object().GetAllInChildren<Panel>(), &Panel::isShown);
}

} // namespace

void RequestWindow::OnYes()
{
    onYes.Raise();
    OnAgreed();
    Dismiss();
}

void RequestWindow::OnNope()
{
    onNo.Raise();
    Dismiss();
}

void RateGameWindow::OnAgreed()
{
    Utils::AskForReview();
}

void AskForNotificationsWindow::OnAfterShow()
{
    RequestWindow::OnAfterShow();
    // With notifications already on there is nothing to ask.
    if (NimboGame::settings().notifications())
        DismissImmediately();
}

void OneTimeRequest::Ask()
{
    if (!Utils::GetStateForKey(_key, false))
        Invoke({*this, &OneTimeRequest::OpenWhenUndisturbed}, _delay);
}

void OneTimeRequest::OpenWhenUndisturbed()
{
    RunWhen(
        {*this, &OneTimeRequest::Open}, [] { return !IsAnyWindowUp(); }, kPollSeconds);
}

void OneTimeRequest::Open()
{
    // Stored before the window opens, so the question counts as asked whatever the answer.
    Utils::SetStateForKey(_key, true);
    CancelInvoke({*this, &OneTimeRequest::OpenWhenUndisturbed});
    _opener.OpenPanel();
}

} // namespace Nimbo::UI
