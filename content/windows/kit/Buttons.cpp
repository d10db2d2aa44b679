/*
 * Builds the buttons in layers. AddBlankButton makes a face with its shine, its locked look and
 * its tap sound, and the text, icon and price buttons put their content on it. Tabs and switches
 * start from a transparent button instead, which takes the click while the shapes inside it show
 * the state. What a click means is left to the caller, except for tabs and switches, which bind it
 * themselves.
 */
#include "content/windows/kit/Buttons.h"

#include "content/sounds/GameSounds.h"
#include "content/startup/GameAssets.h"
#include "platform/scene/Runtime.h"
#include "ui/framework/ClickableComponent.h"

namespace Nimbo::Content {
namespace {

using namespace Theme;

constexpr LayoutGroup::Settings kCentredRow{.spacing = 12, .along = Align::Center, .across = Align::Center};

// White text would be lost on a tone whose light colour is white, such as kSnow, so that gets ink
// at the same size. The other tones get the white button text.
TextFormat CaptionOn(const Tone& tone)
{
    return tone.light == kWhite ? Tinted(Sized(kHeading, kButtonText.size), kInk) : kButtonText;
}

// The inset of 8 points inwards from either end: to the right at the left end, and to the left at
// the right one.
Image& AddKnob(SceneObject& track, const Vec2& side)
{
    const Vec2 inset(side.x == 0 ? 8 : -8, 0);
    return AddBox(track, "Knob", Anchoring::At(side, inset, {60, 60}),
                  {.fill = kWhite, .radius = BoxStyle::kRound, .shadow = {6, {0, -3}}});
}

} // namespace

ButtonParts AddBlankButton(SceneObject& parent, std::string name, const Anchoring& anchoring, const BoxStyle& style)
{
    Button& button = AddButton(parent, std::move(name), anchoring, style);
    SceneObject& object = button.object();
    Image& face = *object.Get<Image>();
    // Made before the transition, which keeps the address it is given in its settings.
    auto& shine = object.Add<ShineEffect>(face);
    auto& transition = object.Add<UI::ButtonTransition>(UI::ButtonTransition::Settings{
        .shine = &shine,
        .buttonLockedColorSet = UI::ColorBlock{.normal = {0.87f, 0.9f, 0.96f}, .highlighted = {0.84f, 0.87f, 0.93f}},
        .buttonUnlockedColorSet = UI::ColorBlock()});
    button.onClick.Bind(Sounds().tap, &UI::SoundDefinition::Play);
    return {object, button, transition, face, shine};
}

TextButton AddTextButton(SceneObject& parent, const std::string& term, const Anchoring& anchoring, const Tone& tone,
                         const Sprite& icon)
{
    const ButtonParts parts = AddBlankButton(parent, term, anchoring, Chunky(tone));
    SceneObject& row = AddRow(parts.object, "Content", Anchoring::Fill(Insets::Axes(20, 6)), kCentredRow);
    if (icon)
        AddPicture(row, icon, Anchoring::Sized(64, 64));
    // `parts` fills the ButtonParts base, and the fitted text becomes the caption.
    return {parts, FitText(AddLocalizedLabel(row, term, Anchoring::Sized(0, 64), CaptionOn(tone)))};
}

ButtonParts AddIconButton(SceneObject& parent, const Sprite& icon, const Anchoring& anchoring, const Tone& tone)
{
    const ButtonParts parts = AddBlankButton(parent, icon.name(), anchoring, Chunky(tone, BoxStyle::kRound));
    const bool isSymbol = icon.symbol() != 0;
    // The icon covers the middle 66 per cent of each side, about 63 on a button of 96. A symbol
    // takes the caption's colour, while a picture is tinted white and so keeps its own.
    AddPicture(parts.object, icon, Anchoring::Between(Vec2(0.17f), Vec2(0.83f)),
               isSymbol ? CaptionOn(tone).color : kWhite);
    return parts;
}

UI::CurrencyButton::Parts AddPriceFace(SceneObject& parent, std::string name, const Anchoring& anchoring,
                                       const PriceLook& look)
{
    const ButtonParts parts = AddBlankButton(parent, std::move(name), anchoring, Chunky(look.tone));
    if (look.repeats)
        parts.object.Add<UI::ButtonAccelerator>();

    // Stays null on a button without a caption, so whoever uses the returned parts must allow for
    // that.
    Label* caption = nullptr;
    // The share of the height that the price takes. On a captioned button of 124 the price has the
    // lower 74 or so, and the caption starts at 0.56, overlapping it slightly. Without a caption
    // the price has it all.
    const float split = look.captioned ? 0.6f : 1;
    if (look.captioned)
    {
        const Anchoring top = Anchoring::Between({0, split - 0.04f}, {1, 1}, {14, 6, 14, 0});
        const float size = anchoring.sizeDelta.y > kButtonHeight ? 38 : 32;
        caption = &AddLocalizedLabel(parts.object, look.captionTerm, top, Sized(CaptionOn(look.tone), size)).label();
    }
    SceneObject& row =
        AddRow(parts.object, "Price", Anchoring::Between({0, 0}, {1, split}, Insets::Axes(14, 6)), kCentredRow);
    Image& icon = AddPicture(row, UI::SpriteOf(CurrencyType::Coin), Anchoring::Sized(52, 52));
    Label& price = FitText(AddLabel(row, "", Anchoring::Sized(0, 56), CaptionOn(look.tone)));
    return {&Runtime::Service<GameAssets>().bank, parts.button, caption, price, icon, &parts.shine};
}

// The returned buttons are in the order of `tabs`, which must not be empty: choosing the first
// would throw.
std::vector<Button*> AddTabs(SceneObject& parent, const Anchoring& anchoring, const std::vector<Tab>& tabs)
{
    struct Face
    {
        Image* box;
        Label* label;
        SceneObject* page;
    };

    SceneObject& bar = AddBox(parent, "Tabs", anchoring, kHollow).object();
    bar.Add<LayoutGroup>(Axis::Horizontal, LayoutGroup::Settings());
    std::vector<Button*> buttons;
    std::vector<Face> faces;
    for (const Tab& tab : tabs)
    {
        Button& button = Flexible(AddButton(bar, tab.term, Anchoring::Sized(0, 0), {.fill = kWhite.WithAlpha(0)}));
        Image& box = AddBox(button.object(), "Chosen", Anchoring::Fill(Insets::All(7)), {.fill = kWhite, .radius = 26});
        LocalizedText& text = AddLocalizedLabel(button.object(), tab.term, Anchoring::Fill(Insets::Axes(20, 8)),
                                                Tinted(Sized(kHeading, 38), kWhite));
        buttons.push_back(&button);
        faces.push_back({&box, &text.label(), &tab.page});
    }

    // Holds its own copy of the faces, because the click handlers outlive this function. The pages
    // are told apart by address, so each tab needs a page of its own.
    const auto choose = [faces](const SceneObject* page) {
        for (const Face& face : faces)
        {
            face.box->SetEnabled(face.page == page);
            face.label->SetColor(face.page == page ? kBlue.dark : kSoftInk);
            face.page->SetActive(face.page == page);
        }
    };
    for (std::size_t i = 0; i < tabs.size(); ++i)
        buttons[i]->onClick.Bind(bar, [choose, page = faces[i].page] { choose(page); });
    // Also hides the other pages and sets the labels' colours, which are all white until now.
    choose(faces.at(0).page);
    return buttons;
}

UI::SimpleToggle& AddSwitch(SceneObject& parent, std::string name, const Anchoring& anchoring)
{
    Button& button = AddButton(parent, std::move(name), anchoring, {.fill = kWhite.WithAlpha(0)});
    // Both vertical anchors are at the middle, so the negative insets make the track 76 high
    // whatever the button's height. A knob of 60 then has 8 to spare above and below, as it has at
    // its end.
    SceneObject& track =
        AddBox(button.object(), "Track", Anchoring::Between({0, 0.5f}, {1, 0.5f}, Insets::Axes(0, -38)),
               {.fill = kSnow.dark, .radius = BoxStyle::kRound})
            .object();
    // Added before the knobs, so that they lie over it.
    Image& lit = AddBox(track, "Lit", Anchoring::Fill(), {.fill = kGreen.base, .radius = BoxStyle::kRound});
    Image& off = AddKnob(track, Anchor::kLeft);
    Image& on = AddKnob(track, Anchor::kRight);

    auto& toggle = button.object().Add<UI::SimpleToggle>(lit, off, on);
    button.onClick.Bind(toggle, &UI::SimpleToggle::ToggleState);
    button.onClick.Bind(Sounds().tap, &UI::SoundDefinition::Play);
    return toggle;
}

} // namespace Nimbo::Content
