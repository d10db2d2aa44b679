// The cards that the sections' pages are made of. A card with the term T is titled T and explained by "T.Hint".
#pragma once

#include "content/windows/kit/Theme.h"
#include "platform/widgets/Widgets.h"
#include "ui/screens/AircraftClassViews.h"
#include "ui/screens/AttributeDisplays.h"
#include "ui/screens/StandsViews.h"

namespace Nimbo::Content {

inline constexpr float kRowHeight = 146;
inline constexpr float kRowPitch = kRowHeight + 18;
inline constexpr float kMilestoneRowHeight = 210;
inline constexpr float kStandItemHeight = 100;

struct RowLook
{
    std::string name;
    std::string term;
    Sprite icon;
    Theme::Tone tone;
};

// `top` is the distance from the parent's upper edge.
UI::AttributeDisplay& AddAttributeRow(SceneObject& parent, float top, const RowLook& look);
// At the top, with the way to the next multiplier below it.
UI::AttributeDisplay& AddMilestoneRow(SceneObject& parent, const RowLook& look);
// For a row of tiles.
UI::BoosterAttributeDisplay& AddBoosterTile(SceneObject& row, std::string name);

struct Offer
{
    SceneObject& card;
    UI::CurrencyButton& button;
};

// The buttons of these two and of the rows lie in different places, so that a second tap on one of them cannot buy
// what has just taken its place.
Offer AddUnlockOffer(SceneObject& parent, const RowLook& look);
Offer AddHireOffer(SceneObject& parent, const RowLook& look);

// Fills the parent: a large picture over a title and its hint.
SceneObject& AddNoticeCard(SceneObject& parent, const RowLook& look);
// Along the parent's bottom.
void AddTip(SceneObject& parent, const std::string& term);

Template<UI::RecyclerItem> StandItemTemplate(const Sprite& icon, const Theme::Tone& tone, bool showsClass);
UI::AircraftClassUpgradeView& AddClassUpgradeCard(SceneObject& parent);
UI::AircraftClassDisplay& AddMaxClassCard(SceneObject& parent);

} // namespace Nimbo::Content
