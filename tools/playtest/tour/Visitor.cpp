/*
 * Acts as the player's finger and eyes: it finds elements by path, scrolls or drags them into
 * reach, taps them through the host and checks what follows. Taps, drags and purchases let the
 * game run for a settling time, so that the next step meets a window at rest. Look gathers
 * blemishes and numbers the pictures, Buy counts purchases, and Finish reports these totals and
 * fails if a blemish was found, so it belongs at the end.
 */
#include "tools/playtest/tour/Visitor.h"

#include "content/interface/Interface.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Widgets.h"
#include "tools/playtest/tour/ScreenCheck.h"
#include "ui/camera/CameraController.h"
#include "ui/hud/CurrencyButton.h"

namespace Nimbo::Content {
namespace {

// Long enough for a window to come to rest and to take taps.
constexpr auto kSettle = 600ms;
constexpr auto kBetweenTaps = 150ms;
// Bounds the scrolling and dragging loops, so an element or point that cannot be brought into
// place does not keep them running.
constexpr int kMostDrags = 16;

Rect RectOf(const SceneObject& element)
{
    return element.Get<RectTransform>()->ScreenRect();
}

} // namespace

// Tells only whether the element is active; it may still be covered or scrolled out of view, which
// CanReach finds out.
bool Visitor::Sees(std::string_view path)
{
    const SceneObject* object = GameSession::TryFind(path);
    return object != nullptr && object->activeInHierarchy();
}

const SceneObject& Visitor::FirstShown(std::string_view window, std::string_view button)
{
    for (const Button* shown : GameSession::Find(window).GetAllInChildren<Button>())
    {
        if (shown->name() == button)
            return shown->object();
    }
    throw std::runtime_error(fmt::format("{} shows no {}", window, button));
}

void Visitor::WaitUntil(const std::function<bool()>& condition, std::string_view what, TimeSpan limit)
{
    Playtest::Require(game.RunUntil(condition, limit), what);
}

void Visitor::WaitFor(std::string_view path, TimeSpan limit)
{
    WaitUntil([path] { return Sees(path); }, fmt::format("{} appears", path), limit);
    game.RunFor(kSettle);
}

void Visitor::Look(std::string_view name)
{
    game.CheckLog();
    for (const std::string& blemish : FindBlemishes())
    {
        // A blemish is printed once, under the first screen that has it, however many later
        // screens repeat it.
        if (_blemishes.insert(blemish).second)
            fmt::print(stderr, "{}: {}\n", name, blemish);
    }
    game.Shoot(fmt::format("{:02}-{}", ++_screens, name));
}

void Visitor::Open(std::string_view button, std::string_view window, std::string_view picture)
{
    Tap(button);
    WaitFor(window, 1s);
    Look(picture);
}

void Visitor::Close(const std::string& window)
{
    Tap(window + "/close");
    Playtest::Require(!Sees(window), window + " closes");
}

// The hit may be a child such as the button's label, so the search climbs from it to the element.
// An overlay in front is no descendant of the element, and the climb from it ends at null.
bool Visitor::CanReach(const SceneObject& element)
{
    const SceneObject* hit = EventSystem::Raycast(RectOf(element).center()).object.get();
    while (hit != nullptr && hit != &element)
        hit = hit->parent();
    return hit != nullptr;
}

void Visitor::Tap(const SceneObject& element)
{
    ScrollTo(element);
    Playtest::Require(CanReach(element), element.name() + " can be tapped");
    game.host().Tap(RectOf(element).center());
    game.RunFor(kSettle);
}

void Visitor::ScrollTo(const SceneObject& element)
{
    const ScrollView* list = element.GetInParents<ScrollView>();
    for (int drags = 0; list != nullptr && drags < kMostDrags; ++drags)
    {
        const Rect view = list->viewport().ScreenRect();
        const Rect wanted = RectOf(element);
        if (view.Contains(wanted.min + 1.0f) && view.Contains(wanted.max - 1.0f))
            return;
        // A drag starts at the centre and goes at most 45 percent of the viewport each way: 180 in
        // one that is 400 high. The finger thus stays inside the list.
        const Vec2 reach = view.size() * 0.45f;
        Drag(view.center(), glm::clamp(view.center() - wanted.center(), -reach, reach));
    }
}

void Visitor::TapInWorld(const Vec3& point)
{
    const Camera& camera = GetParts<Interface>().rig.camera;
    const Vec2 middle = Vec2(game.display.size) / 2.0f;
    const auto offset = [&] { return middle - Vec2(camera.WorldToScreenPoint(point)); };
    for (int drags = 0; drags < kMostDrags && glm::length(offset() / middle) > 0.2f; ++drags)
        Drag(middle, glm::clamp(offset(), -middle / 2.0f, middle / 2.0f));
    game.host().Tap(middle - offset());
    game.RunFor(kSettle);
}

void Visitor::DragInWorld(const Vec3& point, Vec2 place)
{
    const Camera& camera = GetParts<Interface>().rig.camera;
    const Vec2 middle = Vec2(game.display.size) / 2.0f;
    const auto offset = [&] { return place - Vec2(camera.WorldToScreenPoint(point)); };
    // Twice the offset makes the first comparison differ by the offset itself: at (30, 0) the
    // distance is 30, and the loop starts.
    Vec2 before = offset() * 2.0f;
    // Until it is there, or the view no longer moves.
    for (int drags = 0; drags < kMostDrags && glm::length(offset()) > 4 && glm::distance(before, offset()) > 1; ++drags)
    {
        before = offset();
        Drag(middle, glm::clamp(before, -middle / 2.0f, middle / 2.0f));
    }
}

void Visitor::Zoom(int notches)
{
    Input& input = Runtime::Service<Input>();
    input.QueueMouseMove(Vec2(game.display.size) / 2.0f);
    for (int notch = 0; notch < std::abs(notches); ++notch)
    {
        input.QueueScroll({0, notches > 0 ? 1 : -1});
        game.Step();
    }
    // Past the nearest or the farthest, the view springs back.
    game.RunFor(2s);
}

void Visitor::LookNearAndFar(std::string_view name)
{
    // Each notch takes an eighth or so off the distance, or adds it.
    constexpr int kAllTheWay = 16;
    const UI::CameraController& camera = GetParts<Interface>().rig.controller;
    const float before = camera.zoom();
    Zoom(kAllTheWay);
    Look(fmt::format("{}-near", name));
    // Sixteen notches undo the way in and sixteen more go out.
    Zoom(-2 * kAllTheWay);
    Look(fmt::format("{}-far", name));
    // Returns a notch at a time and stops at the first zoom that is not below the old one, so the
    // view may end up to a notch past where it began.
    for (int notch = 0; notch < kAllTheWay && camera.zoom() < before; ++notch)
        Zoom(1);
}

void Visitor::Drag(Vec2 from, Vec2 by)
{
    constexpr int kFrames = 10;
    game.host().Press(from);
    for (int frame = 1; frame <= kFrames; ++frame)
    {
        Runtime::Service<Input>().QueueMouseMove(from + by * (static_cast<float>(frame) / kFrames));
        game.Step();
    }
    // The finger rests before it lifts, so the view is not let go in mid-movement.
    game.RunFor(400ms);
    game.host().Release();
    game.RunFor(kSettle);
}

void Visitor::Buy(std::string_view path, const std::function<int()>& delivered)
{
    const SceneObject& button = GameSession::Find(path);
    Buy(button, button.Get<UI::CurrencyButton>()->amount(), delivered);
}

// Taps twice in quick succession and demands as many deliveries as charges. A level that goes from
// 3 to 5 passes with two charges and fails with one. Only the first charge must equal the shown
// price, as a second purchase may cost more.
void Visitor::Buy(const SceneObject& button, currency price, const std::function<int()>& delivered)
{
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the purchase may destroy the button.
    const std::string name = button.name();
    Bank& bank = GameSession::assets().bank;
    // Enough for a second charge to go through, should the game try one.
    bank.Add(price * 3);
    game.Step(2);
    ScrollTo(button);
    Playtest::Require(CanReach(button), name + " can be tapped");

    const int before = delivered();
    // Kept because the first tap may remove the button; the second falls on the same spot,
    // whatever is there by then.
    const Vec2 position = RectOf(button).center();
    _charges.clear();
    bank.RegisterBankListener(*this);
    game.host().Tap(position);
    game.RunFor(kBetweenTaps);
    game.host().Tap(position);
    game.RunFor(kSettle);
    game.FinishLoading();
    bank.UnregisterBankListener(*this);

    Playtest::Require(!_charges.empty() && _charges.front() == price, name + " charges the price that it shows");
    const int deliveries = delivered() - before;
    Playtest::Require(deliveries == std::ssize(_charges),
                      fmt::format("{} delivers {} times, not {}", name, _charges.size(), deliveries));
    ++_purchases;
}

void Visitor::WatchAd(const std::string& window)
{
    Tap(window + "/WatchAd");
    WaitFor("TestAd/Ad.Collect");
    Tap("TestAd/Ad.Collect");
}

void Visitor::Finish()
{
    // Reported before the check, so the totals are out even when it fails.
    game.Report("screens", _screens);
    game.Report("purchases", _purchases);
    game.Report("blemishes", static_cast<double>(_blemishes.size()));
    Playtest::Require(_blemishes.empty(), "no screen has a blemish");
}

} // namespace Nimbo::Content
