/*
 * Builds the shop as one scrolling column of headed shelves and cards, from the product lists of
 * the catalogue. There are two ways to pay: consumable tiles take super cash and pass from a
 * currency event to consumption, while store buttons hand the purchase to the purchase manager.
 * The shelf builders return their buttons and cards, because the panel is created last and takes
 * references to them. The purchase listener follows the panel on the same root, and the outcome
 * note relies on finding both there.
 */
#include "content/windows/shop/ShopWindow.h"

#include "content/monetisation/MonetisationAssets.h"
#include "content/sounds/GameSounds.h"
#include "content/startup/GameAssets.h"
#include "content/windows/kit/Buttons.h"
#include "content/windows/kit/Displays.h"
#include "content/windows/kit/WindowFrame.h"
#include "game/monetisation/PurchaseListeners.h"
#include "game/progression/Booster.h"
#include "game/services/Analytics.h"
#include "platform/scene/Runtime.h"
#include "ui/screens/ConsumableButtons.h"
#include "ui/screens/IAPButtons.h"
#include "ui/screens/IAPShopPanel.h"

namespace Nimbo::Content {
namespace {

using namespace Theme;

constexpr float kTileHeight = 360;
constexpr float kPriceHeight = kTapSize + 4;
const Anchoring kTilePicture = Anchoring::Top(150, Insets::All(16));
// The parts of a tile are stacked by hand: the picture ends at 16 + 150 = 166, the text runs from
// 170 to 230, and of the tile's 360 that leaves 104 for the button above its margin of 26. A
// change to one of these figures has to be balanced in the others.
const Anchoring kTileText = Anchoring::Top(60, {12, 170, 12, 0});
const Anchoring kTileButton = Anchoring::Bottom(kPriceHeight, {16, 0, 16, 26});

const MonetisationAssets& Assets()
{
    return Runtime::Service<MonetisationAssets>();
}

SceneObject& AddHeader(SceneObject& page, const std::string& term, const std::string& noteTerm = {})
{
    SceneObject& header = AddElement(page, term, Anchoring::Sized(0, 68));
    // Without a note the term takes the whole width; with one it gets the left 42 percent and the
    // note the rest.
    const float split = noteTerm.empty() ? 1 : 0.42f;
    AddLocalizedLabel(header, term, Anchoring::Between({0, 0}, {split, 1}, {12, 10, 0, 0}), Left(kHeading));
    if (!noteTerm.empty())
        AddLocalizedLabel(header, noteTerm, Anchoring::Between({split, 0}, {1, 1}, {0, 14, 12, 0}), Right(kCaption));
    return header;
}

SceneObject& AddShelf(SceneObject& page)
{
    return AddRow(page, "Shelf", Anchoring::Sized(0, kTileHeight), {.spacing = 20});
}

SceneObject& AddTile(SceneObject& shelf, std::string name)
{
    // The tile has no size of its own: being flexible, it shares the shelf with its neighbours, so
    // the number of products sets the width.
    return Flexible(AddCard(shelf, std::move(name), Anchoring::Sized(0, 0)));
}

// Items for super cash

template <class T, class... Args>
T& AddConsumable(SceneObject& shelf, const ConsumableProductConfig& product, const Sprite& icon, const Tone& tone,
                 Args&... args)
{
    // The minutes are part of the name, since the tiles of a shelf share one icon and would
    // otherwise be named alike.
    SceneObject& tile = AddTile(shelf, icon.name() + std::to_string(product.minutes()));
    Image& picture = AddIconTile(tile, icon, kTilePicture, tone);
    Label* bonus = nullptr;
    // A product without a bonus gets no label at all, and the button is given a null pointer for
    // it.
    if (product.bonus() > 0)
        bonus = &AddLabel(tile, "", Anchoring::At(Anchor::kTopRight, {-24, -106}, {80, 56}),
                          Tinted(Sized(kHeading, 44), tone.dark));
    // It stays in colour, only paler, so that the shelf looks inviting with an empty purse too.
    auto& mirror = picture.object().Add<Selectable>(
        &picture, SelectableColors{.disabled = kWhite.WithAlpha(0.7f), .disabledSaturation = 1});

    const UI::ConsumableProductButton::Item item{product, AddLabel(tile, "", kTileText, kFigure), bonus, mirror};
    T& button = AddPriceButton<T>(tile, "Buy", kTileButton, {.tone = kBlue}, item, args...);
    // Paying and consuming are two steps. The spent currency triggers Consume, while the sound,
    // the analytics and the closing of the window wait for onProductConsumed.
    button.onCurrencySpent.Bind(button, &UI::ConsumableProductButton::Consume);
    button.onProductConsumed.Bind(Sounds().upgrade, &UI::SoundDefinition::Play);
    return button;
}

std::vector<UI::SpeedUpTimeButton*> AddSpeedUps(SceneObject& page)
{
    AddHeader(page, "Shop.SpeedUp");
    SceneObject& shelf = AddShelf(page);
    std::vector<UI::SpeedUpTimeButton*> buttons;
    for (const ConsumableProductConfig* product : Assets().shop.speedUps)
    {
        // The trailing argument is passed on by reference through AddConsumable, so the buttons of
        // this shelf work on the one shared speedUp object and not on copies.
        buttons.push_back(
            &AddConsumable<UI::SpeedUpTimeButton>(shelf, *product, Sprite("speed"), kOrange, Assets().speedUp));
        buttons.back()->onProductConsumed.Bind(Assets().analytics, &Analytics::LogResourceSpendSpeedUpTimeBooster);
    }
    return buttons;
}

std::vector<UI::TimeTravelButton*> AddTimeTravels(SceneObject& page)
{
    AddHeader(page, "Shop.TimeTravel", "Shop.TimeTravel.Note");
    SceneObject& shelf = AddShelf(page);
    std::vector<UI::TimeTravelButton*> buttons;
    for (const ConsumableProductConfig* product : Assets().shop.timeTravels)
    {
        buttons.push_back(&AddConsumable<UI::TimeTravelButton>(shelf, *product, Sprite("time_travel"), kBlue));
        buttons.back()->onProductConsumed.Bind(Assets().analytics, &Analytics::LogResourceSpendTimeTravel);
    }
    // BuildShopWindow needs these twice: for the panel's parts and to dismiss the window after a
    // time travel.
    return buttons;
}

// Store products

template <class T = UI::IAPButton, class... Args>
void AddStoreButton(SceneObject& card, const Anchoring& anchoring, const ShopItem& item, Label* contents, Args... args)
{
    // The button comes without a caption, because its text depends on the state of the store: the
    // price, the unavailable and the loading label are put side by side in one row and handed to
    // the button component.
    const ButtonParts face = AddBlankButton(card, "Buy", anchoring, Chunky(kOrange));
    SceneObject& row = AddRow(face.object, "Price", Anchoring::Fill(Insets::Axes(14, 6)), {.along = Align::Center});
    const Anchoring slot = Anchoring::Sized(0, 0);
    const UI::IAPButton::Parts parts{
        .iapManager = Assets().purchases,
        .button = face.button,
        .priceLabel = FitText(AddLabel(row, "", slot, kButtonText)),
        .unavailableLabel = FitText(AddLocalizedLabel(row, "Button.Unavailable", slot, Sized(kButtonText, 34))).label(),
        .loadingLabel = FitText(AddLabel(row, "...", slot, kButtonText)),
        .itemCountLabel = contents,
        .shine = &face.shine,
        .shineWhenActive = std::same_as<T, UI::IAPSpecialOfferButton>};
    // The component is created on the button's own object and receives its clicks. T decides the
    // behaviour: the default is a plain IAPButton, and only IAPSpecialOfferButton gets
    // shineWhenActive set above.
    face.button.onClick.Bind(face.object.Add<T>(parts, *item.product, args...), &UI::IAPButton::OnClick);
}

std::string TitleTermOf(const ShopItem& item)
{
    return "Product." + item.product->productId();
}

void AddCurrencyPacks(SceneObject& page, const std::string& term, const std::vector<ShopItem>& packs, const Tone& tone)
{
    AddHeader(page, term);
    SceneObject& shelf = AddShelf(page);
    for (const ShopItem& pack : packs)
    {
        SceneObject& tile = AddTile(shelf, pack.product->productId());
        AddIconTile(tile, Sprite(pack.icon), kTilePicture, tone);
        // The first reward alone chooses the currency icon, so a pack on these shelves must have
        // at least one reward, and further ones would not be pictured.
        Label& count = AddFigure(tile, UI::SpriteOf(pack.product->rewards().at(0).type()), kTileText);
        AddStoreButton(tile, kTileButton, pack, &count);
    }
}

UI::IAPShopPanel::Pack AddSpecialOffer(SceneObject& page, const ShopItem& pack)
{
    const std::size_t lines = pack.product->rewards().size() + pack.product->boosters().size();
    // The card grows with its contents, 50 for each reward or booster. Six lines would give 150 +
    // 300 = 450 and are raised to the minimum of 460; seven give 500. The list box loses 112 + 24
    // of that, which leaves 364 for seven lines.
    const float height = std::max(460.0f, 150 + 50.0f * static_cast<float>(lines));
    SceneObject& card =
        AddBox(page, pack.product->productId(), Anchoring::Sized(0, height), Chunky(kPurple, 36)).object();
    AddLocalizedLabel(card, TitleTermOf(pack), Anchoring::Top(80, {36, 22, 330, 0}), Left(Sized(kTitle, 56)));
    SceneObject& list =
        AddBox(card, "Contents", Anchoring::Fill({24, 112, 330, 24}), {.fill = kWhite, .radius = 26}).object();
    Label& contents = AddLabel(list, "", Anchoring::Fill({28, 0, 16, 0}), Left(Sized(kHeading, 38)));

    // The title and the list keep 330 free on the right. The side column takes 282 + 24 = 306 of
    // it, so 24 remain as a gap.
    SceneObject& side = AddElement(card, "Side", Anchoring::Right(282, {0, 28, 24, 34}));
    Image& ribbon = AddBox(side, "Value", Anchoring::Top(66), {.fill = kRed.base, .radius = BoxStyle::kRound});
    Label& value = AddLabel(ribbon.object(), "", Anchoring::Fill(Insets::Axes(18, 4)), Sized(kButtonText, 38));
    // The picture fills what the ribbon and the button leave: it starts 12 below the ribbon's 66
    // and stops 14 above the button.
    AddPicture(side, Sprite(pack.icon), Anchoring::Fill({0, 78, 0, kPriceHeight + 26}));
    // The value label and the percentage are extra arguments for the special offer component; the
    // contents label goes in as the item count label.
    AddStoreButton<UI::IAPSpecialOfferButton>(side, Anchoring::Bottom(kPriceHeight + 12), pack, &contents, &value,
                                              pack.valueInPercents);
    return {*pack.product, card};
}

// The card goes once its product is owned.
void AddPermanentProduct(SceneObject& page, const ShopItem& item)
{
    SceneObject& card = AddCard(page, item.product->productId(), Anchoring::Sized(0, 212));
    AddIconTile(card, Sprite(item.icon), Anchoring::At(Anchor::kLeft, {18, 0}, {136, 144}), kGold);
    AddLocalizedLabel(card, TitleTermOf(item), Anchoring::Top(60, {172, 18, 280, 0}), Left(kHeading));
    // The description is taken from the first booster, so a permanent product must have at least
    // one.
    AddLocalizedLabel(card, item.product->boosters().at(0)->descLocalizationTerm(),
                      Anchoring::Bottom(116, {172, 0, 280, 12}), Left(kCaption));
    // There is no amount to show for a permanent product, hence the null label.
    AddStoreButton(card, Anchoring::At(Anchor::kRight, {-20, 4}, {240, kPriceHeight}), item, nullptr);
    // The listener is put on the page and not on the card, so that it does not become inactive
    // along with the card it hides.
    page.Add<IAPDefinitionListener>(*item.product).onProductConsumed.Bind(card, &SceneObject::SetActive, false);
}

void AddRestoreButton(SceneObject& page)
{
    SceneObject& footer = AddElement(page, "Footer", Anchoring::Sized(0, 140));
    AddTextButton(footer, "Button.RestorePurchases", Anchoring::Sized(560, kPriceHeight), kSnow)
        .button.onClick.Bind(Assets().purchases, &IAPManager::RestorePurchases);
}

// A passing line at the foot of the window says how a purchase or a restore went.
void AddOutcomeNote(SceneObject& body, PurchasingListener& purchases)
{
    constexpr float kSecondsShown = 2.5f;
    Image& pill =
        AddBox(body, "Outcome", Anchoring::Bottom(96, Insets::Axes(30, 0)), {.fill = kInk, .radius = BoxStyle::kRound});
    // The pill lies over the lowest part of the shelves, and taps there must still reach what is
    // beneath it.
    pill.SetRaycastTarget(false);
    SceneObject& note = pill.object();
    LocalizedText& text = AddLocalizedLabel(note, "", Anchoring::Fill(Insets::Axes(30, 8)), Sized(kButtonText, 38));
    note.SetActive(false);

    const Action hide(note, &SceneObject::SetActive, false);
    // Makes one handler per message. The handlers outlive this function, so they hold a copy of
    // the hide action and references to scene objects, not to local variables; the terms are
    // string literals, whose pointers stay valid.
    const auto say = [&note, &text, &purchases, hide](const char* term) {
        return [&note, &text, &purchases, hide, term] {
            text.SetTerm(term);
            note.SetActive(true);
            purchases.Invoke(hide, kSecondsShown);
        };
    };
    purchases.onProductPurchased.Bind(note, say("Shop.Thanks"));
    purchases.onPurchasesRestored.Bind(note, say("Shop.Restored"));
    purchases.onPurchasingError.Bind(note, say("Shop.Unsuccessful"));
    // A message left over from the last visit must not greet the player on the next one. The panel
    // is looked up on the listener's object and used without a check, so it has to be added there
    // before this function is called.
    purchases.object().Get<UI::Panel>()->onShow().Bind(hide);
}

} // namespace

void BuildShopWindow(SceneObject& root)
{
    const ShopCatalog& shop = Assets().shop;
    const WindowFrame frame = AddWindowFrame(
        root, {.titleTerm = "Panel.Title.Shop", .icon = Sprite("shop"), .tone = kGreen, .bodyHeight = 1300});
    SceneObject& page = AddScrollView(frame.body, "Shelves", Anchoring::Fill()).content().object();
    // The column places its children in the order they are added, so the order of the calls below
    // is the order of the shelves on the page.
    page.Add<LayoutGroup>(Axis::Vertical, LayoutGroup::Settings{.spacing = 20, .fitContent = true});

    // The two headers that are kept go to the panel along with the products beneath them; the
    // other headers are not needed again.
    SceneObject& offersHeader = AddHeader(page, "Shop.SpecialOffers");
    const UI::IAPShopPanel::Pack professional = AddSpecialOffer(page, shop.professionalPack);
    const UI::IAPShopPanel::Pack welcome = AddSpecialOffer(page, shop.welcomePack);
    const auto speedUps = AddSpeedUps(page);
    const auto timeTravels = AddTimeTravels(page);
    SceneObject& permanentHeader = AddHeader(page, "Shop.Permanent");
    std::vector<const IAPDefinition*> permanent;
    for (const ShopItem& item : shop.permanent)
    {
        AddPermanentProduct(page, item);
        permanent.push_back(item.product);
    }
    AddCurrencyPacks(page, "Shop.SuperCash", shop.superCash, kGreen);
    AddCurrencyPacks(page, "Shop.ResearchPoints", shop.researchPoints, kPurple);
    AddRestoreButton(page);

    // Created after the page, since its parts refer to the finished cards, headers and buttons.
    auto& panel = root.Add<UI::IAPShopPanel>(UI::IAPShopPanel::Parts{.gameData = Runtime::Service<GameAssets>().data,
                                                                     .professionalPack = professional,
                                                                     .welcomePack = welcome,
                                                                     .specialOffersHeader = offersHeader,
                                                                     .permanentIAPs = permanent,
                                                                     .permanentIAPHeader = permanentHeader,
                                                                     .speedUpBoosterButtons = speedUps,
                                                                     .timeTravelButtons = timeTravels},
                                             PopUp(Priority::kWindow, 0.25f));
    frame.Serve(panel);
    // Another try, should the store have been out of reach at the start.
    panel.onShow().Bind(Assets().purchases, &IAPManager::InitializePurchasing);
    // The player is to see the airport race ahead.
    for (UI::TimeTravelButton* button : timeTravels)
        button->onProductConsumed.Bind(panel, &UI::Panel::Dismiss);

    auto& purchases = root.Add<PurchasingListener>(Assets().purchases);
    // Store purchases refresh the panel, so that what it shows keeps up with what the player now
    // owns.
    purchases.onProductPurchased.Bind(panel, &UI::Panel::Refresh);
    purchases.onProductPurchased.Bind(Sounds().reward, &UI::SoundDefinition::Play);
    AddOutcomeNote(frame.body, purchases);
}

} // namespace Nimbo::Content
