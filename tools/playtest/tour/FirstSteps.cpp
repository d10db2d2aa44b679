/*
 * The tour starts here from a fresh launch: the agreement and the intro are passed, prompts are
 * tapped until coins come in and an aircraft leaves, and then a quest and the settings are tried.
 * The steps act through the visitor's taps and check the game's own state afterwards. They build
 * on one another, since the later ones need the play that the first one reaches.
 */
#include "game/airport/airside/TowerController.h"
#include "game/core/GameSettings.h"
#include "game/core/LifecycleManager.h"
#include "tools/playtest/tour/Legs.h"
#include "tools/playtest/tour/Visitor.h"
#include "ui/screens/Pointer.h"

namespace Nimbo::Content {
namespace {

// Taps the first prompt whose bubble can be reached and stops there. With none to tap it lets a
// second pass, so that a caller's loop still moves the game on.
void TapAPrompt(Visitor& visitor)
{
    for (const UI::Pointer* pointer : Playtest::InPlay<UI::Pointer>())
    {
        const SceneObject* bubble = pointer->object().FindChild("Bubble");
        if (bubble != nullptr && pointer->shown() && Visitor::CanReach(*bubble))
            return visitor.Tap(*bubble);
    }
    visitor.game.RunFor(1s);
}

void FollowPromptsUntil(Visitor& visitor, const std::function<bool()>& done, std::string_view what)
{
    // The limit counts turns, not seconds: 600 turns without a prompt are ten minutes of play. The
    // condition is tested once more below, so success on the last turn still counts.
    for (int turns = 0; turns < 600 && !done(); ++turns)
        TapAPrompt(visitor);
    Playtest::Require(done(), what);
}

} // namespace

void Arrive(Visitor& visitor)
{
    Playtest& game = visitor.game;
    game.Launch();
    visitor.WaitFor("LegalAgreementWindow");
    visitor.Look("agreement");
    visitor.Open("LegalAgreementWindow/Legal.Options", "PrivacySettingsWindow", "first-privacy-options");
    visitor.Close("PrivacySettingsWindow");
    visitor.Tap("LegalAgreementWindow/Legal.Accept");
    Playtest::Require(game.assets().settings.legalAgreement(), "the agreement is accepted");

    visitor.Look("intro");
    visitor.WaitUntil([] { return Runtime::current().scenes().FindObjectNamed("Intro") == nullptr; }, "the intro ends");
    Playtest::Require(game.core().lifecycle.state() == LifecycleManager::State::Play, "play has begun");
    visitor.Look("airport");
}

void WorkByHand(Visitor& visitor)
{
    Playtest& game = visitor.game;
    const double coins = game.coins();
    // The listener is not removed here, so it shares ownership of the counter and can go on
    // counting after this function returns.
    const auto departures = std::make_shared<int>();
    game.airside().tower.controller.events().onTaxiToRunway.Add([departures] { ++*departures; });

    // Coins alone are not enough, because the aircraft's status is tapped next and has to be on
    // screen.
    FollowPromptsUntil(
        visitor, [&] { return Visitor::Sees("AircraftStatus") && game.coins() > coins; }, "tapping earns coins");
    visitor.Look("prompts");
    visitor.LookNearAndFar("prompts");
    visitor.Tap("AircraftStatus");
    game.RunFor(1s);
    visitor.Look("aircraft");
    visitor.Close("AircraftSheet");
    FollowPromptsUntil(
        visitor, [&] { return *departures > 0; }, "the prompts send an aircraft off");

    visitor.Open("StatusRight/Happiness", "HappinessWindow", "happiness");
    visitor.Close("HappinessWindow");
}

void FollowAQuest(Visitor& visitor)
{
    visitor.Open("Menu.Quests", "QuestsWindow", "first-quests");
    visitor.Tap(Visitor::FirstShown("QuestsWindow", "Quest.GoTo"));
    Playtest::Require(Visitor::Sees("SectionSheet") && !Visitor::Sees("QuestsWindow"), "the quest leads to its page");
    visitor.Close("SectionSheet");
}

void ChangeSettings(Visitor& visitor)
{
    const GameSettings& settings = Playtest::assets().settings;
    visitor.Open("Counters/settings", "SettingsWindow", "settings");
    visitor.Tap("SettingsWindow/Music");
    Playtest::Require(!settings.music(), "the music is switched off");

    visitor.Open("SettingsWindow/Legal.Options", "PrivacySettingsWindow", "privacy-options");
    visitor.Tap("PrivacySettingsWindow/PersonalizedAds");
    visitor.Tap("PrivacySettingsWindow/Privacy.Accept");
    // Checking analytics as well shows that switching off one consent has left the other alone.
    Playtest::Require(!settings.personalizedAds() && settings.analytics(), "only the one consent is withdrawn");
    visitor.Close("SettingsWindow");
}

} // namespace Nimbo::Content
