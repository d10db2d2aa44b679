/*
 * Builds the legal agreement, privacy and settings windows from the kit's frames, rows, switches
 * and buttons. Each builder lays out its controls first, since the window component it adds next
 * takes references to them; clicks and toggles that call the window can only be bound after that.
 * The heights of the privacy and settings windows are summed by hand from the constants that size
 * their rows, so a new row has to enter the sum as well. All three windows work on the one
 * GameSettings object that the GameAssets service holds.
 */
#include "content/monetisation/Monetisation.h"
#include "content/monetisation/MonetisationAssets.h"
#include "content/sounds/GameSounds.h"
#include "content/startup/GameAssets.h"
#include "content/startup/SceneParts.h"
#include "content/windows/kit/Buttons.h"
#include "content/windows/kit/Displays.h"
#include "content/windows/kit/WindowFrame.h"
#include "content/windows/welcome/WelcomeWindows.h"
#include "game/core/GameSettings.h"
#include "game/core/GameUtility.h"
#include "game/core/Language.h"
#include "game/monetisation/IAPManager.h"
#include "game/monetisation/PurchaseListeners.h"
#include "game/services/Analytics.h"
#include "platform/base/Version.h"
#include "platform/scene/Runtime.h"
#include "ui/framework/TextTerms.h"
#include "ui/screens/ConsentWindows.h"
#include "ui/screens/LegalLinks.h"
#include "ui/screens/SettingsWindow.h"

namespace Nimbo::Content {
namespace {

using namespace Theme;

constexpr float kRowHeight = 128;
constexpr float kConsentHeight = 190;
constexpr float kLanguagesHeight = 180;
// The 10 is the bottom padding that kLip takes out of the line, so the buttons in it keep the full
// kTapSize. In the same way a line of 150 leaves buttons of 140.
constexpr float kSmallButtonHeight = kTapSize + 10;
// A line of buttons is taller than they are, for their lips.
constexpr Insets kLip{.bottom = 10};

GameSettings& PlayerSettings()
{
    return Runtime::Service<GameAssets>().settings;
}

Anchoring Tall(float height)
{
    return Anchoring::Sized(0, height);
}

SceneObject& AddLines(const WindowFrame& frame)
{
    return AddColumn(frame.body, "Lines", Anchoring::Fill(), {.spacing = kGap});
}

SceneObject& AddButtonLine(SceneObject& lines, std::string name, float height)
{
    return AddRow(lines, std::move(name), Tall(height), {.spacing = kGap, .padding = kLip});
}

// It shares its line evenly with the others.
TextButton AddLineButton(SceneObject& line, const std::string& term, const Tone& tone)
{
    const TextButton button = AddTextButton(line, term, Tall(0), tone);
    Flexible(button.object);
    // Only the caption's size changes here, to 38; the rest of its format is kept. Tones with any
    // other light colour keep the size that AddTextButton gave them.
    if (tone.light == kWhite)
        button.caption.label().SetFormat(Sized(button.caption.label().format(), 38));
    return button;
}

// The term has {0} and {1} around the name of the privacy policy, and {2} and {3} around that of the terms. Without
// an address a name is plain text.
void AddLegalText(SceneObject& parent, const std::string& term, const Anchoring& anchoring, const TextFormat& format)
{
    const Links& links = Runtime::Service<Links>();
    FormatArguments tags;
    // Each address adds exactly two entries, an opening and a closing one, in the order privacy
    // policy, then terms. An empty address still adds both, as empty strings: otherwise the tags
    // for the terms would slide from {2} and {3} to {0} and {1} and wrap the wrong name.
    for (const auto& [id, address] : {std::pair("0", links.privacyPolicy), std::pair("1", links.termsOfService)})
    {
        // The id, 0 for the privacy policy and 1 for the terms, is all that the link carries; the
        // address itself stays out of the text.
        tags.emplace_back(address.empty() ? "" : std::string("<link=\"") + id + "\"><style=\"link\">");
        tags.emplace_back(std::string(address.empty() ? "" : "</style></link>"));
    }
    LocalizedText& text = AddLocalizedLabel(parent, "", anchoring, format);
    UI::SetTerm(text, term, std::move(tags));
    // The label has to be hit by raycasts, or taps on its links would not reach the handler added
    // below.
    text.label().SetRaycastTarget(true);
    text.object().Add<UI::LegalAgreementLinksHandler>();
}

// Refers to the parts of a finished row and owns none of them, so it can be copied or dropped
// freely.
struct SwitchRow
{
    SceneObject& card;
    // The room between the icon and the switch.
    SceneObject& text;
    UI::SimpleToggle& toggle;
};

SwitchRow AddSwitchRow(SceneObject& lines, const std::string& name, const Sprite& symbol, const Tone& tone,
                       float height)
{
    SceneObject& card = AddCard(lines, name + "Row", Tall(height));
    AddIconTile(card, symbol, Anchoring::At(Anchor::kLeft, {20, 0}, {92, 92}), tone).SetColor(tone.dark);
    // The insets follow from the two neighbours. The icon ends at 20 + 92 = 112, and text from 136
    // leaves 24 beside it; the switch takes 24 + 150 = 174 from the right, and 196 leaves 22.
    return {card, AddElement(card, "Text", Anchoring::Fill({136, 12, 196, 12})),
            AddSwitch(card, name, Anchoring::At(Anchor::kRight, {-24, 0}, {150, kTapSize}))};
}

// The name serves twice: "Sounds" names the row "SoundsRow" and picks the term "Settings.Sounds".
// Renaming a setting here therefore means renaming its term.
UI::SimpleToggle& AddSetting(SceneObject& lines, const std::string& name, const Sprite& symbol, const Tone& tone)
{
    const SwitchRow row = AddSwitchRow(lines, name, symbol, tone, kRowHeight);
    AddLocalizedLabel(row.text, "Settings." + name, Anchoring::Fill(), Left(kHeading));
    return row.toggle;
}

UI::SimpleToggle& AddConsent(SceneObject& lines, const std::string& name, const Sprite& symbol, const Tone& tone)
{
    const SwitchRow row = AddSwitchRow(lines, name, symbol, tone, kConsentHeight);
    // The title takes the top 68 of the row, and the description is inset by the same 68, so the
    // two numbers must change together.
    AddLocalizedLabel(row.text, "Privacy." + name, Anchoring::Top(68, {.top = 4}), Left(Sized(kHeading, 42)));
    AddLocalizedLabel(row.text, "Privacy." + name + ".Description", Anchoring::Fill({.top = 68}), Left(kCaption));
    return row.toggle;
}

void AddLanguageButton(SceneObject& line, Utils::COUNTRY_CODE code)
{
    // The code's name is the key to everything shown on the button: for en_GB, the sprite
    // "flag_en_GB" and the term "Language.en_GB".
    const std::string name(Utils::NameOf(code));
    Button& button = Flexible(AddButton(line, name, Tall(0), kCard));
    // A disabled language button is tinted instead of greyed: 45% of the way from light green to
    // white, at full saturation.
    button.SetColors({.disabled = Lerp(kGreen.light, kWhite, 0.45f), .disabledSaturation = 1});
    AddPicture(button.object(), Sprite("flag_" + name), Anchoring::At(Anchor::kTop, {0, -14}, {104, 104}));
    AddLocalizedLabel(button.object(), "Language." + name, Anchoring::Bottom(52, Insets::All(14)), Sized(kFigure, 36));
    button.object().Add<UI::LanguageButton>(code, button);
    button.onClick.Bind(Sounds().tap, &UI::SoundDefinition::Play);
    // The tap comes after this function has returned, so the code is captured by value.
    button.onClick.Bind(button, [code] { ChooseLanguage(code); });
}

void AddLanguages(SceneObject& lines)
{
    using enum Utils::COUNTRY_CODE;
    SceneObject& line = AddRow(lines, "Languages", Tall(kLanguagesHeight), {.spacing = kGap});
    // A language added here needs a flag sprite and a term under its code's name. The buttons
    // share one row, so each also gets narrower.
    for (const Utils::COUNTRY_CODE code : {en_GB, en_US, pl})
        AddLanguageButton(line, code);
}

// Only those that have an address.
void AddLinkButtons(SceneObject& line, UI::SettingsWindow& window)
{
    const Links& links = Runtime::Service<Links>();
    // The GameUtility component exists only to answer this button, so it is added to the line
    // together with it.
    if (!links.supportEmail.empty())
        AddLineButton(line, "Settings.Contact", kSnow)
            .button.onClick.Bind(line.Add<GameUtility>(), &GameUtility::ContactUs);
    if (!links.privacyPolicy.empty())
        AddLineButton(line, "Settings.PrivacyPolicy", kSnow)
            .button.onClick.Bind(window, &UI::SettingsWindow::OpenPrivacyPolicyURL);
    if (!links.termsOfService.empty())
        AddLineButton(line, "Settings.Terms", kSnow)
            .button.onClick.Bind(window, &UI::SettingsWindow::OpenTermsOfServiceURL);
}

// Has to test the same addresses as AddLinkButtons. The settings window relies on it both to
// reserve the height of the links line and to create it; an address known to only one of the two
// would give an empty line or a missing button.
bool HasLinks()
{
    const Links& links = Runtime::Service<Links>();
    return !links.supportEmail.empty() || !links.privacyPolicy.empty() || !links.termsOfService.empty();
}

} // namespace

void BuildLegalAgreementWindow(SceneObject& root, UI::PanelOpener& privacy, UI::PanelConnector& self)
{
    const WindowFrame frame = AddWindowFrame(
        root, {.titleTerm = "Panel.Title.Legal", .icon = Sprite("plane"), .bodyHeight = 620, .closable = false});
    SceneObject& lines = AddLines(frame);
    // The card takes whatever the two button lines and the gaps leave of the 620, so a longer text
    // needs a taller body.
    SceneObject& card = Flexible(AddCard(lines, "Agreement", Tall(0)));
    AddLegalText(card, "Legal.Text", Anchoring::Fill(Insets::Axes(44, 24)), kBody);
    const TextButton accept = AddLineButton(AddButtonLine(lines, "Accept", 150), "Legal.Accept", kGreen);
    SceneObject& others = AddButtonLine(lines, "Others", kSmallButtonHeight);
    const TextButton quit = AddLineButton(others, "Legal.Quit", kSnow);
    const TextButton options = AddLineButton(others, "Legal.Options", kSnow);

    auto& window = root.Add<UI::LegalAgreementWindow>(PlayerSettings(), options.object, PopUp(Priority::kRequest));
    window.onShow().Bind(Runtime::Service<MonetisationAssets>().analytics, &Analytics::LogLegalAgreementShown);
    accept.button.onClick.Bind(window, &UI::LegalAgreementWindow::AcceptLegalAgreement);
    accept.button.onClick.Bind(window, &UI::Panel::Dismiss);
    quit.button.onClick.Bind(window, &UI::LegalAgreementWindow::QuitGame);
    options.button.onClick.Bind(window, &UI::Panel::Dismiss);
    // Both are captured by reference and used at the time of the click, so the opener and the
    // connector must outlive this window.
    options.button.onClick.Bind(privacy, [&privacy, &self] { privacy.OpenPanelWithContext(self); });
}

void BuildPrivacySettingsWindow(SceneObject& root)
{
    const bool firstStart = !PlayerSettings().legalAgreement();
    // The terms row is counted only while no agreement is stored, though it is built in either
    // case and its card handed to the window. Gaps aside, that makes 2 * 190 + 128 + 150 = 658
    // before the agreement and 530 after it.
    const float height = 2 * (kConsentHeight + kGap) + (firstStart ? kRowHeight + kGap : 0) + 150;
    const WindowFrame frame =
        AddWindowFrame(root, {.titleTerm = "Panel.Title.Privacy", .icon = Sprite("lock"), .bodyHeight = height});
    // Clear of the loading screen's logo.
    if (firstStart)
        root.GetOrAdd<RectTransform>().SetAnchoredPosition({0, -60});
    SceneObject& lines = AddLines(frame);
    UI::SimpleToggle& ads = AddConsent(lines, "PersonalizedAds", Sprite("ondemand_video"), kPurple);
    UI::SimpleToggle& analytics = AddConsent(lines, "Analytics", Sprite("insert_chart"), kBlue);
    const SwitchRow terms = AddSwitchRow(lines, "Terms", Sprite("description"), kGreen, kRowHeight);
    AddLegalText(terms.text, "Privacy.Terms", Anchoring::Fill(), Left(Sized(kBody, 36)));
    Button& accept = AddLineButton(AddButtonLine(lines, "Accept", 150), "Privacy.Accept", kGreen).button;

    // The parts are matched by position, and ads and analytics have the same type: swapped, they
    // would still compile.
    frame.Serve(root.Add<UI::PrivacySettingsWindow>(
        UI::PrivacySettingsWindow::Parts{PlayerSettings(), accept, ads, analytics, terms.toggle, terms.card},
        PopUp(Priority::kWindowOverWindow)));
}

void BuildSettingsWindow(SceneObject& root, UI::PanelOpener& privacy)
{
    const int buttonLines = HasLinks() ? 2 : 1;
    // Three switch rows, the languages, one or two button lines, and 64 for the footer of 40 with
    // the gap above it. With links that is 384 + 180 + 64 = 628, plus five gaps and two button
    // lines.
    const float height = 3 * (kRowHeight + kGap) + kLanguagesHeight + buttonLines * (kGap + kSmallButtonHeight) + 64;
    const WindowFrame frame =
        AddWindowFrame(root, {.titleTerm = "Panel.Title.Settings", .icon = Sprite("settings"), .bodyHeight = height});
    SceneObject& lines = AddLines(frame);
    UI::SimpleToggle& sounds = AddSetting(lines, "Sounds", Sprite("volume_up"), kBlue);
    UI::SimpleToggle& music = AddSetting(lines, "Music", Sprite("music_note"), kPurple);
    UI::SimpleToggle& notifications = AddSetting(lines, "Notifications", Sprite("notifications"), kGold);
    AddLanguages(lines);
    SceneObject& account = AddButtonLine(lines, "Account", kSmallButtonHeight);
    const TextButton restore = AddLineButton(account, "Button.RestorePurchases", kSnow);
    const TextButton options = AddLineButton(account, "Legal.Options", kSnow);

    // Music comes before sounds in the parts, the reverse of their order on screen. All three
    // toggles share a type, so the compiler would not notice a mix-up.
    auto& window = root.Add<UI::SettingsWindow>(
        UI::SettingsWindow::Parts{PlayerSettings(), music, sounds, notifications, options.object}, PopUp());
    frame.Serve(window);
    // Follows the window's creation because the link buttons bind to its methods.
    if (HasLinks())
        AddLinkButtons(AddButtonLine(lines, "Links", kSmallButtonHeight), window);

    // The footer names the version, and answers the restore button.
    LocalizedText& footer = AddLocalizedLabel(lines, "", Tall(40), kCaption);
    // Setting the term at each showing, not once, also clears a "restored" message left from the
    // last time.
    window.onShow().Bind(footer,
                         [&footer] { UI::SetTerm(footer, "Settings.Version", {std::string(ApplicationVersion())}); });
    // Waits for the purchases to report back; the click on the button alone changes nothing in the
    // footer.
    GetParts<MonetisationParts>().purchases.onPurchasesRestored.Add(footer,
                                                                    [&footer] { footer.SetTerm("Shop.Restored"); });

    // For sounds and music the save is bound ahead of ApplySettings, so that the settings already
    // hold the new state when they are applied. Keep that order.
    sounds.onStateChanged.Bind(window, &UI::SettingsWindow::SaveSoundState);
    sounds.onStateChanged.Bind(Loudspeakers::Get(), &Loudspeakers::ApplySettings);
    music.onStateChanged.Bind(window, &UI::SettingsWindow::SaveMusicState);
    music.onStateChanged.Bind(Loudspeakers::Get(), &Loudspeakers::ApplySettings);
    notifications.onStateChanged.Bind(window, &UI::SettingsWindow::SaveNotificationsState);
    restore.button.onClick.Bind(Runtime::Service<GameAssets>().purchases, &IAPManager::RestorePurchases);
    // Unlike the legal window, this passes no context: AddSettings in Welcome.cpp reopens the
    // settings whenever the privacy window shows.
    options.button.onClick.Bind(privacy, &UI::PanelOpener::OpenPanel);
}

} // namespace Nimbo::Content
