// The interface's buttons. Each gives way when pressed, clicks, and turns grey when it cannot be used.
#pragma once

#include "content/windows/kit/Theme.h"
#include "platform/widgets/Widgets.h"
#include "ui/framework/ButtonTransition.h"
#include "ui/framework/ProgressBars.h"
#include "ui/hud/CurrencyButton.h"

namespace Nimbo::Content {

struct ButtonParts
{
    SceneObject& object;
    Button& button;
    UI::ButtonTransition& transition;
    Image& face;
    ShineEffect& shine;
};

struct TextButton : ButtonParts
{
    LocalizedText& caption;
};

// One with nothing on it yet.
ButtonParts AddBlankButton(SceneObject& parent, std::string name, const Anchoring& anchoring, const BoxStyle& style);
// Named after its term. The icon goes before the caption.
TextButton AddTextButton(SceneObject& parent, const std::string& term, const Anchoring& anchoring,
                         const Theme::Tone& tone = Theme::kGreen, const Sprite& icon = {});
// Round, and named after its sprite.
ButtonParts AddIconButton(SceneObject& parent, const Sprite& icon, const Anchoring& anchoring, const Theme::Tone& tone);

// The look of a paying button: an optional caption above a currency icon and a price. With `captioned` and no term, the
// owner writes the caption.
struct PriceLook
{
    std::string captionTerm;
    bool captioned = !captionTerm.empty();
    Theme::Tone tone = Theme::kGreen;
    // Holding it down buys again and again.
    bool repeats = false;
};

UI::CurrencyButton::Parts AddPriceFace(SceneObject& parent, std::string name, const Anchoring& anchoring,
                                       const PriceLook& look);

// T is CurrencyButton or a kind of it, made from the face and `args`. Only its spent event is left to bind.
template <std::derived_from<UI::CurrencyButton> T = UI::CurrencyButton, class... Args>
T& AddPriceButton(SceneObject& parent, std::string name, const Anchoring& anchoring, const PriceLook& look,
                  Args&&... args)
{
    const UI::CurrencyButton::Parts face = AddPriceFace(parent, std::move(name), anchoring, look);
    T& button = face.button.object().Add<T>(face, std::forward<Args>(args)...);
    face.button.onClick.Bind(button, &UI::CurrencyButton::OnClick);
    return button;
}

struct Tab
{
    std::string term;
    // Active while this tab is chosen.
    SceneObject& page;
};

// A bar of tabs, with the first chosen. Clicking one of the buttons, or raising its click, chooses its tab.
std::vector<Button*> AddTabs(SceneObject& parent, const Anchoring& anchoring, const std::vector<Tab>& tabs);

// An on/off switch, best at 150 by 88.
UI::SimpleToggle& AddSwitch(SceneObject& parent, std::string name, const Anchoring& anchoring);

} // namespace Nimbo::Content
