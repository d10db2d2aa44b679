// The hand and the eyes of a tour. It acts only by pointer input, at places on the screen where a player could reach.
#pragma once

#include "game/economy/Bank.h"
#include "tools/playtest/Playtest.h"

#include <set>

namespace Nimbo::Content {

class Visitor final : public Trackable, public IBankListener
{
public:
    explicit Visitor(Playtest& playtest) : game(playtest) {}

    // Unlike GameSession::IsShown, this may be asked of a window that has not been built yet.
    static bool Sees(std::string_view path);
    // Of the rows of a list, the first in which that button is shown.
    static const SceneObject& FirstShown(std::string_view window, std::string_view button);
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, TimeSpan limit = 60s);
    void WaitFor(std::string_view path, TimeSpan limit = 60s);

    // Proofreads the screen, and takes a numbered picture of it.
    void Look(std::string_view name);
    // Taps, and looks at the window that this must open.
    void Open(std::string_view button, std::string_view window, std::string_view picture);
    void Close(const std::string& window);

    // These throw if anything covers the element. Those in a list are first dragged into view.
    void Tap(std::string_view path) { Tap(GameSession::Find(path)); }
    void Tap(const SceneObject& element);
    void ScrollTo(const SceneObject& element);
    // Drags the airport until the point is in view.
    void TapInWorld(const Vec3& point);
    // Drags the airport until the point lies at that place of the screen, or as near as the airport's edges let it.
    void DragInWorld(const Vec3& point, Vec2 place);
    // Turns the mouse wheel over the middle of the screen, by that many notches; towards the airport when positive.
    void Zoom(int notches);
    // Looks from as near as the camera goes, and from as far, and then zooms back to about where it was.
    void LookNearAndFar(std::string_view name);
    // Whether a tap on its middle would reach it.
    static bool CanReach(const SceneObject& element);

    // Is given ample money and double-taps. The first charge must be the price on the button, and `delivered` must go
    // up by one for each charge.
    void Buy(std::string_view path, const std::function<int()>& delivered);
    void Buy(const SceneObject& button, currency price, const std::function<int()>& delivered);
    void WatchAd(const std::string& window);

    // Reports, and throws if any screen had a blemish.
    void Finish();

    Playtest& game;

private:
    void OnCurrencySpent(currency negatedAmount) override { _charges.push_back(negatedAmount * -1.0); }
    // Stops before letting go, so that nothing glides on.
    void Drag(Vec2 from, Vec2 by);

    std::vector<currency> _charges;
    std::set<std::string> _blemishes;
    int _screens = 0;
    int _purchases = 0;
};

} // namespace Nimbo::Content
