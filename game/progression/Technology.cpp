/*
 * Builds the chains of technologies and runs the research of their levels against the wall clock.
 * A research is described by its start time and _researchTime; progress, time left and completion
 * are worked out from these two. OnStartResearch sets the start, FinishResearch moves it back so
 * that the time is up, and OnResearchClaim raises the level and clears it. _researchTime depends
 * on the level and on another technology's boost, so UpdateResearchTime has to run again after
 * either changes.
 */
#include "game/progression/Technology.h"

#include "game/core/Utils.h"
#include "game/progression/BoosterCatalog.h"
#include "platform/scene/Runtime.h"

namespace Nimbo {
namespace {

using Technologies = std::vector<std::unique_ptr<Technology>>;

// Appends the chain to `made`, and gives its first technology.
Technology& ReadChain(const Json& json, std::size_t length, BoosterCatalog& boosters, Technologies& made)
{
    if (length == 0 || json.Members().size() != length)
        json.Fail("as many technologies as the other chains have, and at least one");
    // The list may already hold earlier chains. Counting from here keeps the last technology of
    // one chain from becoming the parent of the first of the next.
    const std::size_t first = made.size();
    for (const auto& [name, definition] : json.Members())
    {
        auto technology = std::make_unique<Technology>(name, definition, boosters);
        boosters.Add(*technology);
        if (made.size() > first)
            made.back()->SetChild(*technology);
        // Moving the pointer leaves the technology at its address, so the links between parent and
        // child stay valid.
        made.push_back(std::move(technology));
    }
    return *made[first];
}

} // namespace

Technology::Technology(std::string name, const Json& json, const BoosterCatalog& boosters)
    : AttributeBooster(std::move(name), json, boosters)
{
    json.AllowOnly({"icon", "title", "description", "boost", "researchMinutes"});
    if (json["researchMinutes"])
    {
        // The given times replace the default list instead of extending it.
        _researchTimeMins.clear();
        for (const Json& minutes : json["researchMinutes"].Items())
            _researchTimeMins.push_back(minutes.AsInt(1));
    }
    // UpdateResearchTime looks up the minutes by level, from 0 to maxLevel() - 1. The default list
    // of 12 entries therefore covers a maxLevel of up to 12.
    if (level() != 0 || maxLevel() > std::ssize(_researchTimeMins))
        json["boost"].Fail(R"(an attribute with "base": 0, "add", and a "maxLevel" that the research minutes cover)");
}

void Technology::SetChild(Technology& child)
{
    _childTechnology = &child;
    child._parentTechnology = this;
}

// Starts at this technology, so from the middle of a chain it gives just the rest. The links must
// not form a ring, or the loop would not end.
std::vector<Technology*> Technology::chain()
{
    std::vector<Technology*> links;
    for (Technology* link = this; link != nullptr; link = link->child())
        links.push_back(link);
    return links;
}

void Technology::UpdateResearchTime()
{
    // There is no entry for a level past the last, so the previous time is kept.
    if (IsMaxLevel())
        return;
    // The current level is the index of the next level's time. At level 3 the default list gives
    // 15 minutes, or 900 seconds; a boost of 0.5 makes that 450.
    const double ticks = static_cast<double>(_researchTimeMins.at(level())) * 60 * TimeSpan::kTicksPerSecond;
    _researchTime = TimeSpan::FromTicks(SaturatingCast<std::int64_t>(_decreaseTimersTechnology->boost() * ticks));
}

float Technology::ResearchProgress() const
{
    const double total = _researchTime.totalSeconds();
    // With 600 seconds in total and 150 left, this is 0.75.
    const double done = Clamp01((total - ResearchTimeLeft().totalSeconds()) / total);
    return std::max(static_cast<float>(done), 0.01f);
}

bool Technology::IsResearchAvailable() const
{
    // One level of the parent is enough to open its child; the first of a chain is open from the
    // start.
    return (_parentTechnology == nullptr || _parentTechnology->level() > 0) && !IsMaxLevel();
}

float Technology::LevelProgress() const
{
    return InverseLerp(0, static_cast<float>(maxLevel()), static_cast<float>(level()));
}

void Technology::OnStartResearch()
{
    if (!IsResearchAvailable() || IsResearchInProgress())
        return;
    // The timers may have been shortened since this technology was last looked at.
    UpdateResearchTime();
    _researchStartedTime = DateTime::Now();
    onResearchStateChanged.Raise(*this);
}

void Technology::FinishResearch()
{
    // Dating the start back by the whole research time leaves no time, which makes
    // IsResearchComplete true. The level stays as it is until OnResearchClaim.
    _researchStartedTime = DateTime::Now() - _researchTime;
    onResearchStateChanged.Raise(*this);
}

void Technology::OnResearchClaim()
{
    if (!IsResearchComplete())
        return;
    // The level goes up first, because the new research time is looked up by it. The empty start
    // time then marks the technology as idle, and listeners are told last, when all three agree.
    OnUpgrade();
    UpdateResearchTime();
    _researchStartedTime = {};
    onResearchStateChanged.Raise(*this);
}

currency Technology::GetFinishNowPrice() const
{
    // Twice the upgrade price, less the share already done, and at least 1. For an upgrade price
    // of 100 it is 150 at a progress of 0.25, and 198 at the start, where the progress is held at
    // 0.01.
    return currency::Max(1, upgradePrice() * 2 * (1 - ResearchProgress())).OfType(CurrencyType::SuperCash);
}

std::string Technology::GetDescription() const
{
    const std::string now = Utils::Translate(descLocalizationTerm(), boostValue() * 100);
    if (IsMaxLevel())
        return now + Utils::Translate("Technology.Description.MaxLevel");
    // nextBoostValue() is added as a step on top of the current value: 0.25 now and a step of 0.1
    // are shown as 25 and 35.
    const float next = (nextBoostValue() + static_cast<float>(boostValue())) * 100;
    return now + Utils::Translate("Technology.Description.NextLevel", next);
}

std::string Technology::GetResearchTimeDisplay()
{
    UpdateResearchTime();
    return Utils::Translate("Technology.ResearchTime", Utils::Format(_researchTime));
}

std::string Technology::GetResearchTimeLeftDisplay()
{
    return Utils::Translate("Technology.ResearchTimeLeft", GetResearchTimeLeftFormatted());
}

std::string Technology::GetResearchTimeLeftFormatted()
{
    // Refreshed first, so that a shorter research time also shows in a research that is already
    // running.
    UpdateResearchTime();
    return Utils::Format(ResearchTimeLeft());
}

std::string Technology::ToString() const
{
    // Shows the level that comes next, so a technology at level 0 ends in ".1".
    return FormatText("{0}.{1}", GetTitle(), level() + 1);
}

void Technology::Persist(BoosterState& state) const
{
    AttributeBooster::Persist(state);
    // The state must be a TechnologyState; the cast to a reference throws std::bad_cast otherwise.
    dynamic_cast<TechnologyState&>(state).researchStartedTime = _researchStartedTime;
}

void Technology::Restore(const BoosterState& state)
{
    AttributeBooster::Restore(state);
    // The research time is not worked out again here. TechnologyController::Initialize does that
    // for the technologies of its chains.
    _researchStartedTime = dynamic_cast<const TechnologyState&>(state).researchStartedTime;
}

TechnologyTree TechnologyTree::Load(const Json& json, BoosterCatalog& boosters)
{
    // The terminal chain sets the length that ReadChain demands of the other two.
    const std::size_t length = json["terminal"].Members().size();
    Technologies made;
    const TechnologyTree tree{.terminal = ReadChain(json["terminal"], length, boosters, made),
                              .airport = ReadChain(json["airport"], length, boosters, made),
                              .combined = ReadChain(json["combined"], length, boosters, made)};

    // Looked up after the chains are read, because it names one of their technologies. That
    // technology's boost shortens its own research too.
    const Technology& decreaseTimers = boosters.Read<Technology>(json["decreaseTimers"]);
    for (std::unique_ptr<Technology>& technology : made)
    {
        technology->SetDecreaseTimersTechnology(decreaseTimers);
        // Just the ownership moves, so the references in the tree stay valid. The timers'
        // technology is set before this, since enabling the asset may already need it.
        Runtime::current().AddAsset(std::move(technology));
    }
    return tree;
}

} // namespace Nimbo
