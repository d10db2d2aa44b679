/*
 * Draws the loading screen in layers, from the back to the front: the sky, far clouds, a bluish
 * bank of cloud, near clouds, a white bank and the logo. The aircraft and the tip go under a
 * foreground object of their own, which is returned beside the canvas so that the caller can hide
 * them and leave the sky and the logo. The movement comes from loops set up here once, which need
 * no further calls.
 */
#include "content/startup/LoadingScreen.h"

#include "content/windows/kit/Displays.h"
#include "platform/animation/Motions.h"
#include "platform/base/DateTime.h"
#include "platform/base/Numbers.h"

#include <array>

namespace Nimbo::Content {
namespace {

using namespace Theme;

constexpr int kLoadingOrder = 100;
constexpr int kTipCount = 8;
constexpr BoxStyle kDaySky{.fill = Color::Hex(0x2E8FE8), .fillBottom = Color::Hex(0xBFE9FF)};

struct Drift
{
    // As shares of the screen.
    float height;
    // Where the cloud is when its loop begins, from 0 at the left edge to 1 at the right.
    float start;
    // In canvas units, unlike the two above, and used for the height of the picture as well.
    float width;
    float alpha;
    float secondsToCross;
};

constexpr std::array<Drift, 5> kFarClouds{{{0.93f, 0.25f, 300, 0.35f, 46},
                                           {0.74f, 0.68f, 260, 0.4f, 52},
                                           {0.58f, 0.3f, 340, 0.55f, 34},
                                           {0.5f, 0.74f, 420, 0.7f, 24},
                                           {0.36f, 0.5f, 300, 0.6f, 30}}};
// Larger and quicker than the far ones, 13 and 16 seconds against 24 to 52, which gives the sky
// its depth.
constexpr std::array<Drift, 2> kNearClouds{{{0.33f, 0.22f, 560, 0.95f, 13}, {0.29f, 0.72f, 480, 0.95f, 16}}};

// From right to left, entering and leaving beyond the edges of any screen.
void AddDriftingCloud(SceneObject& sky, const Drift& drift)
{
    Image& cloud = AddPicture(sky, Sprite("cloud_puff"), Anchoring::Sized(drift.width, drift.width),
                              kWhite.WithAlpha(drift.alpha));
    Loop(cloud.object(), drift.secondsToCross, [drift](SceneObject& object, float progress) {
        // The added 1 keeps the dividend from going negative, since fmod would keep its sign and
        // send the cloud off to the left. A start of 0.25 at progress 0.5 gives 0.75 instead of
        // -0.25.
        const float way = std::fmod(1 + drift.start - progress, 1.0f);
        auto& rect = object.GetOrAdd<RectTransform>();
        rect.SetAnchors({way, drift.height}, {way, drift.height});
        rect.SetAnchoredPosition({(way - 0.5f) * drift.width, 0});
    });
}

// Wide enough for a screen on its side.
void AddCloudBank(SceneObject& sky, float height, float shift, Color color)
{
    SceneObject& bank = AddElement(sky, "CloudBank", Anchoring::Bottom(height));
    // The body reaches further past the edges than the sway of 30 and 8 below, so no gap opens at
    // the side or the bottom.
    AddBox(bank, "Body", Anchoring::Fill({-100, 0, -100, -40}), {.fill = color});
    // At 205 apart, 25 puffs have their centres spread over 4920 units.
    for (int puff = -12; puff <= 12; ++puff)
    {
        // With a shift of 0.5 the puffs of one bank stand in the gaps of the bank whose shift is
        // 0.
        const float place = static_cast<float>(puff) + shift;
        const float size = 290 + 70 * Wave(place * 0.37f);
        AddBox(bank, "Puff", Anchoring::At(Anchor::kTop, {place * 205, size * 0.42f}, Vec2(size)),
               {.fill = color, .radius = BoxStyle::kRound});
    }
    // Read once, before the loop starts. Each pose is set from this fixed point, so the sway can't
    // add up and carry the bank away.
    const Vec2 rest = bank.GetOrAdd<RectTransform>().anchoredPosition();
    Loop(bank, 9, [rest, shift](SceneObject& object, float t) {
        object.GetOrAdd<RectTransform>().SetAnchoredPosition(rest + Vec2(30, 8) * Wave(t + shift));
    });
}

void AddAirliner(SceneObject& parent)
{
    Image& airliner = AddPicture(parent, Sprite("airliner"), Anchoring::Sized(720, 720));
    Loop(airliner.object(), 3.4f, [](SceneObject& object, float t) {
        object.GetOrAdd<RectTransform>().SetAnchoredPosition({0, -110 + 22 * Wave(t)});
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
    // The remainder runs from 0 to 7, so texts are needed for Loading.Tip.0 up to Loading.Tip.7,
    // and kTipCount has to change along with them.
    AddLocalizedLabel(parent, "Loading.Tip." + std::to_string(tip),
                      Anchoring::At(Anchor::kBottom, {0, 150}, {880, 140}), Sized(kBody, 42));
    for (const float place : {-1.0f, 0.0f, 1.0f})
    {
        Image& dot = AddBox(parent, "Dot", Anchoring::At(Anchor::kBottom, {place * 52, 84}, {30, 30}),
                            {.fill = kBlue.base, .radius = BoxStyle::kRound});
        Loop(dot.object(), 1, [place](SceneObject& object, float t) {
            // Each dot runs 0.18 of a loop behind its neighbour on the left, so the swelling
            // travels to the right.
            object.transform().SetLocalScale(Vec3(0.85f + 0.3f * Wave(t - place * 0.18f)));
        });
    }
}

} // namespace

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

    SceneObject& foreground = AddElement(canvas, "Foreground");
    AddAirliner(foreground);
    AddTip(foreground);
    return {canvas, foreground};
}

} // namespace Nimbo::Content
