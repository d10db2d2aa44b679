// The root of what stays on the screen around the airport.
#pragma once

#include "platform/widgets/RectTransform.h"

namespace Nimbo::UI {

class NotificationButton;

// On notched and very wide phones it keeps further from the edges.
class HUD final : public Widget
{
public:
    void SetQuestsButton(NotificationButton& button);
    void OnQuestsNotification(bool notify) const;

private:
    void OnStart() override;

    Handle<NotificationButton> _questsButton;
};

} // namespace Nimbo::UI
