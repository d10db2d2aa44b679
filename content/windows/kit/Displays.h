// The pieces that show something: cards, figures, bars, badges and lists.
#pragma once

#include "content/windows/kit/Theme.h"
#include "platform/widgets/Widgets.h"
#include "ui/framework/ListPanel.h"
#include "ui/framework/Notices.h"
#include "ui/framework/ProgressBars.h"

namespace Nimbo::Content {

// A root object with a canvas of its own, in front of those of a lower order. An airport's are all below 90.
SceneObject& AddFullScreenCanvas(Scene& scene, std::string name, int sortingOrder);

SceneObject& AddCard(SceneObject& parent, std::string name, const Anchoring& anchoring);
// A white disc to go behind a picture.
SceneObject& AddHalo(SceneObject& parent, const Anchoring& anchoring);

// A picture on a pale rounded square. Answers the picture.
Image& AddIconTile(SceneObject& parent, const Sprite& icon, const Anchoring& anchoring,
                   const Theme::Tone& tone = Theme::kBlue);

// An icon and, beside it, a label for a number. The pair keeps to the side that the format aligns to.
Label& AddFigure(SceneObject& parent, const Sprite& icon, const Anchoring& anchoring,
                 const TextFormat& format = Theme::kFigure);

// A track with a fill, for a progress bar to drive.
Slider& AddTrack(SceneObject& parent, std::string name, const Anchoring& anchoring, const Theme::Tone& tone);
// The same, with its value text across it.
UI::SliderProgressBar& AddProgressBar(SceneObject& parent, const Anchoring& anchoring,
                                      const Theme::Tone& tone = Theme::kBlue);
// Three quarters of a ring, open at the bottom.
UI::QuarterCircleProgressBar& AddDial(SceneObject& parent, const Anchoring& anchoring, const Theme::Tone& tone,
                                      float thickness);
UI::StarProgressBar& AddStars(SceneObject& parent, const Anchoring& anchoring, int count = 5);

// A red dot with an exclamation mark on the parent's top right corner. It starts hidden.
UI::NotificationButton::Badge AddBadge(SceneObject& parent);

// A scrolling list of the panel's data.
UI::RecyclerLayout& AddList(SceneObject& parent, const Anchoring& anchoring, const UI::RecyclerLayout::Settings& grid,
                            UI::ListPanel& panel, Template<UI::RecyclerItem> row);

} // namespace Nimbo::Content
