/*
 * Assembles the rewarded ad button from a text button, adds the labels for its other states, and
 * binds its click and its analytics, so that callers only have to attach the reward.
 */
#include "content/windows/shop/AdButton.h"

#include "content/monetisation/MonetisationAssets.h"
#include "content/windows/kit/Buttons.h"
#include "game/services/Analytics.h"
#include "platform/scene/Runtime.h"

namespace Nimbo::Content {

UI::RewardedAdButton& AddRewardedAdButton(SceneObject& parent, const Anchoring& anchoring, AD_TYPE type,
                                          const std::string& term)
{
    const auto& assets = Runtime::Service<MonetisationAssets>();
    const TextButton face = AddTextButton(parent, term, anchoring, Theme::kPurple, Sprite("play_circle_filled"));
    face.object.SetName("WatchAd");
    // The labels for "unavailable" and "loading" go into the row that already holds the caption,
    // so that all three share one place. The row is found as the caption's parent, which ties this
    // to how AddTextButton nests its objects.
    SceneObject& row = *face.caption.object().parent();
    const auto addState = [&row](std::string stateTerm) -> Label& {
        return FitText(AddLocalizedLabel(row, std::move(stateTerm), Anchoring::Sized(0, 64), Theme::kButtonText))
            .label();
    };

    auto& button = face.object.Add<UI::RewardedAdButton>(
        UI::RewardedAdButton::Parts{.adType = type,
                                    .adManager = assets.ads,
                                    .button = face.button,
                                    .label = face.caption.label(),
                                    .unavailableLabel = addState("Button.AdUnavailable"),
                                    .loadingLabel = addState("Button.AdLoading"),
                                    .shine = &face.shine});
    // Must come after the component is added, since the component is the receiver of the click.
    face.button.onClick.Bind(button, &UI::RewardedAdButton::OnClick);
    button.onRewardedAdShown.Bind(assets.analytics, &Analytics::LogAdShown);
    button.onRewardedAdWatched.Bind(assets.analytics, &Analytics::LogAdWatched);
    return button;
}

} // namespace Nimbo::Content
