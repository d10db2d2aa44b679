// A sensible person at the game: one who answers the prompts, collects what is free and spends the rest on whatever
// pays back soonest. They watch no ads and buy nothing in the shop.
#pragma once

#include "tools/playtest/career/AirportWatch.h"
#include "tools/playtest/career/Offers.h"

#include <optional>

namespace Nimbo::Content {

// Plays one airport scene, and must not outlive it.
class Player
{
public:
    // Once a frame, with the frame's game time. Does one thing at most.
    void Play(double seconds);

    const AirportWatch& watch() const { return _watch; }
    // They have bought a prestige or the next airport, and the scene is about to go.
    bool hasStartedOver() const { return _hasStartedOver; }

    // The page, the row and the price of anything bought, in any currency.
    Event<std::string_view, std::string_view, currency> onBought;
    Event<> onPromptAnswered;

private:
    bool AnswerPrompt();
    bool PickUpLostBag();
    bool ClaimQuest();
    bool Research();
    bool BuyBooster();
    bool StartOver();
    bool BuyUpgrade();
    std::optional<Offer> ChooseOffer() const;
    // False when the money is not there.
    bool Pay(const std::string& page, std::string_view row, currency price);
    void Tap(const std::string& page);

    AirportWatch _watch;
    // Seconds until the hand is free again.
    double _busy = 0;
    double _sinceLostBag = 0;
    std::string _openPage;
    bool _hasStartedOver = false;
};

} // namespace Nimbo::Content
