/*
 * Samples moods and averages them. A container periodically weighs its last reported waiting time
 * against the section's power and raises a mood for one random figure. The controller keeps moods
 * in a ring, and each new one refreshes happiness, bonus and display.
 */
#include "game/airport/terminal/Happiness.h"

#include "game/airport/navigation/TerminalAgentContainer.h"
#include "game/core/Utils.h"
#include "platform/base/Log.h"
#include "platform/base/RandomSource.h"

#include <array>

namespace Nimbo {

void EmotionsContainer::OnAverageWaitingTimeChanged(float time, float sectionPower)
{
    _lastWaitingTime = time;
    _lastSectionPower = sectionPower;
}

// A waiting time of 0 counts as nothing reported and shows no mood. With a power of 2 the limit is
// 20 seconds, so 19 is happy and 20 is not.
void EmotionsContainer::CheckStatus()
{
    if (dynamic_cast<DutyFreeContainer*>(&_container) != nullptr)
        ShowEmoji(true);
    else if (_lastWaitingTime != 0)
        ShowEmoji(_lastWaitingTime < _lastSectionPower * THRESHOLD);
}

void EmotionsContainer::ShowEmoji(bool happy)
{
    if (DateTime::Now() - _lastTimeEmojiShown < TimeSpan::FromSeconds(THRESHOLD))
        return;
    if (TerminalAgent* figure = _container.GetRandomAgent())
    {
        onEmojiShown.Raise(happy, *figure);
        // Stamped only when a figure was found, so an empty container tries again at the next
        // check.
        _lastTimeEmojiShown = DateTime::Now();
    }
}

void EmotionsContainer::OnEnable()
{
    InvokeRepeating({*this, &EmotionsContainer::CheckStatus}, 7, 6 + GameRandom().Range(0.0f, 2.0f));
}

Handle<HappinessController> HappinessController::_instance;

void HappinessController::ApplyEmotion(bool happy)
{
    _lastEmotions[_currentIndex] = happy;
    _currentIndex = (_currentIndex + 1) % _lastEmotions.size();
    Refresh();
}

// The bonus and the display both read what RecountHappiness sets, so it comes first. With 25 happy
// moods of 100 the average is 0.25, the happiness 0.85 and the bonus 0.0875.
void HappinessController::Refresh()
{
    RecountHappiness();
    RecountBonus();
    RefreshUI();
}

float HappinessController::happinessBonus() const
{
    return Utils::HAPPINESS_BONUS_ACTIVE ? _happinessBonus : 0;
}

std::string HappinessController::happinessValue() const
{
    return FormatText("{0:N0}%", _happiness * 100);
}

int HappinessController::happinessIcon() const
{
    constexpr std::array<float, kIconCount - 1> kSteps{0.8f, 0.9f, 1.0f, 1.1f, 1.2f};
    // Counts the steps that the happiness has reached: 0.85 has passed only 0.8 and gives icon 1.
    return static_cast<int>(std::ranges::upper_bound(kSteps, _happiness) - kSteps.begin());
}

void HappinessController::OnWake()
{
    if (_instance)
        _instance->Destroy();
    _instance = this;
}

void HappinessController::RecountHappiness()
{
    _averageHappiness = static_cast<float>(_lastEmotions.count()) / static_cast<float>(_lastEmotions.size());
    _happiness = RescaleHappiness();
}

void HappinessController::RecountBonus()
{
    Log::Info("Average happiness: {0}", _averageHappiness);
    _happinessBonus = 0.35f * _averageHappiness;
    Log::Info("Bonus: {0}", _happinessBonus);
}

} // namespace Nimbo
