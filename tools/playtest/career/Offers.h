// Everything that the section pages sell for coins right now, and what a sensible player expects of each.
#pragma once

#include "engine/core/Currency.h"
#include "game/model/QuestData.h"

#include <functional>
#include <string>
#include <vector>

namespace Nimbo::Content {

class AirportWatch;

struct Offer
{
    // The page that it is on, and its row there.
    std::string page;
    std::string row;
    currency price;
    // A rough guess at the coins a second that it adds, made from what the screens show.
    double gain = 0;
    // What a quest would count it as.
    QuestSubject subject = QuestSubject::None;
    QuestActivity activity = QuestActivity::Level;
    // The level that it leads to, for the quests that ask for one.
    int level = 0;
    // The caller pays first, and calls it before the next frame.
    std::function<void()> deliver;
};

// As on the pages, whatever has no staff yet offers nothing but its staff, and a place that waits for another section
// is not for sale.
std::vector<Offer> ListOffers(const AirportWatch& watch);

} // namespace Nimbo::Content
