// A card that stays on the screen while the game cannot be saved, saying why, and that says once that a damaged save
// was put aside and a new game begun.
#pragma once

#include "platform/scene/Component.h"

namespace Nimbo {
class LocalizedText;
class SaveHealth;
} // namespace Nimbo

namespace Nimbo::UI {

// Lives on an object that stays active, and shows or hides the card.
class SaveNotice final : public Component
{
public:
    SaveNotice(SaveHealth& health, SceneObject& card, LocalizedText& text) : _health(health), _card(card), _text(text)
    {}

    // The tap on the card. A failure goes only when a save succeeds.
    void Dismiss();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Refresh();

    SaveHealth& _health;
    SceneObject& _card;
    LocalizedText& _text;
};

} // namespace Nimbo::UI
