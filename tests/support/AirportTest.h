// A fixture that plays a real airport through its controllers, with money no object.
#pragma once

#include "content/interface/Interface.h"
#include "content/progression/Progression.h"
#include "tests/support/GameTest.h"
#include "tools/player/AirportSession.h"

namespace Nimbo::Content {

class AirportTest : public SessionTest<AirportSession>
{
protected:
    static Bank& bank() { return assets().bank; }
    static TechnologyController& research() { return GetParts<ProgressionParts>().technologies; }
    static PrestigeController& prestige() { return GetParts<ProgressionParts>().prestige; }
    static QuestController& quests() { return GetParts<ProgressionParts>().quests; }
    static Interface& interface() { return GetParts<Interface>(); }

    // On the screen.
    static Vec2 CenterOf(const SceneObject& element) { return element.Get<RectTransform>()->ScreenRect().center(); }
    static Vec2 CenterOf(const Component& widget) { return CenterOf(widget.object()); }
};

} // namespace Nimbo::Content
