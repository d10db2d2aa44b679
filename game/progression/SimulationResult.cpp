/*
 * Gathers money and quest events from a sample of play, scales them up and hands them on. Quest
 * events land in _questData, one entry for a subject and activity, while the intercept methods in
 * the header add to the coins and super cash. OnSimulationFinished multiplies these sums in place,
 * so it must run once, after the last event and before FeedQuests or Claim. Include adds sums that
 * are already scaled, so it has to come after that step, or they would be multiplied too.
 */
#include "game/progression/SimulationResult.h"

#include "platform/base/Numbers.h"

#include <cmath>

namespace Nimbo {
namespace {

// The pointer leads into the container itself, so adding an entry to a vector may leave it
// dangling.
auto* Find(auto& entries, QuestSubject subject, QuestActivity activity)
{
    const auto found = std::ranges::find_if(
        entries, [=](const QuestData& entry) { return entry.subject() == subject && entry.activity() == activity; });
    return found != entries.end() ? &*found : nullptr;
}

// The multiple of a whole count, as a whole count. Worked out in single precision as far as that holds every whole
// number, so that 10/3 of 900 is 3000 and not 2999.99993 cut down to 2999; beyond that in double precision, because
// single precision would lose the last digits of a large income.
double Scale(float multiplier, double count)
{
    constexpr double kWholeInSingle = 1 << 24;
    const double product = static_cast<double>(multiplier) * count;
    // Halves go to the even neighbour in the default rounding mode: 2.5 times a count of 1 gives
    // 2.
    return std::nearbyint(std::abs(product) < kWholeInSingle ? static_cast<float>(product) : product);
}

} // namespace

double SimulatedQuestData::amount() const
{
    return activity() == QuestActivity::CurrencyEarned ? currencyValue().value() : value();
}

int SimulationResult::handlingCycles() const
{
    const QuestData* handled = Find(_questData, QuestSubject::Tower, QuestActivity::Handled);
    return handled != nullptr ? handled->value() : 0;
}

void SimulationResult::OnIncrementalEvent(QuestSubject subject, QuestActivity activity, double value)
{
    GetOrCreate(subject, activity, true).Increment(value);
}

void SimulationResult::OnAbsoluteEvent(QuestSubject subject, QuestActivity activity, double value)
{
    GetOrCreate(subject, activity, false).Set(value);
}

void SimulationResult::OnSimulationFinished()
{
    // Without a handled aircraft the sample stays as it is, income multiplier included. The check
    // also keeps the division below from dividing by zero.
    const int cycles = handlingCycles();
    if (cycles < 1)
        return;

    // Super cash comes with aircraft, so it grows by whole aircraft.
    const int scaledCycles = SaturatingCast<int>(_multiplier * static_cast<float>(cycles));
    // With 4 cycles and a multiplier of 2.5, scaledCycles is 10, so 6 super cash grows by 6 * 6 /
    // 4 = 9 to 15.
    _superCash += _superCash * SaturatingSubtract(scaledCycles, cycles) / cycles;
    _superCash *= _incomeMultiplier;
    _coins = _coins * _multiplier * _incomeMultiplier;

    for (SimulatedQuestData& entry : _questData)
    {
        // Entries of other activities keep the sample's value. The income multiplier is not
        // applied to quest progress.
        if (entry.activity() == QuestActivity::CurrencyEarned || entry.activity() == QuestActivity::Handled)
            entry.Set(ClampFinite(Scale(_multiplier, entry.amount())));
    }
}

void SimulationResult::FeedQuests(const QuestSelector& selector,
                                  const Callback<void(const QuestData&)>& onChanged) const
{
    for (const SimulatedQuestData& entry : _questData)
    {
        QuestData* live = selector(entry.subject(), entry.activity());
        if (live == nullptr)
            continue;
        // The entries are not used up, so a second call would add the incremental amounts again,
        // while absolute ones would just be set to the same value.
        if (entry.isIncremental)
            live->Increment(entry.amount());
        else
            live->Set(entry.amount());
        onChanged(*live);
    }
}

void SimulationResult::Include(const SimulationResult& earlier)
{
    // The quest entries of the earlier run are not taken over.
    _coins += earlier._coins;
    _superCash += earlier._superCash;
    _awayTime += earlier._awayTime;
    _simulatedTime += earlier._simulatedTime;
}

void SimulationResult::Include(const OfflineIncomeData& unpaid)
{
    _coins += unpaid.coins;
    _superCash += unpaid.superCash;
    _awayTime += unpaid.awayTime;
    _simulatedTime += unpaid.simulatedTime;
}

bool SimulationResult::Claim()
{
    // The flag is set before the event is raised, so a listener that calls Claim again gets false.
    if (std::exchange(_claimed, true))
        return false;
    onClaimed.Raise();
    return true;
}

// The first event of a pair decides whether the entry is incremental; for an existing entry the
// argument is ignored. The reference holds until the next new pair is added.
SimulatedQuestData& SimulationResult::GetOrCreate(QuestSubject subject, QuestActivity activity, bool incremental)
{
    SimulatedQuestData* entry = Find(_questData, subject, activity);
    return entry != nullptr ? *entry : _questData.emplace_back(subject, activity, incremental);
}

} // namespace Nimbo
