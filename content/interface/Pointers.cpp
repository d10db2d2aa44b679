#include "content/interface/Pointers.h"

#include "content/interface/Hud.h"
#include "content/windows/sections/BottomSheet.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Ease.h"
#include "platform/base/Time.h"
#include "platform/render/Screen.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Widgets.h"
#include "ui/framework/Trackers.h"

namespace Nimbo::Content {
namespace {

using namespace Theme;

// The world canvas shrinks to 0.75 when the camera is far out, and a prompt must still be kTapSize then.
constexpr float kPromptSize = 126;
// From near by it would otherwise hide what it points at.
constexpr float kLargestPromptScale = 0.85f;
constexpr float kPromptMargin = 8;
// Of its middle, above the tip of its tail.
constexpr float kPromptHeight = 20 + kPromptSize / 2;
constexpr float kHandSize = 150;
// From its middle to the far corner of the hand on it, and so past the tip of its tail whichever way that turns.
constexpr float kPromptReach = kPromptSize / 2 + 55;

// The clips move the first child, and leave the root to whoever places it.
UI::PanelAnimationSet PointerClips(void (*idle)(SceneObject& root, float progress))
{
    const auto scale = [](SceneObject& root, float size) { root.child(0).transform().SetLocalScale(Vec3(size)); };
    return {
        MakeClip({"Show", 0.22f, false, [=](SceneObject& root, float t) { scale(root, Eased(Ease::OutBack, t)); }}),
        MakeClip({"Idle", 1.0f, true, idle}),
        MakeClip({"Dismiss", 0.14f, false, [=](SceneObject& root, float t) { scale(root, 1 - t * t); }}),
    };
}

void Press(SceneObject& root, float progress)
{
    SceneObject& ripple = root.child(0).child(0);
    SceneObject& hand = root.child(0).child(1);
    const float lift = std::sin(kPi * progress);
    hand.transform().SetLocalPosition(Vec3(16, -30, 0) * lift);
    hand.transform().SetLocalScale(Vec3(0.92f + 0.12f * lift));
    ripple.transform().SetLocalScale(Vec3(0.3f + Eased(Ease::OutQuad, progress)));
    ripple.Get<Image>()->SetColor(kWhite.WithAlpha(1 - progress));
}

void Beckon(SceneObject& root, float progress)
{
    root.child(0).transform().SetLocalScale(Vec3(1 + 0.08f * std::sin(kPi * progress)));
}

void BuildHand(SceneObject& root)
{
    MakeElement(root, Anchoring::Sized(0, 0));
    root.Add<CanvasGroup>().SetBlocksRaycasts(false);
    SceneObject& body = AddElement(root, "Body");
    AddBox(body, "Ripple", Anchoring::Sized(110, 110),
           {.fill = kWhite.WithAlpha(0.3f), .radius = BoxStyle::kRound, .border = {9, kWhite}});
    AddPicture(body, Sprite("hand"), {.pivot = {0.4f, 0.94f}, .sizeDelta = Vec2(kHandSize)});
    root.Add<Animation>();
    root.Add<UI::Pointer>(PointerClips(Press));
}

// The nearest place to the point for a circle within the view that none of the rectangles covers, if there is one
// near enough. The circle is weighed as its square.
std::optional<Vec2> NearestClearSpot(Vec2 point, float radius, const Rect& view, const std::vector<Rect>& obstacles)
{
    constexpr std::size_t kMostTries = 64;
    const Rect room = Insets::All(radius).Shrink(view);
    const auto within = [&](Vec2 spot) { return glm::clamp(spot, room.min, glm::max(room.min, room.max)); };
    const auto blocker = [&](Vec2 spot) -> std::optional<Rect> {
        for (const Rect& obstacle : obstacles)
        {
            const Rect grown = Insets::All(-radius).Shrink(obstacle);
            if (glm::all(glm::lessThan(grown.min, spot)) && glm::all(glm::lessThan(spot, grown.max)))
                return grown;
        }
        return std::nullopt;
    };

    std::vector<Vec2> tries{within(point)};
    std::optional<Vec2> best;
    float nearest = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < tries.size() && i < kMostTries; ++i)
    {
        const Vec2 spot = tries[i];
        const float distance = glm::distance(spot, point);
        if (distance >= nearest)
            continue;
        const std::optional<Rect> blocked = blocker(spot);
        if (!blocked)
        {
            best = spot;
            nearest = distance;
            continue;
        }
        // Out of it by each of its sides; the view's edge may push it into another.
        for (const Vec2 out : {Vec2(blocked->min.x - 1, spot.y), Vec2(blocked->max.x + 1, spot.y),
                               Vec2(spot.x, blocked->min.y - 1), Vec2(spot.x, blocked->max.y + 1)})
            tries.push_back(within(out));
    }
    return best;
}

// A prompt whose subject is out of view waits at the edge of the screen, with its tail towards it. Above a
// sheet there is no room for that.
class StayInView final : public Component
{
public:
    StayInView(Transform& body, Transform& tail, CanvasGroup& group) : _body(body), _tail(tail), _group(group) {}

private:
    // The camera moves during the late updates.
    void OnWake() override { Runtime::current().onFrameEnd.Add(*this, &StayInView::Place); }

    void Place()
    {
        if (!isActiveAndEnabled())
            return;
        transform().SetLocalScale(Vec3(1));
        std::optional<ScreenPlacement> placement = Canvas::PlacementOf(object());
        if (!placement)
            return;
        const Canvas& canvas = *object().GetInParents<Canvas>();
        const float shrink = std::min(1.0f, kLargestPromptScale * canvas.scaleFactor() / placement->pixelsPerUnit());
        transform().SetLocalScale(Vec3(shrink));
        placement->axes *= shrink;

        const float radius = kPromptReach * placement->pixelsPerUnit();
        const Vec2 home = placement->ToScreen({0, kPromptHeight});
        Vec2 spot = home;
        bool clear = true;
        if (!IsASheetUp())
        {
            const std::optional<Vec2> free = ClearOfHud(home, radius);
            clear = free.has_value();
            spot = free.value_or(home);
            if (spot != home)
                spot = KeepApart(home, spot, radius);
        }
        const Rect box{spot - radius, spot + radius};
        // Where the HUD leaves it no room, it waits out of sight, and out of reach.
        const bool shown = clear && (Hud() == nullptr || Hud()->IsClear(box));
        _group.SetAlpha(shown ? 1.0f : 0.0f);
        _group.SetBlocksRaycasts(shown);
        const Vec2 centre = placement->ToLocal(spot);

        _body.SetLocalPosition({centre, 0});
        // A subject behind the bubble itself has no direction.
        const float turn = glm::length(centre) > kPromptSize / 2 ? std::atan2(-centre.x, centre.y) : 0;
        _tail.SetLocalRotation(Euler(0, 0, glm::degrees(turn)));
    }

    // Prompts at the edge of the screen that were placed before this one, in this frame.
    std::vector<const StayInView*> EarlierAtTheEdge() const
    {
        std::vector<const StayInView*> earlier;
        for (const SceneObject& sibling : object().parent()->children())
        {
            const StayInView* other = sibling.Get<StayInView>();
            if (other != nullptr && other != this && other->_edgeFrame == Time::frameCount())
                earlier.push_back(other);
        }
        return earlier;
    }

    // Slides a prompt at the edge along it, past those that are already there, in the order of their subjects.
    Vec2 KeepApart(Vec2 home, Vec2 spot, float radius)
    {
        // Up or down a side, or across the top or the bottom.
        const int along = spot.x != home.x ? 1 : 0;
        const std::vector<const StayInView*> earlier = EarlierAtTheEdge();
        const auto overlapped = [&](Vec2 point) -> const StayInView* {
            for (const StayInView* other : earlier)
            {
                // Half a pixel short of the gap still leaves them apart, whatever the rounding.
                const Vec2 apart = glm::abs(point - other->_edgeSpot) + 0.5f;
                const float gap = radius + other->_edgeRadius;
                if (apart.x < gap && apart.y < gap)
                    return other;
            }
            return nullptr;
        };
        // Each step leaves one of them behind; a crowded edge may still have no room.
        for (std::size_t step = 0; step <= earlier.size() * 2; ++step)
        {
            const StayInView* other = overlapped(spot);
            if (other == nullptr)
                break;
            float side = home[along] - other->_edgeHome[along];
            if (side == 0)
                side = spot[along] - other->_edgeSpot[along];
            const float gap = radius + other->_edgeRadius;
            Vec2 past = spot;
            past[along] = other->_edgeSpot[along] + (side >= 0 ? gap : -gap);
            past = ClearOfHud(past, radius).value_or(past);
            if (overlapped(past) == other)
            {
                // Against the end of the edge: the other way, then, unless that is no better.
                Vec2 back = spot;
                back[along] = other->_edgeSpot[along] + (side >= 0 ? -gap : gap);
                back = ClearOfHud(back, radius).value_or(back);
                const auto distance = [&](Vec2 point) { return std::abs(point[along] - other->_edgeSpot[along]); };
                if (distance(back) > distance(past))
                    past = back;
            }
            spot = past;
        }
        _edgeHome = home;
        _edgeSpot = spot;
        _edgeRadius = radius;
        _edgeFrame = Time::frameCount();
        return spot;
    }

    HudFootprint* Hud()
    {
        if (!_hud)
            _hud = Runtime::current().scenes().FindFirst<HudFootprint>();
        return _hud.get();
    }

    // The nearest place in the view for the prompt that nothing of the HUD covers.
    std::optional<Vec2> ClearOfHud(Vec2 point, float radius)
    {
        static const std::vector<Rect> kNothing;
        return NearestClearSpot(point, radius, HudFootprint::view(), Hud() != nullptr ? Hud()->rects() : kNothing);
    }

    Transform& _body;
    Transform& _tail;
    CanvasGroup& _group;
    Handle<HudFootprint> _hud;
    // In screen pixels, where it was placed in the frame `_edgeFrame`.
    Vec2 _edgeHome{};
    Vec2 _edgeSpot{};
    float _edgeRadius = 0;
    std::int64_t _edgeFrame = -1;
};

void BuildPrompt(SceneObject& root, const Sprite& icon, const Tone& tone)
{
    MakeElement(root, Anchoring::Sized(0, 0));
    SceneObject& body = AddElement(root, "Body", {.position = {0, kPromptHeight}});
    SceneObject& tail = AddElement(body, "Tail");
    AddBox(tail, "Tip", {.position = {0, 4 - kPromptSize / 2}, .sizeDelta = {34, 34}}, {.fill = tone.base, .radius = 6})
        .transform()
        .SetLocalRotation(Euler(0, 0, 45));
    root.Add<StayInView>(body.transform(), tail.transform(), root.Add<CanvasGroup>());
    Image& bubble = AddBox(body, "Bubble", Anchoring::Sized(kPromptSize, kPromptSize),
                           {.fill = kWhite,
                            .radius = BoxStyle::kRound,
                            .border = {10, tone.base},
                            .shadow = {12, {0, -6}, kInk.WithAlpha(0.3f)}});
    bubble.SetRaycastMargin(kPromptMargin);
    AddPicture(bubble.object(), icon, Anchoring::Fill(Insets::All(25)));
    AddPicture(bubble.object(), Sprite("hand"), Anchoring::At(Anchor::kBottomRight, {22, -12}, {60, 60}));
    root.Add<Animation>();
    root.Add<UI::Pointer>(PointerClips(Beckon));
}

// A pointer on the world canvas is no child of what it points at, and so has to be told when that moves or goes.
class WorldPointerLink final : public Component
{
public:
    explicit WorldPointerLink(UI::PointerOpener& opener) : _opener(opener) {}

    void Follow() const { _opener.GetInstance()->object().Get<UI::WorldSpaceTracker>()->SetAnchor(_opener.anchor()); }

private:
    void OnDisable() override { _opener.Dismiss(); }
    void OnDestroy() override
    {
        if (_opener.isInstantiated())
            _opener.GetInstance()->object().Destroy();
    }

    UI::PointerOpener& _opener;
};

UI::PointerOpener& AddWorldPointer(SceneObject& owner, SceneObject* anchor, Canvas& worldCanvas, std::string name,
                                   const std::function<void(SceneObject&)>& build)
{
    const Template<UI::Pointer> pointer(std::move(name), [build](SceneObject& root) {
        build(root);
        root.Add<UI::WorldSpaceTracker>();
    });
    auto& opener = owner.Add<UI::PointerOpener>(pointer, anchor, &worldCanvas.object());
    opener.events().onShow.Bind(owner.Add<WorldPointerLink>(opener), &WorldPointerLink::Follow);
    return opener;
}

} // namespace

Template<UI::Pointer> HandPointer()
{
    return {"Hand", BuildHand};
}

UI::PointerOpener& AddHand(SceneObject& element)
{
    SceneObject& anchor = AddElement(element, "HandAnchor");
    return anchor.Add<UI::PointerOpener>(HandPointer(), &anchor);
}

UI::PointerOpener& AddWorldHand(SceneObject& owner, SceneObject* anchor, Canvas& worldCanvas)
{
    return AddWorldPointer(owner, anchor, worldCanvas, "Hand", BuildHand);
}

UI::PointerOpener& AddPrompt(SceneObject& owner, SceneObject* anchor, Canvas& worldCanvas, const Sprite& icon,
                             const Tone& tone)
{
    return AddWorldPointer(owner, anchor, worldCanvas, "Prompt",
                           [icon, tone](SceneObject& root) { BuildPrompt(root, icon, tone); });
}

} // namespace Nimbo::Content
