// What stays on the screen around the airport: the counters, and the places where each feature puts its button.
#pragma once

#include "content/windows/kit/Buttons.h"
#include "ui/framework/Notices.h"

#include <array>

namespace Nimbo::UI {
class CurrencyIndicator;
class HUD;
} // namespace Nimbo::UI

namespace Nimbo::Content {

struct HudButton : ButtonParts
{
    Image& icon;
    // Hidden. Give it to the NotificationButton that goes on `object`.
    UI::NotificationButton::Badge badge;
};

struct Hud
{
    // From left to right along the bottom.
    enum class Menu
    {
        Quests,
        Research,
        Upgrades,
        Boosters,
        Shop
    };

    struct Counter
    {
        UI::CurrencyIndicator& indicator;
        // The whole counter, which leads to the shop.
        Button& button;
    };

    UI::HUD& root;
    // By CurrencyType.
    std::array<Counter, 3> counters;
    ButtonParts settings;
    std::array<HudButton, 5> menuButtons;
    // Empty places under the counters, 400 by 88: for the prestige stars, and for happiness.
    SceneObject& statusLeft;
    SceneObject& statusRight;
    // Columns down the two sides, which a sheet fades out. On the left is news and on the right are offers.
    SceneObject& leftRail;
    SceneObject& rightRail;
    // Everything along the bottom, which a sheet covers while it is up.
    SceneObject& menuBar;

    const HudButton& menu(Menu entry) const { return menuButtons.at(static_cast<std::size_t>(entry)); }
};

// Where the HUD shows something, in screen pixels, as it is laid out at the end of this frame. What floats over the
// airport keeps clear of these.
class HudFootprint final : public Component
{
public:
    const std::vector<Rect>& rects() const;
    // The part of the screen that no cut-out or rounded corner hides.
    static Rect view();
    // Whether a box of the screen lies wholly in the view and clear of the HUD.
    bool IsClear(const Rect& box) const;

private:
    // Kept from frame to frame, so that measuring allocates nothing.
    mutable std::vector<Canvas::Item> _items;
    mutable std::vector<Rect> _rects;
    mutable std::int64_t _frame = -1;
};

// `overlay` is the topmost place on any canvas, for the coins to fly over.
Hud BuildHud(SceneObject& canvas, SceneObject& overlay);

// A round button at the end of a rail. Deactivate its object and the others close up.
HudButton AddRailButton(SceneObject& rail, std::string name, const Sprite& icon);

// A small dark pill across the bottom or the top edge of a button, for a countdown. Its parent object is the pill.
Label& AddTimerTag(SceneObject& button, const Vec2& edge = Anchor::kBottom);

} // namespace Nimbo::Content
