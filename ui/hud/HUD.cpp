/*
 * Passes quest notifications on to a button registered from outside, and at start scales the
 * root's offsets on iPhone X and wide-screen Android devices.
 */
#include "ui/hud/HUD.h"

#include "game/core/Utils.h"
#include "ui/framework/Notices.h"

namespace Nimbo::UI {

void HUD::SetQuestsButton(NotificationButton& button)
{
    _questsButton = &button;
}

void HUD::OnQuestsNotification(bool notify) const
{
    if (_questsButton)
        _questsButton->Notify(notify);
}

void HUD::OnStart()
{
    if (!Utils::IsIphoneX() && !Utils::IsWideScreenAndroid())
        return;
    // An offset of 20 becomes 40 on an iPhone X and 30 on a wide Android screen.
    const float factor = Utils::IsIphoneX() ? 2 : 1.5f;
    RectTransform& element = rectTransform();
    element.SetOffsets(element.offsetMin() * factor, element.offsetMax() * factor);
}

} // namespace Nimbo::UI
