/*
 * A countdown of busy seconds runs down frame by frame, and when it is used up the first action
 * that succeeds, in a fixed order of preference, is carried out and sets the countdown again.
 * Purchases pass through one payment step that spends from the bank, turns to the page and raises
 * the event, and the caller delivers afterwards. Upgrades are chosen by the time to afford them
 * and earn them back, set against the time until starting over can be paid for. Controllers and
 * bank are fetched from the running session at each use.
 */
#include "tools/playtest/career/Player.h"

#include "content/monetisation/Monetisation.h"
#include "content/progression/Progression.h"
#include "game/config/AirportSet.h"
#include "game/economy/Bank.h"
#include "game/progression/BoosterCatalog.h"
#include "game/progression/Prestige.h"
#include "game/progression/Quest.h"
#include "game/progression/QuestController.h"
#include "game/progression/QuestSet.h"
#include "game/progression/QuickCollectibles.h"
#include "game/progression/TechnologyController.h"
#include "tools/player/AirportSession.h"
#include "ui/screens/Pointer.h"

namespace Nimbo::Content {
namespace {

// All in seconds of game time.
constexpr double kTap = 1;
constexpr double kRepeatedTap = 0.5;
constexpr double kChangeOfPage = 2.5;
constexpr double kLookAround = 1;
// From one lost bag to the next, which includes the time until it is noticed.
constexpr double kLostBagInterval = 120;
// So much income is spent without thinking, and so much to finish a quest.
constexpr double kSmallChange = 3;
constexpr double kQuestBudget = 45;

const std::string kWorld = "world";

const ProgressionParts& progression()
{
    return GetParts<ProgressionParts>();
}

Bank& bank()
{
    return AirportSession::assets().bank;
}

// Empty at the last airport's last prestige.
std::optional<currency> PriceOfStartingOver()
{
    const PrestigeController& prestige = progression().prestige;
    if (!prestige.isMaxPrestige())
        return prestige.upgradePrice();
    if (prestige.hasNextAirport())
        return AirportSession::assets().airports.nextAirportPrice();
    return std::nullopt;
}

// A level quest is about the best of its kind, so only the offer that leads furthest serves it.
bool ServesQuest(const Offer& offer)
{
    QuestController& quests = progression().quests;
    return std::ranges::any_of(quests.quests(), [&](const std::shared_ptr<Quest>& quest) {
        if (quest->isComplete() || quest->subject() != offer.subject || quest->activity() != offer.activity)
            return false;
        // With the counter at 12, an offer that leads to level 12 does not serve a level quest,
        // and one that leads to 13 does. For other quests a matching subject and activity is
        // enough.
        const QuestData& counter = quests.factory().GetOrCreateData(offer.subject, offer.activity);
        return !counter.IsAbsoluteLevelValue() || offer.level > counter.value();
    });
}

template <class Kind>
Kind* Cheapest(const std::vector<Kind*>& boosters)
{
    // Compares the bare number of each price. On a tie the first wins, and an empty list gives
    // null.
    const auto found = std::ranges::min_element(boosters, {}, [](Kind* each) { return each->upgradePrice().value(); });
    return found != boosters.end() ? *found : nullptr;
}

} // namespace

void Player::Play(double seconds)
{
    // The watch gets its time before the early return below, so busy frames are observed too.
    _watch.Observe(seconds);
    _sinceLostBag += seconds;
    // This may fall below zero: 0.5 left and a frame of 1 second give -0.5. Tap assigns the next
    // delay instead of adding it, so the overshoot is not carried on.
    _busy -= seconds;
    if (_busy > 0)
        return;
    // The order is the order of preference, and the first success stops the chain, which keeps it
    // to one action a frame. Whatever returns true has gone through Tap, so the hand is busy
    // again; when nothing succeeds, the pause is set here.
    if (!(AnswerPrompt() || StartOver() || ClaimQuest() || Research() || BuyBooster() || BuyUpgrade() ||
          PickUpLostBag()))
        _busy = kLookAround;
}

bool Player::AnswerPrompt()
{
    for (UI::Pointer* pointer : AirportSession::InPlay<UI::Pointer>())
    {
        if (pointer->shown() && pointer->name() == "Prompt")
        {
            PointerEventData click;
            pointer->OnPointerClick(click);
            Tap(kWorld);
            onPromptAnswered.Raise();
            return true;
        }
    }
    return false;
}

// The bag's own timer counts the time of the frames, which the time scale leaves behind.
bool Player::PickUpLostBag()
{
    if (_sinceLostBag < kLostBagInterval)
        return false;
    QuickCollectiblesController& lostBag = GetParts<MonetisationParts>().lostBag;
    // Activate has to come first, because the next line dereferences the shown collectible.
    lostBag.Activate();
    lostBag.shownCollectible()->OnClick();
    _sinceLostBag = 0;
    Tap(kWorld);
    return true;
}

bool Player::ClaimQuest()
{
    QuestController& quests = progression().quests;
    for (const std::shared_ptr<Quest>& quest : quests.quests())
    {
        if (quest->isComplete())
        {
            // The loop is left straight after the removal, so neither its iterator nor the quest
            // reference is used on the changed list.
            quests.RemoveQuest(*quest, quests);
            Tap("quests");
            return true;
        }
    }
    return false;
}

bool Player::Research()
{
    TechnologyController& laboratory = progression().technologies;
    if (const Technology* current = laboratory.currentTechnology())
    {
        // Research that is still running blocks the whole step, so no second one is paid for. A
        // finished one is claimed in this turn, and the next can start in a later turn.
        if (!current->IsWaitingForAction())
            return false;
        laboratory.Refresh();
        laboratory.ClaimResearch();
        Tap("research");
        return true;
    }

    std::vector<Technology*> open = AirportSession::assets().boosters.All<Technology>();
    std::erase_if(open, [](const Technology* technology) { return !technology->IsResearchAvailable(); });
    Technology* next = Cheapest(open);
    if (next == nullptr || !Pay("research", next->name(), next->upgradePrice()))
        return false;
    laboratory.StartResearch(*next);
    return true;
}

bool Player::BuyBooster()
{
    // The others come from the laboratory or the shop.
    std::vector<AttributeBooster*> forSale = AirportSession::assets().boosters.All<AttributeBooster>();
    std::erase_if(forSale, [](const AttributeBooster* booster) {
        // The test for canUpgrade comes first, so a booster that cannot go further is not asked
        // for its price.
        return !booster->canUpgrade() || booster->upgradePrice().type() != CurrencyType::SuperCash;
    });
    AttributeBooster* next = Cheapest(forSale);
    if (next == nullptr || !Pay("boosters", next->name(), next->upgradePrice()))
        return false;
    next->OnUpgrade();
    return true;
}

bool Player::StartOver()
{
    PrestigeController& prestige = progression().prestige;
    const std::optional<currency> price = PriceOfStartingOver();
    // The same test decides the price in PriceOfStartingOver, so the amount, the row name and the
    // call below agree on which of the two is bought.
    const bool movesOn = prestige.isMaxPrestige();
    if (!price || !Pay("airports", movesOn ? "Airport" : "Prestige", *price))
        return false;
    movesOn ? prestige.SwitchToNextAirport() : prestige.Upgrade();
    _hasStartedOver = true;
    return true;
}

bool Player::BuyUpgrade()
{
    const std::optional<Offer> offer = ChooseOffer();
    if (!offer || !Pay(offer->page, offer->row, offer->price))
        return false;
    offer->deliver();
    return true;
}

// What they choose may be more than they have. They then save up for it.
std::optional<Offer> Player::ChooseOffer() const
{
    const double coins = AirportSession::coins();
    // The floor of 1 keeps the divisions below finite while nothing is earned yet.
    const double income = std::max(_watch.income(), 1.0);
    // With 400 coins and an income of 20, a price of 1000 is 30 seconds away. A price already
    // covered gives 0, not a negative time.
    const auto secondsToAfford = [&](currency price) { return std::max(0.0, price.value() - coins) / income; };
    const std::optional<currency> goal = PriceOfStartingOver();
    const double secondsToGoal = goal ? secondsToAfford(*goal) : std::numeric_limits<double>::infinity();

    std::optional<Offer> best;
    double bestTime = std::numeric_limits<double>::infinity();
    for (Offer& offer : ListOffers(_watch))
    {
        const double price = offer.price.value();
        double payback = price / std::max(offer.gain, 1e-9);
        // At an income of 20, anything up to 60 coins counts as small change and a quest's offer
        // may cost up to 900. Their payback is then capped at the price over the income, so even
        // an offer with no gain can be chosen.
        if (price <= income * (ServesQuest(offer) ? kQuestBudget : kSmallChange))
            payback = std::min(payback, price / income);
        // It is quicker to stay on a page than to go back and forth.
        const double time = (secondsToAfford(offer.price) + payback) * (offer.page == _openPage ? 0.7 : 1);
        // What would not earn its price back before starting over becomes affordable is left out.
        // Among the rest, 30 seconds of saving and 100 of payback make 130, or 91 on the open
        // page, which beats 100 elsewhere.
        if (payback < secondsToGoal && time < bestTime)
        {
            bestTime = time;
            best = std::move(offer);
        }
    }
    return best;
}

bool Player::Pay(const std::string& page, std::string_view row, currency price)
{
    if (!bank().CanSpend(price) || !bank().Spend(price))
        return false;
    Tap(page);
    // Listeners hear of the purchase when the money is gone but before the caller has delivered
    // anything.
    onBought.Raise(page, row, price);
    return true;
}

void Player::Tap(const std::string& page)
{
    // Another page costs 2.5 seconds and a further tap there 0.5, while the world costs 1 either
    // way.
    if (page != _openPage)
        _busy = page == kWorld ? kTap : kChangeOfPage;
    else
        _busy = page == kWorld ? kTap : kRepeatedTap;
    _openPage = page;
}

} // namespace Nimbo::Content
