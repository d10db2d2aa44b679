// A monkey at the controls: seeded random input of every kind on the real game, and the checks that hold whatever it
// does. A run is replayed by its seed and its count of inputs.

#include "content/progression/Progression.h"
#include "content/startup/AirportCore.h"
#include "engine/core/Engine.h"
#include "game/core/GameSettings.h"
#include "game/core/LifecycleManager.h"
#include "game/economy/Bank.h"
#include "game/model/GameData.h"
#include "game/progression/Prestige.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/services/LocalAdService.h"
#include "platform/services/LocalStore.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Widgets.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/Scenarios.h"
#include "ui/framework/ClickableComponent.h"
#include "ui/framework/MainCanvas.h"
#include "ui/framework/UIController.h"

#include <map>
#include <mutex>
#include <random>
#include <set>

namespace Nimbo::Content {
namespace {

constexpr int kDefaultInputs = 3000;
// Inputs between two pauses in which every window is closed and the flying money has landed.
constexpr int kCheckpointEvery = 400;
// Long enough for every icon in flight to land.
constexpr auto kSettle = 6s;
// Each attempt begins with 600 ms of play, so 40 of them give the windows at least 24 seconds to
// go.
constexpr int kMostCloseAttempts = 40;

// A new gesture needs a row in kOdds, or it is never drawn, and a case in Monkey::Do, or drawing
// it does nothing.
enum class Gesture
{
    TapSomething,
    TapAnywhere,
    DoubleTap,
    Drag,
    LongPress,
    Pinch,
    Wheel,
    Back,
    Wait,
    Resize,
    Pause,
    Restart,
    ClockJump,
    Faults,
    Gift,
    Progress,
    TwoHands,
};

// The weight is relative to the sum of all rows. The name serves as the key in the report and in
// the message of a failure.
struct Odds
{
    Gesture gesture;
    const char* name;
    double weight;
};

// The weights add up to 101.95 and need not make 100. A tap at 44 comes in about 43% of the
// inputs, and a restart at 0.35 about ten times in 3000.
constexpr std::array kOdds{
    Odds{Gesture::TapSomething, "tap", 44},
    Odds{Gesture::TapAnywhere, "tap_anywhere", 8},
    Odds{Gesture::DoubleTap, "double_tap", 7},
    Odds{Gesture::Drag, "drag", 8},
    Odds{Gesture::LongPress, "long_press", 4},
    Odds{Gesture::Pinch, "pinch", 2.5},
    Odds{Gesture::Wheel, "wheel", 2.5},
    Odds{Gesture::Back, "back", 7},
    Odds{Gesture::Wait, "wait", 7},
    Odds{Gesture::Resize, "resize", 1.2},
    Odds{Gesture::Pause, "pause", 1.2},
    Odds{Gesture::Restart, "restart", 0.35},
    Odds{Gesture::ClockJump, "clock_jump", 1},
    Odds{Gesture::Faults, "faults", 2},
    Odds{Gesture::Gift, "gift", 1.2},
    Odds{Gesture::Progress, "progress", 3},
    Odds{Gesture::TwoHands, "two_hands", 2},
};

// What leads to the next star and the next airport, which random taps alone seldom reach, in the order met.
constexpr std::array<std::string_view, 6> kProgressButtons{"PrestigeStars",    "Airport.NextStar",      "BuyPrestige",
                                                           "Airport.AllStars", "Prestige.Max.Airports", "BuyAirport"};

// The constructor tolerates this error in the log, and OnLogged looks at the reason behind it.
// Both match the text as it is logged, so a change of wording there has to be made here too.
constexpr const char* kPurchaseFailed = "Couldn't complete purchase of ";
// Compared with the end of the message, so nothing may follow the reason in the log.
constexpr std::array<std::string_view, 4> kRefusals{"Reason: UserCancelled", "Reason: PaymentDeclined",
                                                    "Reason: ExistingPurchasePending", "Reason: PurchasingUnavailable"};

constexpr std::array kCurrencies{std::pair(CurrencyType::Coin, "coins"),
                                 std::pair(CurrencyType::SuperCash, "super cash"),
                                 std::pair(CurrencyType::ResearchPoints, "research points")};

// Phones and tablets held either way, a desktop window and a very small one.
constexpr std::array<glm::ivec2, 7> kScreens{{
    {540, 960},
    {1080, 2340},
    {960, 540},
    {2340, 1080},
    {1536, 2048},
    {1280, 800},
    {320, 480},
}};

// Looked up at each use, since a restart makes the services anew and a reference kept from before
// would dangle.
LocalAdService& Ads()
{
    return Runtime::Service<LocalAdService>();
}

LocalStore& Store()
{
    return Runtime::Service<LocalStore>();
}

Bank& TheBank()
{
    return Playtest::assets().bank;
}

// Walks from the topmost hit up through its parents, so a label inside a button counts as the
// button. An element that something else covers is not reached, nor is one where the ray hits
// nothing.
bool Reaches(Vec2 position, const SceneObject& element)
{
    for (const SceneObject* hit = EventSystem::Raycast(position).object.get(); hit != nullptr; hit = hit->parent())
    {
        if (hit == &element)
            return true;
    }
    return false;
}

// The element must have a RectTransform, as the result of Get is used unchecked. AWidget filters
// for that before it calls this.
Rect RectOf(const SceneObject& element)
{
    return element.Get<RectTransform>()->ScreenRect();
}

// Two small windows are no panels, and stand outside the queue.
const SceneObject* OpenFixedWindow()
{
    for (const char* name : {"UnlockWindow", "HappinessWindow"})
    {
        const SceneObject* window = Playtest::TryFind(name);
        if (window != nullptr && window->activeInHierarchy())
            return window;
    }
    return nullptr;
}

// The current panel goes first. The search through the others finds one that is shown without
// being the current one.
UI::Panel* ShownPanel()
{
    if (UI::Panel* current = UI::MainCanvas::currentPanel(); current != nullptr && current->isShown())
        return current;
    for (UI::Panel* panel : Playtest::InPlay<UI::Panel>())
    {
        if (panel->isShown())
            return panel;
    }
    return nullptr;
}

// Draws one gesture at a time, performs it and checks the game after it, with a thorough Settle at
// intervals. The object lives through all restarts of the game, so it holds no references into it
// and registers its listeners again in OnStarted. What its callbacks find wrong is kept in fields,
// and Check throws it later.
class Monkey final : public Trackable, public IBankListener
{
public:
    explicit Monkey(Playtest& test)
        : _test(test), _random(test.options().seed * 0x9E3779B97F4A7C15ULL + 1),
          _inputs(test.options().inputs.value_or(kDefaultInputs))
    {
        // Pushed in the order of the table, because the number that Play draws from these weights
        // is used as the index into kOdds.
        for (const Odds& odds : kOdds)
            _weights.push_back(odds.weight);
        // The store's failures, which the monkey brings about by cancelling, by tapping twice and by its faults. Its
        // own sink then fails the run on any other reason.
        for (const char* error : {kPurchaseFailed, "Couldn't initialize purchasing. ",
                                  "Purchase failed because Purchasing was not initialized"})
            test.Tolerate(error);
    }

    // Starts the game, makes the inputs and reports. A failure during an input is thrown on with
    // its number, counted from 0, so a failure at input 57 needs a run of at least 58 inputs to
    // come back.
    void Play()
    {
        // Half the runs begin as a new player, who has the legal agreement to get past by tapping.
        _newPlayer = Chance(0.5);
        if (!_newPlayer)
        {
            _test.StartAt(_test.options().airport);
        }
        else
        {
            // Launch runs no frame, so the airport can still be chosen before the first one.
            // FinishLoading is left out here, so the first gestures may fall on the loading screen
            // or the agreement.
            _test.Launch();
            Playtest::assets().data.prestigeState.currentAirport.level = _test.options().airport;
            _test.Step();
        }
        OnStarted();
        std::discrete_distribution<int> pick(_weights.begin(), _weights.end());
        for (int input = 0; input < _inputs; ++input)
        {
            _input = input;
            const Odds& odds = kOdds.at(static_cast<std::size_t>(pick(_random)));
            try
            {
                Do(odds.gesture);
                ++_counts[odds.name];
                Check();
                // Settles after inputs 400, 800 and so on. The default 3000 inputs give seven of
                // these and one more after the loop.
                if ((input + 1) % kCheckpointEvery == 0)
                    Settle();
            }
            catch (const std::exception& failure)
            {
                throw std::runtime_error(fmt::format("{} (input {}, a {})", failure.what(), input, odds.name));
            }
        }
        Settle();
        Report();
    }

private:
    // A start makes the services and the bank anew.
    void OnStarted()
    {
        // Counts only the change to showing, so an ad that opens and closes is one.
        Ads().onShowingChanged.Add(*this, [this](bool showing) { _ads += showing ? 1 : 0; });
        TheBank().RegisterBankListener(*this);
        NoteAirport();
        _restartsWithFaults += _faultsOn ? 1 : 0;
        _faultsOn = false;
    }

    // Called after each input, since an airport may come and go between two starts. The parts may
    // be absent, as during loading, and then nothing is noted. The set counts an airport once
    // however often it is visited.
    void NoteAirport()
    {
        if (const auto* core = FindParts<AirportCore>())
            _airports.insert(core->airportIndex);
        if (const auto* progression = FindParts<ProgressionParts>())
            _mostPrestige = std::max(_mostPrestige, progression->prestige.currentPrestige());
    }

    // Performs one gesture and returns when its input has been delivered. There is no default
    // case, so a compiler that warns about unhandled enumerators points out a missing one.
    void Do(Gesture gesture)
    {
        switch (gesture)
        {
        case Gesture::TapSomething:
            return TapAt(Somewhere(true));
        case Gesture::TapAnywhere:
            return TapAt(Anywhere());
        case Gesture::DoubleTap:
            return DoubleTap(Somewhere(true));
        case Gesture::Drag:
            return Drag();
        case Gesture::LongPress:
            return LongPress(Somewhere(true));
        case Gesture::Pinch:
            return Pinch();
        case Gesture::Wheel:
            return Wheel();
        case Gesture::Back:
            return Back();
        case Gesture::Wait:
            return Wait();
        case Gesture::Resize:
            return Resize();
        case Gesture::Pause:
            return Pause();
        case Gesture::Restart:
            return Restart();
        case Gesture::ClockJump:
            // The frames of rest are here and not in JumpTheClock, because Restart calls that
            // between the quit and the launch, when there is no host to step.
            JumpTheClock();
            return Rest();
        case Gesture::Faults:
            return ChooseFaults();
        case Gesture::Gift:
            return Gift();
        case Gesture::Progress:
            return Progress();
        case Gesture::TwoHands:
            return TwoHands();
        }
    }

    // Randomness

    double Uniform(double from, double to) { return std::uniform_real_distribution<double>(from, to)(_random); }
    // Both ends are included, so Between(0, 8) can give 0 as well as 8. The range must not be
    // empty.
    int Between(int from, int to) { return std::uniform_int_distribution<int>(from, to)(_random); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(_random); }

    // The vector must have an element, as an empty one would ask Between for the range from 0 to
    // -1.
    template <class T>
    const T& OneOf(const std::vector<T>& items)
    {
        return items.at(static_cast<std::size_t>(Between(0, static_cast<int>(items.size()) - 1)));
    }

    // Read afresh each time, because Resize changes it during the run.
    Vec2 screen() const { return Vec2(Runtime::Service<Screen>().size()); }

    Vec2 Anywhere() { return {Uniform(0, screen().x - 1), Uniform(0, screen().y - 1)}; }

    // Mostly where a button, a desk or a vehicle is; now and then anywhere.
    Vec2 Somewhere(bool aimed)
    {
        // Of the aimed points, 10% are anywhere, 31.5% (0.9 times 0.35) on a thing in the world
        // and the rest on a widget. With no thing on the screen it goes on to the widgets, and
        // with no widget in reach to any point.
        if (!aimed || Chance(0.1))
            return Anywhere();
        if (Chance(0.35))
        {
            if (const std::vector<Vec2> things = Things(); !things.empty())
                return OneOf(things);
        }
        return AWidget().value_or(Anywhere());
    }

    // Walks the way to the next star or airport for a few steps, mostly taking the furthest button there is, and
    // dragging its list until it is in reach.
    void Progress()
    {
        // The buttons are looked up again for each step, since the tap before may have opened
        // another window.
        for (int step = 0; step < 4; ++step)
        {
            const Button* furthest = nullptr;
            std::size_t rank = 0;
            for (const Button* button : Playtest::InPlay<Button>())
            {
                const auto place = std::ranges::find(kProgressButtons, button->name());
                // The place in the list is the rank, so BuyAirport at 5 wins over PrestigeStars at
                // 0. A name that is not in the list gets the rank 6, which is why the test below
                // comes before the comparison.
                const auto placeRank = static_cast<std::size_t>(place - kProgressButtons.begin());
                if (place != kProgressButtons.end() && button->interactable() &&
                    (furthest == nullptr || placeRank > rank))
                {
                    furthest = button;
                    rank = placeRank;
                }
            }
            // With none of these buttons on offer the gesture becomes a single ordinary tap.
            if (furthest == nullptr)
                return TapAt(Somewhere(true));
            const SceneObject& target = furthest->object();
            const ScrollView* list = target.GetInParents<ScrollView>();
            // Only a target inside a list is dragged, six times at most, and not at all if it can
            // be reached already.
            for (int drags = 0; list != nullptr && drags < 6 && !Reaches(RectOf(target).center(), target); ++drags)
            {
                const Rect view = list->viewport().ScreenRect();
                // The finger starts in the middle of the list, and the limit keeps it inside. In a
                // list 800 pixels high it moves 360 at most, so a button 900 pixels from the
                // middle takes several drags.
                const Vec2 reach = view.size() * 0.45f;
                DragBy(view.center(), glm::clamp(view.center() - RectOf(target).center(), -reach, reach), 10);
                _test.RunFor(300ms);
            }
            // The target may still be out of reach or covered after the drags, and then the tap
            // goes elsewhere.
            TapAt(Reaches(RectOf(target).center(), target) ? RectOf(target).center() : Somewhere(true));
            _test.RunFor(300ms);
        }
    }

    // A point inside a control, which a tap there would reach. Each that can be reached is as likely.
    std::optional<Vec2> AWidget()
    {
        std::vector<const SceneObject*> controls;
        for (IPointerClickHandler* handler : Playtest::InPlay<IPointerClickHandler>())
        {
            // The handler is an interface, so the cast finds the component behind it. Controls
            // without a RectTransform have no place on the screen and are left out.
            const auto* component = dynamic_cast<Component*>(handler);
            if (component != nullptr && component->object().Get<RectTransform>() != nullptr)
                controls.push_back(&component->object());
        }
        // After the shuffle the first control that can be reached is taken, which gives an even
        // choice without a ray for each control.
        std::ranges::shuffle(controls, _random);
        for (const SceneObject* control : controls)
        {
            const Rect rect = RectOf(*control);
            // Within 40% of the size on either side of the middle, so the rim is avoided: a
            // control 100 pixels wide and centred on 200 is hit between 160 and 240.
            const Vec2 point = rect.center() + rect.size() * Vec2(Uniform(-0.4, 0.4), Uniform(-0.4, 0.4));
            if (Reaches(point, *control))
                return point;
        }
        return std::nullopt;
    }

    // Where each clickable thing in the world is on the screen.
    std::vector<Vec2> Things()
    {
        std::vector<Vec2> found;
        // Without a camera there are no points, and Somewhere turns to the widgets.
        const Camera* camera = Camera::Main();
        if (camera == nullptr)
            return found;
        const Rect bounds{{0, 0}, screen()};
        for (const UI::GameObjectClickHandler* handler : Playtest::InPlay<UI::GameObjectClickHandler>())
        {
            if (!handler->isActiveAndEnabled())
                continue;
            const Vec3 point = camera->WorldToScreenPoint(handler->object().transform().position());
            // Things beyond the screen's edge are dropped. A window may still cover one that is
            // kept, and the tap then lands on the window.
            if (bounds.Contains(Vec2(point)))
                found.emplace_back(point);
        }
        return found;
    }

    // Gestures

    void Press(Vec2 position)
    {
        if (_asTouch)
            Input().QueueTouch(0, TouchPhase::Began, position);
        else
            _test.host().Press(position);
        Deliver();
    }

    // The position matters for a touch only. The mouse is let go wherever it was last moved or
    // pressed.
    void Release(Vec2 position)
    {
        if (_asTouch)
            Input().QueueTouch(0, TouchPhase::Ended, position);
        else
            _test.host().Release();
        Deliver();
    }

    void MoveTo(Vec2 position)
    {
        if (_asTouch)
            Input().QueueTouch(0, TouchPhase::Moved, position);
        else
            Input().QueueMouseMove(position);
        Deliver();
    }

    void TapAt(Vec2 position)
    {
        _asTouch = Chance(0.3);
        Press(position);
        // In three taps of ten the press is held for one to eight more frames, so taps of
        // different lengths occur.
        if (Chance(0.3))
            _test.Step(Between(1, 8));
        Release(position);
        Rest();
    }

    void DoubleTap(Vec2 position)
    {
        _asTouch = Chance(0.3);
        for (int i = 0; i < 2; ++i)
        {
            Press(position);
            Release(position);
            // The gap is drawn anew after each tap, from no extra frames to eight, so some pairs
            // are quick and others slow.
            _test.Step(Between(0, 8));
        }
        Rest();
    }

    void LongPress(Vec2 position)
    {
        _asTouch = Chance(0.3);
        Press(position);
        _test.RunFor(TimeSpan::FromSeconds(Uniform(0.3, 2)));
        Release(position);
        Rest();
    }

    void Drag()
    {
        _asTouch = Chance(0.4);
        const Vec2 from = Somewhere(Chance(0.6));
        // Up to 60% of the screen either way, so a drag may end outside it: from 500 on a screen
        // 540 wide it can reach 824.
        DragBy(from, screen() * Vec2(Uniform(-0.6, 0.6), Uniform(-0.6, 0.6)), Between(2, 30));
        Rest();
    }

    // Presses, moves in equal parts and lets go at the end point. A drag by 300 in 10 frames moves
    // 30 at a time, and the last move lands exactly on the end.
    void DragBy(Vec2 from, Vec2 by, int frames)
    {
        Press(from);
        for (int frame = 1; frame <= frames; ++frame)
            MoveTo(from + by * (static_cast<float>(frame) / static_cast<float>(frames)));
        // Half the drags stop before the release and the others let go straight after the last
        // move, which a scrolling list may treat differently.
        if (Chance(0.5))
            _test.RunFor(TimeSpan::FromSeconds(Uniform(0, 0.8)));
        Release(from + by);
    }

    // Two fingers that close in or spread out, as they do on a phone.
    void Pinch()
    {
        const Vec2 middle = Anywhere();
        // The small offset turns a draw of exactly zero into the direction (1, 0), since a vector
        // without length cannot be normalised.
        const Vec2 direction = glm::normalize(Vec2(Uniform(-1, 1), Uniform(-1, 1)) + Vec2(0.01f, 0));
        // Now and then the two begin, or end, on the same spot.
        const float from = Chance(0.1) ? 0 : static_cast<float>(Uniform(20, 300));
        const float to = Chance(0.1) ? 0 : static_cast<float>(Uniform(20, 300));
        const int frames = Between(3, 25);
        // Fingers 1 and 2 are used here, as 0 belongs to Press and Release.
        Input().QueueTouch(1, TouchPhase::Began, middle + direction * from);
        Input().QueueTouch(2, TouchPhase::Began, middle - direction * from);
        Deliver();
        for (int frame = 1; frame <= frames; ++frame)
        {
            // The gap is measured from the middle, so the fingers are twice as far apart. From 50
            // to 250 in 10 frames, the fifth frame has a gap of 150 and the fingers 300 pixels
            // from each other.
            const float gap = Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames));
            Input().QueueTouch(1, TouchPhase::Moved, middle + direction * gap);
            Input().QueueTouch(2, TouchPhase::Moved, middle - direction * gap);
            Deliver();
        }
        // Now and then one finger lifts well before the other.
        Input().QueueTouch(1, TouchPhase::Ended, middle + direction * to);
        if (Chance(0.3))
            _test.Step(Between(1, 20));
        // One time in ten the system takes the second finger away instead of the player lifting
        // it.
        Input().QueueTouch(2, Chance(0.1) ? TouchPhase::Canceled : TouchPhase::Ended, middle - direction * to);
        Deliver();
        Rest();
    }

    // A finger and then the mouse or a second finger, each on something, let go in either order.
    void TwoHands()
    {
        // Both points are chosen before either press, so the second may be gone or covered by the
        // time it is pressed.
        const Vec2 first = Somewhere(true);
        const Vec2 second = Somewhere(true);
        const bool mouse = Chance(0.5);
        Input().QueueTouch(0, TouchPhase::Began, first);
        Deliver();
        if (mouse)
            _test.host().Press(second);
        else
            Input().QueueTouch(1, TouchPhase::Began, second);
        Deliver();
        _test.Step(Between(0, 20));
        const bool firstLetGoFirst = Chance(0.5);
        for (int hand = 0; hand < 2; ++hand)
        {
            // Lets each of the two go exactly once. If the first is to go first, hand 0 ends
            // finger 0 and hand 1 the other; otherwise hand 0 falls through to the mouse or finger
            // 1, and hand 1 ends finger 0.
            if ((hand == 0) == firstLetGoFirst)
                Input().QueueTouch(0, TouchPhase::Ended, first);
            else if (mouse)
                _test.host().Release();
            else
                Input().QueueTouch(1, TouchPhase::Ended, second);
            Deliver();
        }
        Rest();
    }

    void Wheel()
    {
        Input().QueueMouseMove(Anywhere());
        for (int turns = Between(1, 6); turns > 0; --turns)
        {
            Input().QueueScroll({0, static_cast<float>(Uniform(-3, 3))});
            Deliver();
        }
        Rest();
    }

    void Back()
    {
        // The key goes down and up in separate frames, so the game sees a press and then a
        // release.
        Input().QueueKey(Key::Escape, true);
        Deliver();
        Input().QueueKey(Key::Escape, false);
        Deliver();
        Rest();
    }

    void Wait() { _test.RunFor(TimeSpan::FromSeconds(Chance(0.02) ? Uniform(5, 40) : Uniform(0.05, 1.5))); }

    void Resize()
    {
        const glm::ivec2 size = OneOf(std::vector(kScreens.begin(), kScreens.end()));
        Screen::Display display{.size = size, .dpi = Chance(0.5) ? 0.0f : static_cast<float>(Uniform(120, 560))};
        if (Chance(0.3))
            display.insets = {0, Uniform(0, 60), 0, Uniform(0, 140)};
        // Kept in the session too, because Launch hands that display to the new host. Without it a
        // restart would return to the former size.
        _test.display = display;
        Runtime::Service<Screen>().SetDisplay(display);
        // Follows from the size: 1280 by 800 is landscape and 540 by 960 portrait. A square screen
        // would count as portrait.
        Input().SetDeviceOrientation(size.x > size.y ? DeviceOrientation::LandscapeLeft : DeviceOrientation::Portrait);
        Rest();
    }

    // Out of sight for a moment or for days, and now and then in mid-gesture.
    void Pause()
    {
        if (Chance(0.2))
            Press(Anywhere());
        // Half the pauses last up to 30 seconds, the others from a minute to three days.
        const double away = Chance(0.5) ? Uniform(0, 30) : Uniform(60, 3 * 24 * 3600);
        if (Chance(0.5))
        {
            _test.host().Minimise(TimeSpan::FromSeconds(away));
        }
        else
        {
            // The other way to pause: the frames go on between the two notices, and the clock
            // jumps while the game still counts as paused.
            Runtime::current().NotifyPause(true);
            _test.Step(Between(1, 30));
            _test.clock.Advance(TimeSpan::FromSeconds(away));
            Runtime::current().NotifyPause(false);
        }
        // Ends the press made above. Mostly there was none, and the game gets a release without a
        // press, which it has to bear as well.
        Release(Anywhere());
        Rest();
    }

    // Quits as the window's close button does, and starts again on the same data, now and then much later.
    void Restart()
    {
        // Read before the quit, as the bank goes with the runtime.
        const std::optional<double> saved = CoinsAQuitSaves();
        _test.Quit();
        _test.clock.Advance(TimeSpan::FromSeconds(Chance(0.5) ? Uniform(0, 60) : Uniform(60, 2 * 24 * 3600)));
        if (Chance(0.2))
            JumpTheClock();
        // Launch and FinishLoading are called apart, instead of Start, so that the faults can be
        // in force while the game loads.
        _test.Launch();
        if (Chance(0.3))
            ChooseFaults();
        // The monkey may have quit before it accepted the agreement, and FinishLoading only runs
        // frames and taps nothing.
        Playtest::assets().settings.SetLegalAgreement(true);
        _test.FinishLoading();
        OnStarted();
        // Large sums of shares may round either way.
        const double loaded = TheBank().coins().value();
        // Only a loss fails; more coins than were saved are fine. The tolerance is relative, so
        // with 1e15 coins saved up to 1000 may be missing. Without a saved amount there is nothing
        // to compare.
        Playtest::Require(
            !saved || loaded >= *saved * (1 - 1e-12),
            fmt::format("the coins saved at a quit come back, yet {} of {} did", loaded, saved.value_or(0)));
    }

    // The device's owner sets its clock, either way, while the game runs or while it is closed.
    void JumpTheClock()
    {
        // Neither range contains zero, so the sign says which way the clock went: the first
        // counter is for backward jumps, the second for forward ones.
        const double hours = Chance(0.5) ? Uniform(-72, -0.01) : Uniform(0.01, 72);
        _test.clock.SetLocalNow(_test.clock.localNow() + TimeSpan::FromHours(hours));
        _clockJumps[hours < 0 ? 0 : 1]++;
    }

    // The ad network and the store fail, answer late or answer twice; or behave again.
    void ChooseFaults()
    {
        // In four choices of ten everything below is switched off again. The other chances count
        // only within the rest, so payments are declined after 24% of the choices (0.6 times 0.4).
        const bool on = Chance(0.6);
        _faultsOn = on;
        for (AnswerQueue* answers : {&Ads().answers, &Store().answers})
        {
            answers->delay = on && Chance(0.4) ? OneOf(std::vector{0.2, 1.0, 4.0, 30.0}) : 0;
            answers->answersTwice = on && Chance(0.3);
        }
        Ads().faults = {.failToLoad = on && Chance(0.3), .failToShow = on && Chance(0.3)};
        Store().faults = {.failToInitialize = on && Chance(0.2),
                          .declinePayments = on && Chance(0.4),
                          .loseAcknowledgements = on && Chance(0.3),
                          .failToRestore = on && Chance(0.3)};
    }

    // Enough for the next star or airport, so that a run sees them all.
    void Gift()
    {
        Bank& bank = TheBank();
        // The gift is 1 to 40 times the balance, taken as 10,000 at the least so that an empty
        // bank gets something too. Repeated gifts multiply the balance, and a long run may reach
        // the limit that Check looks for.
        const double coins = std::max(bank.coins().value(), 1e4);
        bank.AddCoins(coins * Uniform(1, 40));
        if (Chance(0.4))
            bank.AddSuperCash(Between(10, 2000));
        if (Chance(0.4))
            bank.AddResearchPoints(Between(10, 5000));
    }

    // A short breath between gestures, as a hand has.
    void Rest() { _test.Step(Between(0, 5)); }

    // Runs one frame and then more until the queue is empty, so an input has reached the game
    // before the next is queued.
    void Deliver()
    {
        _test.Step();
        while (Input().hasQueuedInput())
            _test.Step();
    }

    static Nimbo::Input& Input() { return Runtime::Service<Nimbo::Input>(); }

    // Checks

    void OnCurrencyAdded(currency amount) override
    {
        // Only the first bad amount is kept. It is thrown by Check and not here, where the
        // exception would pass through the bank in the middle of a payment.
        if (!IsSound(amount.value()) && !_unsoundIncome)
            _unsoundIncome = amount.value();
    }

    // Infinities and NaN fail the first test, and zero passes both.
    static bool IsSound(double amount) { return std::isfinite(amount) && amount >= 0; }

    // What a quit from play saves, which the next start must bring back: the coins and those still flying.
    static std::optional<double> CoinsAQuitSaves()
    {
        // Gives nothing while the game loads or is in another state than play, and Restart then
        // skips its comparison.
        const auto* core = FindParts<AirportCore>();
        if (core == nullptr || Playtest::isLoading() || core->lifecycle.state() != LifecycleManager::State::Play)
            return std::nullopt;
        // With 100 coins in the bank and 20 still flying, 120 have to come back.
        return (TheBank().coins() + TheBank().GetPromiseValue(CurrencyType::Coin)).value();
    }

    // Remembers the first failed purchase whose reason is not among the refusals. The lock lets a
    // message come from another thread while Check reads the field, and the text is copied because
    // the view belongs to the logger.
    void OnLogged(LogLevel level, std::string_view message)
    {
        const auto causedHere = [message](std::string_view reason) { return message.ends_with(reason); };
        const std::lock_guard lock(_logMutex);
        if (level == LogLevel::Error && message.starts_with(kPurchaseFailed) &&
            std::ranges::none_of(kRefusals, causedHere) && !_strangeFailure)
            _strangeFailure = message;
    }

    // Holds after any input, whatever windows are open or faults are on. What needs a calm airport
    // is checked in Settle instead.
    void Check()
    {
        _test.CheckLog();
        {
            const std::lock_guard lock(_logMutex);
            Playtest::Require(!_strangeFailure,
                              fmt::format("no purchase fails by itself, yet: {}", _strangeFailure.value_or("")));
        }
        Playtest::Require(!_unsoundIncome, fmt::format("every income is a number no less than zero, yet {} came",
                                                       _unsoundIncome.value_or(0)));
        NoteAirport();
        if (const Camera* camera = Camera::Main())
        {
            const Vec3 place = camera->transform().position();
            // One test covers all four numbers, since a NaN or an infinity in any of them leaves
            // the sum without a finite value.
            Playtest::Require(std::isfinite(place.x + place.y + place.z + camera->orthographicSize()),
                              "the camera stays somewhere");
        }
        for (const auto& [type, name] : kCurrencies)
        {
            const double balance = TheBank().Get(type).value();
            Playtest::Require(
                IsSound(balance),
                fmt::format("every balance is a number no less than zero, yet that of {} is {}", name, balance));
            const double promised = TheBank().GetPromiseValue(type).value();
            Playtest::Require(
                IsSound(promised),
                fmt::format("every promise is a number no less than zero, yet {} {} are due", promised, name));
        }
        // Only the first input is recorded. Reaching the limit is not a failure, and the report
        // shows from when on the coins could not grow.
        if (!_coinsAtLimitSince && TheBank().coins().value() == currency::kMaxValue)
            _coinsAtLimitSince = _input;
    }

    // Stops the faults, closes every window as a player would, waits for the money in flight and checks that it came.
    void Settle()
    {
        // The faults go first, because an answer delayed by up to 30 seconds would outlast the
        // settling time, and a failing service could bring up new windows.
        for (AnswerQueue* answers : {&Ads().answers, &Store().answers})
        {
            answers->delay = 0;
            answers->answersTwice = false;
        }
        Ads().faults = {};
        Store().faults = {};
        _faultsOn = false;
        // A window may come by itself meanwhile, such as the request for a rating.
        int rounds = 0;
        bool goesOn = false;
        do
        {
            CloseEverything();
            // Game time is compared across the wait, so an airport that is still paused shows up
            // as one that does not go on. The result of the last round is the one that counts.
            const DateTime before = Engine::time().now();
            _test.RunFor(kSettle);
            goesOn = Engine::time().now() > before;
        } while (!IsQuiet() && ++rounds < 3);
        Check();
        Playtest::Require(goesOn, "the airport goes on once every window is closed");
        CheckTheWayIsClear();
        for (const auto& [type, name] : kCurrencies)
        {
            const double promised = TheBank().GetPromiseValue(type).value();
            // Exactly zero is asked for, so even a tiny remainder of a promise fails the run.
            Playtest::Require(promised == 0,
                              fmt::format("every promise is paid, yet {} {} are still due", promised, name));
        }
        ++_checkpoints;
    }

    // Nothing is left over the airport once its windows have gone: no dim, no blocker, and the menu takes taps.
    static void CheckTheWayIsClear()
    {
        // Outside of play there is no menu to look for, so nothing is checked.
        const auto* core = FindParts<AirportCore>();
        if (core == nullptr || Playtest::isLoading() || core->lifecycle.state() != LifecycleManager::State::Play)
            return;
        Playtest::Require(!UI::UIController::isDimShown(), "the dim goes with the last window");
        const SceneObject* menu = Playtest::TryFind("Menu.Upgrades");
        // The ray finds whatever lies on top of the menu, even a blocker that cannot be seen.
        Playtest::Require(menu != nullptr && menu->activeInHierarchy() && Reaches(RectOf(*menu).center(), *menu),
                          "the menu can be tapped once every window is closed");
    }

    static bool IsQuiet()
    {
        // The current panel is asked for besides the shown one, since a hidden panel can still
        // head the queue.
        return !Ads().isShowing() && Store().offered() == nullptr && ShownPanel() == nullptr &&
               OpenFixedWindow() == nullptr && UI::MainCanvas::currentPanel() == nullptr;
    }

    // By the close button, the back key and the buttons inside, in turn.
    void CloseEverything()
    {
        _asTouch = false;
        std::string stuck;
        // Deals with one thing per attempt, from the top down: a store dialog, an ad, then a
        // window. It returns as soon as none of them is there.
        for (int attempt = 0; attempt < kMostCloseAttempts; ++attempt)
        {
            // Gives the last tap time to take effect and windows time to finish moving, so that
            // the state read below is settled.
            _test.RunFor(600ms);
            // A late store dialog can stand over an ad, and it is drawn on top.
            if (Store().offered() != nullptr)
            {
                TapFirstOf({"TestStore/Button.CancelPurchase"});
                continue;
            }
            if (Ads().isShowing())
            {
                TapFirstOf({"TestAd/Ad.CloseEarly", "TestAd/Ad.Collect"});
                continue;
            }
            const UI::Panel* panel = ShownPanel();
            const SceneObject* window = panel != nullptr ? &panel->object() : OpenFixedWindow();
            if (window == nullptr)
            {
                const UI::Panel* current = UI::MainCanvas::currentPanel();
                // A hidden panel at the head of the queue would keep later windows from coming, so
                // it fails the run even though nothing is in sight.
                Playtest::Require(current == nullptr,
                                  fmt::format("the window queue ends empty, yet a hidden {} heads it",
                                              current != nullptr ? current->object().name() : ""));
                return;
            }
            stuck = window->name();
            const SceneObject* close = window->FindChild("close");
            // Attempts 0, 3, 6 use the close button, 1, 4, 7 the back key and 2, 5, 8 a button
            // inside. If the close button is missing or covered, its turn goes to the back key.
            if (attempt % 3 == 0 && close != nullptr && close->activeInHierarchy() &&
                Reaches(RectOf(*close).center(), *close))
                TapAt(RectOf(*close).center());
            else if (attempt % 3 != 2)
                Back();
            else
                TapInside(*window);
        }
        throw std::runtime_error(fmt::format("Expected that every window can be closed, yet {} stays open", stuck));
    }

    // Taps the first path that can be reached and no other. If none can, it does nothing, and the
    // next attempt of CloseEverything tries again.
    void TapFirstOf(std::initializer_list<std::string_view> paths)
    {
        for (const std::string_view path : paths)
        {
            const SceneObject* button = Playtest::TryFind(path);
            if (button != nullptr && button->activeInHierarchy() && Reaches(RectOf(*button).center(), *button))
                return TapAt(RectOf(*button).center());
        }
    }

    void TapInside(const SceneObject& window)
    {
        // Only buttons that are enabled and uncovered are candidates, and one is picked at random.
        // That lets a later attempt get out of a window whose first button does not close it.
        std::vector<Vec2> buttons;
        for (const Button* button : window.GetAllInChildren<Button>())
        {
            if (button->interactable() && Reaches(RectOf(button->object()).center(), button->object()))
                buttons.push_back(RectOf(button->object()).center());
        }
        if (!buttons.empty())
            TapAt(OneOf(buttons));
    }

    void Report()
    {
        _test.Report("inputs", _inputs);
        _test.Report("new_player", _newPlayer ? 1 : 0);
        // Only gestures that came up have an entry, so a short run may lack some of the names.
        for (const auto& [name, count] : _counts)
            _test.Report(name, count);
        _test.Report("backward_clock_jumps", _clockJumps[0]);
        _test.Report("forward_clock_jumps", _clockJumps[1]);
        _test.Report("restarts_with_faults", _restartsWithFaults);
        _test.Report("ads_shown", _ads);
        _test.Report("airports", static_cast<double>(_airports.size()));
        _test.Report("most_prestige", _mostPrestige);
        _test.Report("checkpoints", _checkpoints);
        // The clock counts seconds, so 7200 of them are reported as 2 hours.
        _test.Report("hours_passed", _test.clock.realTime() / 3600);
        // The first input after which the coins were as many as there can be, or -1 when they never were.
        _test.Report("coins_at_limit_since", _coinsAtLimitSince.value_or(-1));
    }

    Playtest& _test;
    // The monkey's choices all come from this one generator, so a draw added or left out anywhere
    // changes the rest of the run for a given seed.
    std::mt19937_64 _random;
    int _inputs;
    std::vector<double> _weights;
    // Whether Press, MoveTo and Release act as a finger or as the mouse. It must not change
    // between a press and its release, or the wrong one would be let go.
    bool _asTouch = false;
    bool _faultsOn = false;
    bool _newPlayer = false;
    // Filled by OnCurrencyAdded and read by Check. Once it is set, the next check ends the run.
    std::optional<double> _unsoundIncome;
    int _input = 0;
    std::optional<int> _coinsAtLimitSince;
    std::mutex _logMutex;
    std::optional<std::string> _strangeFailure;
    // Declared after the mutex and the text that it uses: members are destroyed in reverse order,
    // so the sink goes before them.
    LogSink _sink{[this](LogLevel level, std::string_view message) { OnLogged(level, message); }};

    std::map<std::string, int> _counts;
    std::array<int, 2> _clockJumps{};
    std::set<int> _airports;
    int _mostPrestige = 0;
    int _restartsWithFaults = 0;
    int _ads = 0;
    int _checkpoints = 0;
};

} // namespace

void PlayMonkey(Playtest& test)
{
    // The monkey lasts for this statement only, so its listeners and its sink do not outlive the
    // scenario, whether it ends well or throws.
    Monkey(test).Play();
}

} // namespace Nimbo::Content
