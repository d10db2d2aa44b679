// The tutorial of the first airport. It points and explains, and never locks anything.
#pragma once

#include <string>

namespace Nimbo {
class GameData;
}

namespace Nimbo::Content {

class Guide;
class Tutor;
struct AirportCore;
struct AirportParts;
struct Interface;
struct MonetisationParts;
struct ProgressionParts;

struct TutorialParts
{
    const Tutor& tutor;
    const Guide& guide;

    // The name of the lesson under way; empty when there is none.
    std::string lesson() const;
};

// After everything that it points at.
TutorialParts AddTutorial(const AirportCore& core, const AirportParts& airport, const ProgressionParts& progression,
                          const MonetisationParts& monetisation, const Interface& interface);

// Whether the player is still being led through the basics, and so should not be asked for anything else.
bool IsLearningTheBasics(const AirportCore& core, const ProgressionParts& progression);

// Before the airport is loaded.
void SkipTutorial(GameData& data);

} // namespace Nimbo::Content
