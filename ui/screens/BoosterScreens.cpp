/*
 * Shows one booster for upgrading, and all boosters as a recycled list. The window takes its
 * booster from the context, and the upgrade raises one event before the level changes and one
 * after. It does not redraw itself, which is why the second event should lead to a refresh. List
 * rows are filled by index from the shared BoosterSet, which must outlive the panel.
 */
#include "ui/screens/BoosterScreens.h"

#include "game/core/Utils.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/LocalizedText.h"

#include <stdexcept>

namespace Nimbo::UI {
namespace {

// A boost of 0.3 with a next step of 0.1 gives "30%" followed by a styled "+10.0%".
constexpr std::string_view kValueTextFormat = R"({0}% <style="paramValue">{1}{2:N1}%</style>)";
constexpr std::string_view kMaxValueTextFormat = "{0}%";

} // namespace

BoosterWindow::BoosterWindow(const Parts& parts, Settings settings) : Panel(std::move(settings)), _parts(parts)
{
    // The button may ask before a context has been applied, hence the check for a booster.
    parts.upgradeButton.canInteract = {*this, [this] { return _booster && _booster->canUpgrade(); }};
}

// Needs a booster from ApplyContext. Handlers of the first event still see the old level, those of
// the second the new one.
void BoosterWindow::UpgradeBooster()
{
    onBeforeUpgrade.Raise(*_booster);
    _booster->OnUpgrade();
    onUpgradeComplete.Raise(*_booster);
}

void BoosterWindow::ApplyContext(const PanelContext& context)
{
    _booster = context.As<AttributeBooster>();
    if (!_booster)
        throw std::logic_error("The booster window needs an AttributeBooster as its context");
    Display();
}

void BoosterWindow::Display()
{
    const AttributeBooster& booster = *_booster;
    _parts.titleText.SetText(Utils::Translate("Panel.Title.Boosters", booster.level()));
    _parts.nameText.SetText(booster.GetTitle());
    _parts.boosterIcon.SetSprite(booster.boosterIcon());

    // The two buttons take opposite states, so exactly one of them is active.
    _parts.maxUpgradeButton.object().SetActive(!booster.canUpgrade());
    _parts.upgradeButton.object().SetActive(booster.canUpgrade());
    // As a double, three steps of 0.1 would read 30.000000000000004.
    const auto percent = static_cast<float>(booster.boostValue() * 100);
    const float gain = booster.nextBoostValue() * 100;
    _parts.boostValueText.SetText(booster.canUpgrade()
                                      ? FormatText(kValueTextFormat, percent, gain > 0 ? "+" : "", gain)
                                      : FormatText(kMaxValueTextFormat, percent));

    _parts.descriptionText.SetTerm(booster.descLocalizationTerm());
    _parts.upgradeButton.SetAmount(booster.upgradePrice());
}

void BoosterListItem::SetTimerValue(const std::optional<std::string>& value)
{
    // The parent is switched rather than the label, so whatever else sits under it disappears too.
    _parts.timerText.object().parent()->SetActive(value.has_value());
    _parts.timerText.SetText(value.value_or(""));
}

void BoosterListItem::SetEnabled(bool enabled)
{
    _parts.canvasGroup.SetInteractable(enabled);
}

// Rows are reused for other indices, so every part is written each time, even when it is empty for
// this booster.
void BoosterListPanel::OnUpdateItem(RecyclerItem& item)
{
    auto& row = dynamic_cast<BoosterListItem&>(item);
    const Booster& booster = *_boosters.boosters().at(item.index());
    row.icon().SetSprite(booster.boosterIcon());
    row.boosterName().SetText(booster.GetTitle());
    row.boosterDescription().SetText(booster.GetDescription());
    row.SetEnabled(booster.active());

    const auto* timed = dynamic_cast<const TimedBooster*>(&booster);
    // A booster without a running timer passes nullopt, which clears the timer a reused row may
    // still show from another booster.
    row.SetTimerValue(timed != nullptr && timed->active() ? std::optional(timed->timeLeftDisplay()) : std::nullopt);
}

} // namespace Nimbo::UI
