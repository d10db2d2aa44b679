/*
 * Builds a canvas with a starry space, a globe and a curtain of clouds, then lets an animator of
 * three clips move them. The first clip fades the space in and grows the globe, the second dives
 * into the globe while the curtain shuts, and the third removes the space behind the shut curtain
 * and opens it again. The transition component is given the animator and the name of the scene to
 * go to.
 */
#include "content/startup/Intro.h"

#include "content/sounds/GameSounds.h"
#include "content/windows/kit/Displays.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Ease.h"
#include "platform/animation/Motions.h"
#include "ui/screens/EarthToAirportTransition.h"

namespace Nimbo::Content {
namespace {

using namespace Theme;
using Transition = UI::EarthToAirportTransition;

// Above the loading screen, whose canvas has order 100.
constexpr int kIntroOrder = 110;
constexpr BoxStyle kNightSky{.fill = Color::Hex(0x16235A), .fillBottom = Color::Hex(0x2F6FD0)};

// The part of a progress that lies between two of its values.
float Between(float from, float to, float progress)
{
    // From 0.45 to 0.95, a progress of 0.7 gives 0.5, anything up to 0.45 gives 0 and anything
    // from 0.95 gives 1. The two ends must differ, or this divides by zero.
    return Clamp01((progress - from) / (to - from));
}

// Scattered by two irrational steps, which never fall into rows.
void AddStarfield(SceneObject& space)
{
    for (int star = 0; star < 70; ++star)
    {
        const auto index = static_cast<float>(star);
        // Taking the fraction brings the sum back between 0 and 1, so it can serve as an anchor.
        // Without the small wobble, star 1 would be at (0.75, 0.57) and star 2 at (0.51, 0.14).
        const Vec2 place = glm::fract(Vec2(0.7549f, 0.5698f) * index + 0.05f * Wave(index * index * 0.13f));
        Image& dot = AddBox(space, "Star", Anchoring::At(place, {}, Vec2(8 + 3 * Wave(index * 0.31f))),
                            {.fill = kWhite.WithAlpha(0.8f), .radius = BoxStyle::kRound});
        Loop(dot.object(), 1.6f, [index](SceneObject& object, float t) {
            object.transform().SetLocalScale(Vec3(1 + 0.4f * Wave(t + index * 0.41f)));
        });
    }
}

// The place of the airport is its centre, so scaling it dives there.
SceneObject& AddGlobe(SceneObject& space)
{
    SceneObject& globe = AddElement(space, "Globe", Anchoring::Sized(0, 0));
    for (const float size : {900.0f, 800.0f})
        AddBox(globe, "Air", Anchoring::Sized(size, size),
               {.fill = kBlue.light.WithAlpha(0.16f), .radius = BoxStyle::kRound});
    Spin(AddPicture(globe, Sprite("earth"), Anchoring::Sized(720, 720)).object(), -70);

    SceneObject& orbit = AddElement(globe, "Orbit", Anchoring::Sized(0, 0));
    // About 436 from the centre, which is 308 times the root of two, so it circles outside the
    // earth's radius of 360. Turning the parent carries it round.
    AddPicture(orbit, Sprite("airliner"), Anchoring::At(Anchor::kCenter, {-308, 308}, {270, 270}))
        .transform()
        .SetLocalRotation(Euler(0, 0, 45));
    Spin(orbit, 9);

    Image& pin = AddPicture(globe, Sprite("map_pin"), Anchoring::Sized(170, 170));
    Loop(pin.object(), 0.8f, [](SceneObject& object, float t) {
        object.GetOrAdd<RectTransform>().SetAnchoredPosition({0, 80 + 26 * std::sin(kPi * t)});
    });
    return globe;
}

// A ring of clouds over a white veil, which together hide the screen when it is closed.
struct Curtain
{
    // The scene owns the veil and the clouds, so copying a curtain copies only pointers to the
    // same images.
    Image* veil;
    std::vector<std::pair<RectTransform*, Vec2>> clouds;

    void Close(float closed) const
    {
        veil->SetColor(kWhite.WithAlpha(Between(0.45f, 0.95f, closed)));
        for (const auto& [cloud, direction] : clouds)
        {
            // Measured from the middle of the screen. A direction of (0, 1.3) puts a cloud at a
            // height of 2.125 when open, far outside, and at about 0.84 when shut.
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
        const float turn = static_cast<float>(index) / kClouds;
        // Clouds alternate between an outer and an inner ring, so that the inner ones fill the
        // middle.
        const Vec2 direction = Vec2(Wave(turn), Wave(turn + 0.25f)) * (index % 2 == 0 ? 1.3f : 0.85f);
        Image& cloud = AddPicture(canvas, Sprite("cloud_puff"), Anchoring::Sized(1000, 1000));
        curtain.clouds.emplace_back(&cloud.rectTransform(), direction);
    }
    // The first clip doesn't touch the curtain, so without this it would cover the space from the
    // start.
    curtain.Close(0);
    return curtain;
}

// The clips keep the curtain by value, because the one passed in is a temporary that dies with the
// call. The space and the globe are kept by reference and must exist as long as the clips can run.
Animator& AddIntroAnimator(SceneObject& root, SceneObject& space, SceneObject& globe, const Curtain& curtain)
{
    const auto appear = [&space, &globe](SceneObject&, float t) {
        space.GetOrAdd<CanvasGroup>().SetAlpha(t * 2.5f);
        globe.transform().SetLocalScale(Vec3(Lerp(0.5f, 1.0f, Eased(Ease::OutCubic, t))));
    };
    const auto enter = [&globe, curtain](SceneObject&, float t) {
        // Starts from 1, where the first clip left the globe, and speeds up: 1.625 halfway, 6 at
        // the end.
        globe.transform().SetLocalScale(Vec3(1 + 5 * t * t * t));
        curtain.Close(Eased(Ease::InOutSine, Between(0.15f, 0.95f, t)));
    };
    // The clouds stay shut while the new airport runs ahead to fill with life.
    const auto land = [&space, curtain](SceneObject&, float t) {
        space.SetActive(false);
        curtain.Close(1 - Eased(Ease::InQuad, Between(0.35f, 1, t)));
    };

    auto& animator = root.Add<Animator>();
    animator.AddState("Orbit", MakeClip({.name = "Orbit", .length = 0.9f, .apply = appear}));
    animator.AddState("Enter", MakeClip({.name = "Enter", .length = Transition::kEnterTime, .apply = enter}));
    animator.AddState("Land", MakeClip({.name = "Land", .length = Transition::kLandTime, .apply = land}));
    animator.AddTransition({.from = "Orbit", .to = "Enter", .parameter = "Enter"});
    animator.AddTransition({.from = "Enter", .to = "Land", .parameter = "Land"});
    return animator;
}

} // namespace

void PlayIntro(Scene& current, const std::string& airportScene)
{
    SceneObject& root = AddFullScreenCanvas(current, "Intro", kIntroOrder);
    // Kept inactive until the animator and the transition are both in place.
    root.SetActive(false);
    SceneObject& space = AddBox(root, "Space", Anchoring::Fill(), kNightSky).object();
    AddStarfield(space);
    AddLocalizedLabel(space, "Intro.Title", Anchoring::At(Anchor::kCenter, {0, 680}, {940, 240}),
                      {.size = 84, .color = kWhite, .shadowOffset = 0.06f});
    SceneObject& globe = AddGlobe(space);
    Animator& animator = AddIntroAnimator(root, space, globe, AddCurtain(root));
    auto& transition = root.Add<Transition>(animator);
    root.SetActive(true);
    transition.StartTransition(airportScene);
    Sounds().takeOff.Play();
}

} // namespace Nimbo::Content
