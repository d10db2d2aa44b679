/*
 * Holds the loading screen, the intro and the helpers both are drawn with. Each picture starts
 * from AddFullScreenCanvas, and whatever moves by itself gets a pose function through Loop, which
 * is handed a progress from 0 to 1. The loading screen then runs on its loops alone. The intro
 * adds an Animator, whose three clips move the globe and the curtain while a transition component
 * leads to the next scene.
 */
#include "content/startup/Sky.h"

#include "content/sounds/GameSounds.h"
#include "content/windows/kit/Theme.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Ease.h"
#include "platform/base/DateTime.h"
#include "platform/base/Numbers.h"
#include "platform/scene/Scene.h"
#include "ui/screens/EarthToAirportTransition.h"

#include <array>

namespace Nimbo::Content {
namespace {

using namespace Theme;

constexpr int kLoadingOrder = 100;
// Higher than the loading screen, because the intro is played over it in the same scene.
constexpr int kIntroOrder = 110;
constexpr int kTipCount = 8;

constexpr BoxStyle kDaySky{.fill = Color::Hex(0x2E8FE8), .fillBottom = Color::Hex(0xBFE9FF)};
constexpr BoxStyle kNightSky{.fill = Color::Hex(0x16235A), .fillBottom = Color::Hex(0x2F6FD0)};

struct Drift
{
    // As shares of the screen.
    float height;
    // The place across the screen at the start of the loop, so that the clouds don't all enter
    // together.
    float start;
    // A length in canvas units, not a share. It also sets how far beyond the edge the cloud has to
    // go.
    float width;
    float alpha;
    float secondsToCross;
};

constexpr std::array<Drift, 5> kFarClouds{{{0.93f, 0.25f, 300, 0.35f, 46},
                                           {0.74f, 0.68f, 260, 0.4f, 52},
                                           {0.58f, 0.3f, 340, 0.55f, 34},
                                           {0.5f, 0.74f, 420, 0.7f, 24},
                                           {0.36f, 0.5f, 300, 0.6f, 30}}};
constexpr std::array<Drift, 2> kNearClouds{{{0.33f, 0.22f, 560, 0.95f, 13}, {0.29f, 0.72f, 480, 0.95f, 16}}};

// Counts in whole turns, not radians: 0.25 gives 1, 0.5 gives 0 and 0.75 gives -1. A loop that
// passes its progress plus any fixed phase therefore ends on the value it began with, and shows no
// jump when it repeats.
float Wave(float turns)
{
    return std::sin(2 * kPi * turns);
}

// The part of a progress that lies between two of its values.
float Between(float from, float to, float progress)
{
    // From 0.15 to 0.95, a progress of 0.55 gives 0.5. Outside that stretch the result stays at 0
    // or 1, which is how one clip can hold a movement back or finish it early.
    return Clamp01((progress - from) / (to - from));
}

// From right to left, entering and leaving beyond the edges of any screen.
void AddDriftingCloud(SceneObject& sky, const Drift& drift)
{
    Image& cloud = AddCloud(sky, Anchoring::Sized(drift.width, drift.width), drift.alpha);
    Loop(cloud.object(), drift.secondsToCross, [drift](SceneObject& object, float progress) {
        // Falls as the progress grows and wraps at the left edge: with a start of 0.25, progress
        // 0.1 gives 0.15, and progress 0.3 gives 0.95, back on the right.
        const float way = std::fmod(1 + drift.start - progress, 1.0f);
        auto& rect = object.GetOrAdd<RectTransform>();
        rect.SetAnchors({way, drift.height}, {way, drift.height});
        // Adds up to half a width at either end. A cloud 300 wide has its centre 150 left of the
        // screen at way 0 and 150 right of it at way 1, so the wrap happens out of sight.
        rect.SetAnchoredPosition({(way - 0.5f) * drift.width, 0});
    });
}

// Wide enough for a screen on its side.
void AddCloudBank(SceneObject& sky, float height, float shift, Color color)
{
    SceneObject& bank = AddElement(sky, "CloudBank", Anchoring::Bottom(height));
    AddBox(bank, "Body", Anchoring::Fill({-100, 0, -100, -40}), {.fill = color});
    for (int puff = -12; puff <= 12; ++puff)
    {
        const float place = static_cast<float>(puff) + shift;
        // Between 220 and 360. Even the smallest is wider than the 205 from one puff to the next,
        // so neighbours overlap.
        const float size = 290 + 70 * Wave(place * 0.37f);
        AddBox(bank, "Puff", Anchoring::At(Anchor::kTop, {place * 205, size * 0.42f}, Vec2(size)),
               {.fill = color, .radius = BoxStyle::kRound});
    }
    const Vec2 rest = bank.GetOrAdd<RectTransform>().anchoredPosition();
    Loop(bank, 9, [rest, shift](SceneObject& object, float t) {
        // The shift is a phase here as well: banks with shifts of 0.5 and 0 sway in opposite
        // directions at any moment.
        object.GetOrAdd<RectTransform>().SetAnchoredPosition(rest + Vec2(30, 8) * Wave(t + shift));
    });
}

void AddAirliner(SceneObject& parent)
{
    Image& airliner = AddPicture(parent, Sprite("airliner"), Anchoring::Sized(720, 720));
    Loop(airliner.object(), 3.4f, [](SceneObject& object, float t) {
        object.GetOrAdd<RectTransform>().SetAnchoredPosition({0, -110 + 22 * Wave(t)});
        // A quarter turn ahead of the height, so the tilt is at its 10 or 6 degrees when the
        // aircraft passes the middle of its bob, and at 8 at the top and bottom.
        object.transform().SetLocalRotation(Euler(0, 0, 8 + 2 * Wave(t + 0.25f)));
    });
}

void AddLogo(SceneObject& parent)
{
    SceneObject& badge = AddBox(parent, "Logo", Anchoring::At(Anchor::kCenter, {0, 725}, {230, 230}),
                                {.fill = kWhite, .radius = 60, .shadow = {30, {0, -10}}})
                             .object();
    AddPicture(badge, Sprite("logo"), Anchoring::Fill(Insets::All(8)));
    AddLabel(parent, "Nimbo", Anchoring::At(Anchor::kCenter, {0, 505}, {900, 250}),
             {.size = 190, .color = kWhite, .wrap = false, .shadowOffset = 0.05f, .shadowColor = kBlue.dark});
}

void AddTip(SceneObject& parent)
{
    // By the clock, so that looking at a tip takes nothing from the game's chance.
    const auto tip = SaturatingCast<std::int64_t>((DateTime::Now() - DateTime()).totalSeconds()) % kTipCount;
    // The seconds were made a whole number before the remainder was taken, since % doesn't work on
    // floating point. The tip thus changes from one second to the next and repeats after eight.
    AddLocalizedLabel(parent, "Loading.Tip." + std::to_string(tip),
                      Anchoring::At(Anchor::kBottom, {0, 150}, {880, 140}), Sized(kBody, 42));
    for (const float place : {-1.0f, 0.0f, 1.0f})
    {
        Image& dot = AddBox(parent, "Dot", Anchoring::At(Anchor::kBottom, {place * 52, 84}, {30, 30}),
                            {.fill = kBlue.base, .radius = BoxStyle::kRound});
        Loop(dot.object(), 1, [place](SceneObject& object, float t) {
            // The scale swings between 0.55 and 1.15. The place doubles as the phase, -1, 0 or 1,
            // which sets the dots apart in time.
            object.transform().SetLocalScale(Vec3(0.85f + 0.3f * Wave(t - place * 0.18f)));
        });
    }
}

// Scattered by two irrational steps, which never fall into rows.
void AddStars(SceneObject& space)
{
    for (int star = 0; star < 70; ++star)
    {
        const auto index = static_cast<float>(star);
        // The wobble moves both coordinates by the same amount, at most 0.05, and depends only on
        // the index, so the sky looks the same each time.
        const Vec2 place = glm::fract(Vec2(0.7549f, 0.5698f) * index + 0.05f * Wave(index * index * 0.13f));
        Image& dot = AddBox(space, "Star", Anchoring::At(place, {}, Vec2(8 + 3 * Wave(index * 0.31f))),
                            {.fill = kWhite.WithAlpha(0.8f), .radius = BoxStyle::kRound});
        Loop(dot.object(), 1.6f, [index](SceneObject& object, float t) {
            // The phase differs from star to star, or all 70 would swell and shrink together.
            object.transform().SetLocalScale(Vec3(1 + 0.4f * Wave(t + index * 0.41f)));
        });
    }
}

// The place of the airport is its centre, so scaling it dives there.
SceneObject& AddGlobe(SceneObject& space)
{
    // Without a size of its own, it serves as the point that its children are centred on and
    // scaled about.
    SceneObject& globe = AddElement(space, "Globe", Anchoring::Sized(0, 0));
    // Two faint discs: where they overlap the haze is denser, and the outermost 50 units have only
    // the larger one.
    for (const float size : {900.0f, 800.0f})
        AddBox(globe, "Air", Anchoring::Sized(size, size),
               {.fill = kBlue.light.WithAlpha(0.16f), .radius = BoxStyle::kRound});
    // The sign sets the direction: the earth turns slowly one way, in 70 seconds, and the orbit
    // below the other way, in 9.
    Spin(AddPicture(globe, Sprite("earth"), Anchoring::Sized(720, 720)).object(), -70);

    SceneObject& orbit = AddElement(globe, "Orbit", Anchoring::Sized(0, 0));
    AddPicture(orbit, Sprite("airliner"), Anchoring::At(Anchor::kCenter, {-308, 308}, {270, 270}))
        .transform()
        .SetLocalRotation(Euler(0, 0, 45));
    Spin(orbit, 9);

    Image& pin = AddPicture(globe, Sprite("map_pin"), Anchoring::Sized(170, 170));
    Loop(pin.object(), 0.8f, [](SceneObject& object, float t) {
        // Half a turn of the sine rises from 80 to 106 and comes back, without dipping below 80.
        // The sharp change of direction where the loop repeats makes the pin bounce.
        object.GetOrAdd<RectTransform>().SetAnchoredPosition({0, 80 + 26 * std::sin(kPi * t)});
    });
    return globe;
}

// A ring of clouds over a white veil, which together hide the screen when it is closed.
struct Curtain
{
    // Neither this nor the clouds are owned here. They belong to the canvas, and Close must not be
    // called once it is destroyed.
    Image* veil;
    std::vector<std::pair<RectTransform*, Vec2>> clouds;

    // Takes 0 for open and 1 for shut. The clouds are opaque from 0.3 on, while the veil starts at
    // 0.45 and is full at 0.95: at 0.7 the clouds cover fully and the veil by half.
    void Close(float closed) const
    {
        veil->SetColor(kWhite.WithAlpha(Between(0.45f, 0.95f, closed)));
        for (const auto& [cloud, direction] : clouds)
        {
            // The direction is scaled about the middle of the screen, 0.5, so the clouds slide in
            // from beyond the edges as the factor falls from 1.25 to 0.26.
            const Vec2 place = 0.5f + direction * Lerp(1.25f, 0.26f, closed);
            cloud->SetAnchors(place, place);
            cloud->object().GetOrAdd<Image>().SetColor(kWhite.WithAlpha(Between(0, 0.3f, closed)));
        }
    }
};

Curtain AddCurtain(SceneObject& canvas)
{
    constexpr int kClouds = 9;
    Curtain curtain{&AddBox(canvas, "Veil", Anchoring::Fill(), {.fill = Color::Hex(0xE6F3FF)}), {}};
    for (int index = 0; index < kClouds; ++index)
    {
        // The cast comes before the division, which would otherwise give 0 for every cloud.
        const float turn = static_cast<float>(index) / kClouds;
        // Sine and cosine of the same turn, so cloud 0 points straight up. The reach alternates
        // between 1.3 and 0.85 to spread the clouds over the middle and the rim.
        const Vec2 direction = Vec2(Wave(turn), Wave(turn + 0.25f)) * (index % 2 == 0 ? 1.3f : 0.85f);
        curtain.clouds.emplace_back(&AddCloud(canvas, Anchoring::Sized(1000, 1000)).rectTransform(), direction);
    }
    // Sets the colours and places for an open curtain at once, as nothing else does so before the
    // Enter clip.
    curtain.Close(0);
    return curtain;
}

// Each clip sets its whole pose from its progress, without reading the previous one. The ends must
// therefore meet: the globe is at 1 where Orbit gives way to Enter, and the curtain is shut where
// Enter gives way to Land.
Animator& AddIntroAnimator(SceneObject& root, SceneObject& space, SceneObject& globe, const Curtain& curtain)
{
    const auto appear = [&space, &globe](SceneObject&, float t) {
        // Fully visible at a progress of 0.4, that is after 0.36 of the clip's 0.9 seconds, while
        // the globe is still growing.
        space.GetOrAdd<CanvasGroup>().SetAlpha(t * 2.5f);
        globe.transform().SetLocalScale(Vec3(Lerp(0.5f, 1.0f, Eased(Ease::OutCubic, t))));
    };
    const auto enter = [&globe, curtain](SceneObject&, float t) {
        globe.transform().SetLocalScale(Vec3(1 + 5 * t * t * t));
        // Waits for the dive to get under way, and is shut slightly before the clip ends.
        curtain.Close(Eased(Ease::InOutSine, Between(0.15f, 0.95f, t)));
    };
    // The clouds stay shut while the new airport runs ahead to fill with life.
    const auto land = [&space, curtain](SceneObject&, float t) {
        // Goes unseen, because the curtain is still shut. Repeating it on later frames changes
        // nothing.
        space.SetActive(false);
        // Stays shut up to a progress of 0.35 and then opens slowly at first: 0.675 is halfway,
        // which the easing turns into 0.25, leaving the curtain 0.75 closed.
        curtain.Close(1 - Eased(Ease::InQuad, Between(0.35f, 1, t)));
    };

    auto& animator = root.Add<Animator>();
    animator.AddState("Orbit", MakeClip({.name = "Orbit", .length = 0.9f, .apply = appear}));
    animator.AddState("Enter",
                      MakeClip({.name = "Enter", .length = UI::EarthToAirportTransition::kEnterTime, .apply = enter}));
    animator.AddState("Land",
                      MakeClip({.name = "Land", .length = UI::EarthToAirportTransition::kLandTime, .apply = land}));
    animator.AddTransition({.from = "Orbit", .to = "Enter", .parameter = "Enter"});
    animator.AddTransition({.from = "Enter", .to = "Land", .parameter = "Land"});
    return animator;
}

} // namespace

SceneObject& AddFullScreenCanvas(Scene& scene, std::string name, int sortingOrder)
{
    SceneObject& object = scene.AddObject(std::move(name));
    // The decimal point matters, since 9 / 16 in whole numbers is 0.
    object.Add<CanvasScaler>().MatchHeightFromAspect(9.0f / 16);
    object.Add<Canvas>(Canvas::Settings{.sortingOrder = sortingOrder});
    return object;
}

// The pose is stored in the clip and runs long after the caller has returned, so it must capture
// the caller's locals by value. It starts by itself when the object is enabled.
void Loop(SceneObject& object, float seconds, std::function<void(SceneObject&, float)> pose)
{
    const AnimationClipPtr clip = MakeClip({.name = "Loop", .length = seconds, .loop = true, .apply = std::move(pose)});
    object.Add<Animation>(Animation::Settings{.clips = {clip}, .playOnEnable = true});
}

void Spin(SceneObject& object, float secondsPerTurn)
{
    // The length has to be positive, so the sign moves over to the angle: 9 runs from 0 to -360
    // degrees in 9 seconds, -70 from 0 to 360 in 70. A full turn ends where it began, which hides
    // the repeat.
    Loop(object, std::abs(secondsPerTurn), [turn = std::copysign(360.0f, secondsPerTurn)](SceneObject& spun, float t) {
        spun.transform().SetLocalRotation(Euler(0, 0, -turn * t));
    });
}

Image& AddCloud(SceneObject& parent, const Anchoring& anchoring, float alpha)
{
    return AddPicture(parent, Sprite("cloud_puff"), anchoring, kWhite.WithAlpha(alpha));
}

LoadingScreen AddLoadingScreen(Scene& scene)
{
    SceneObject& canvas = AddFullScreenCanvas(scene, "LoadingScreen", kLoadingOrder);
    SceneObject& sky = AddBox(canvas, "Sky", Anchoring::Fill(), kDaySky).object();
    for (const Drift& drift : kFarClouds)
        AddDriftingCloud(sky, drift);
    AddCloudBank(sky, 390, 0.5f, Color::Hex(0xDDF1FF));
    for (const Drift& drift : kNearClouds)
        AddDriftingCloud(sky, drift);
    AddCloudBank(sky, 270, 0, kWhite);
    AddLogo(canvas);

    // Separate from the sky and the logo, so that hiding it leaves those on the screen.
    SceneObject& foreground = AddElement(canvas, "Foreground");
    AddAirliner(foreground);
    AddTip(foreground);
    return {canvas, foreground};
}

void PlayIntro(Scene& current, const std::string& airportScene)
{
    SceneObject& root = AddFullScreenCanvas(current, "Intro", kIntroOrder);
    // The loops play on enabling, so they wait with the rest until the whole intro is built.
    root.SetActive(false);
    SceneObject& space = AddBox(root, "Space", Anchoring::Fill(), kNightSky).object();
    AddStars(space);
    AddLocalizedLabel(space, "Intro.Title", Anchoring::At(Anchor::kCenter, {0, 680}, {940, 240}),
                      {.size = 84, .color = kWhite, .shadowOffset = 0.06f});
    SceneObject& globe = AddGlobe(space);
    Animator& animator = AddIntroAnimator(root, space, globe, AddCurtain(root));
    auto& transition = root.Add<UI::EarthToAirportTransition>(animator);
    // Comes before StartTransition, so that the animator is on an active object when the
    // transition begins.
    root.SetActive(true);
    transition.StartTransition(airportScene);
    Sounds().takeOff.Play();
}

} // namespace Nimbo::Content
