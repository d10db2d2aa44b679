// The passengers' moods, and the airport's happiness that they add up to.
#pragma once

#include "game/core/MonoInvoker.h"
#include "platform/base/DateTime.h"

#include <bitset>
#include <string>

namespace Nimbo {

class AgentContainerBase;
class TerminalAgent;

// Now and then has one figure of a hall or a queue show how it likes the wait.
class EmotionsContainer final : public MonoInvoker
{
public:
    // The seconds of waiting that each unit of power excuses, and the least time between two emojis.
    static constexpr int THRESHOLD = 10;

    explicit EmotionsContainer(AgentContainerBase& container) : _container(container) {}

    void OnAverageWaitingTimeChanged(float time, float sectionPower);
    void CheckStatus();
    void ShowEmoji(bool happy);
    void ShowEmojiHappyDelayed(float delay) { Invoke({*this, &EmotionsContainer::ShowEmoji, true}, delay); }

    // Whether the figure is happy. The scene puts a mood indicator over it and tells the HappinessController.
    Event<bool, TerminalAgent&> onEmojiShown;

private:
    void OnEnable() override;
    void OnDisable() override { CancelInvoke({*this, &EmotionsContainer::CheckStatus}); }

    AgentContainerBase& _container;
    float _lastWaitingTime = 0;
    float _lastSectionPower = 0;
    DateTime _lastTimeEmojiShown = DateTime::Now();
};

// Follows the last hundred moods, which all start out angry. Nothing of it is saved.
class HappinessController final : public Component
{
public:
    static constexpr int kIconCount = 6;

    // The newest one to wake, or null.
    static HappinessController* instance() { return _instance.get(); }

    void ApplyEmotion(bool happy);
    void Refresh();

    // From 0.7 to 1.3.
    float happiness() const { return _happiness; }
    float happinessBonus() const;
    float RescaleHappiness() const { return 0.7f + 0.6f * _averageHappiness; }

    // What the display shows: "85%", and an icon from 0 (unhappy) to 5.
    std::string happinessValue() const;
    int happinessIcon() const;
    Event<const std::string&, int> onDisplayChanged;

private:
    void OnWake() override;
    void OnEnable() override { Refresh(); }
    void RecountHappiness();
    void RecountBonus();
    void RefreshUI() const { onDisplayChanged.Raise(happinessValue(), happinessIcon()); }

    static Handle<HappinessController> _instance;
    float _averageHappiness = 0;
    float _happiness = RescaleHappiness();
    std::size_t _currentIndex = 0;
    std::bitset<100> _lastEmotions;
    float _happinessBonus = 0;
};

} // namespace Nimbo
