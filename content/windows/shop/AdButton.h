// The purple button that plays a rewarded ad.
#pragma once

#include "platform/widgets/RectTransform.h"
#include "ui/screens/RewardedAdButton.h"

namespace Nimbo::Content {

// Its click and its analytics are bound: only its watched event is left. Without a term, the owner sets its text.
UI::RewardedAdButton& AddRewardedAdButton(SceneObject& parent, const Anchoring& anchoring, AD_TYPE type,
                                          const std::string& term = "Button.WatchAd");

} // namespace Nimbo::Content
