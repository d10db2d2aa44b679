/*
 * Composes the interface's display pieces from plain boxes, pictures and labels in the colours of
 * the theme. The larger build on the smaller, as a progress bar does on a track. The caller mostly
 * gets the part it has to fill or drive, such as the label of a figure or the bar on a dial,
 * rather than the container around it. Labels for values start empty, and stars start at 0.
 */
#include "content/windows/kit/Displays.h"

#include "platform/animation/Motions.h"
#include "platform/scene/Scene.h"

namespace Nimbo::Content {

using namespace Theme;

SceneObject& AddFullScreenCanvas(Scene& scene, std::string name, int sortingOrder)
{
    SceneObject& object = scene.AddObject(std::move(name));
    // The shape is 1080 / 1728, or 0.625. A window of 1920 by 1080, at about 1.78, is wider than
    // that and is scaled by its height; a narrower one is scaled by its width.
    object.Add<CanvasScaler>(kCanvasSize).MatchHeightFromAspect(kCanvasSize.x / kCanvasSize.y);
    object.Add<Canvas>(Canvas::Settings{.sortingOrder = sortingOrder});
    return object;
}

SceneObject& AddCard(SceneObject& parent, std::string name, const Anchoring& anchoring)
{
    return AddBox(parent, std::move(name), anchoring, kCard).object();
}

SceneObject& AddHalo(SceneObject& parent, const Anchoring& anchoring)
{
    return AddBox(parent, "Halo", anchoring, {.fill = kWhite, .radius = BoxStyle::kRound}).object();
}

Image& AddIconTile(SceneObject& parent, const Sprite& icon, const Anchoring& anchoring, const Tone& tone)
{
    Image& tile = AddBox(parent, "Tile", anchoring, {.fill = tone.pale(), .radius = 28});
    // The picture covers the middle 72 per cent of the tile, which leaves a margin of 14 per cent
    // on each side.
    return AddPicture(tile.object(), icon, Anchoring::Between(Vec2(0.14f), Vec2(0.86f)));
}

Label& AddFigure(SceneObject& parent, const Sprite& icon, const Anchoring& anchoring, const TextFormat& format)
{
    // Icon and gap grow with the text: at size 44 the icon is 55 square and the gap is 11.
    const float height = format.size * 1.25f;
    SceneObject& row = AddRow(parent, "Figure", anchoring,
                              {.spacing = format.size * 0.25f, .along = format.horizontal, .across = Align::Center});
    AddPicture(row, icon, Anchoring::Sized(height, height));
    return FitText(AddLabel(row, "", Anchoring::Sized(0, height), format));
}

Slider& AddTrack(SceneObject& parent, std::string name, const Anchoring& anchoring, const Tone& tone)
{
    return AddBar(parent, std::move(name), anchoring, {.fill = kWell, .radius = BoxStyle::kRound},
                  {.fill = tone.light, .fillBottom = tone.base, .radius = BoxStyle::kRound});
}

UI::SliderProgressBar& AddProgressBar(SceneObject& parent, const Anchoring& anchoring, const Tone& tone)
{
    Slider& track = AddTrack(parent, "Progress", anchoring, tone);
    // The negative inset lets the text's box reach 4 beyond the track above and below, so a track
    // 24 high has 32 for its value.
    Label& value = AddLabel(track.object(), "", Anchoring::Fill(Insets::Axes(12, -4)), Sized(kOutlined, 30));
    return track.object().Add<UI::SliderProgressBar>(track, &value);
}

// Each arc is a round box with a transparent fill, so that only its border shows, as a ring.
// Filling 0.75 of it draws 270 degrees and leaves a quarter open.
UI::QuarterCircleProgressBar& AddDial(SceneObject& parent, const Anchoring& anchoring, const Tone& tone,
                                      float thickness)
{
    SceneObject& dial = AddElement(parent, "Dial", anchoring);
    const auto addArc = [&](std::string name, Color color) -> Image& {
        Image& arc = AddBox(dial, std::move(name), Anchoring::Fill(),
                            {.fill = color.WithAlpha(0), .radius = BoxStyle::kRound, .border = {thickness, color}});
        arc.SetRaycastTarget(false);
        arc.SetType(Image::Type::Filled);
        arc.SetFillStartAngle(225);
        arc.SetFillAmount(0.75f);
        return arc;
    };
    // The track goes first, so that the fill lies over it. Both are made alike, so a full dial
    // covers the track exactly. Only the fill is given to the bar.
    addArc("Track", kWell);
    return dial.Add<UI::QuarterCircleProgressBar>(addArc("Fill", tone.base));
}

UI::StarProgressBar& AddStars(SceneObject& parent, const Anchoring& anchoring, int count)
{
    SceneObject& row = AddRow(parent, "Stars", anchoring, {.spacing = 4});
    std::vector<Selectable*> stars;
    for (int i = 0; i < count; ++i)
    {
        Image& star = Flexible(AddPicture(row, Sprite("star"), Anchoring::Sized(0, 0)));
        // The star is faded to 55 per cent while its Selectable is disabled, so one picture serves
        // for both states.
        stars.push_back(&star.object().Add<Selectable>(&star, SelectableColors{.disabled = kWhite.WithAlpha(0.55f)}));
        star.SetRaycastTarget(false);
    }
    auto& bar = row.Add<UI::StarProgressBar>(stars);
    // Gives the stars a definite state before the caller sets a value.
    bar.SetValue(0);
    return bar;
}

UI::NotificationButton::Badge AddBadge(SceneObject& parent)
{
    Image& dot = AddBox(parent, "Badge", Anchoring::At(Anchor::kTopRight, {12, 12}, {52, 52}),
                        {.fill = kRed.base, .radius = BoxStyle::kRound, .border = {5, kWhite}});
    dot.SetRaycastTarget(false);
    AddLabel(dot.object(), "!", Anchoring::Fill(), {.size = 36});
    dot.object().SetActive(false);

    // One swell and then a rest in each loop: at t = 0.125 the sine is 1 and the scale 1.22, and
    // from 0.25 on the clamp holds the scale at 1.
    const auto throb = [](SceneObject& object, float t) {
        object.transform().SetLocalScale(Vec3(1 + 0.22f * std::sin(kPi * Clamp01(t * 4))));
    };
    // The loop is handed over along with the dot, so that the badge's owner can control both.
    return {&dot.object(), &Loop(dot.object(), 1.6f, throb)};
}

UI::RecyclerLayout& AddList(SceneObject& parent, const Anchoring& anchoring, const UI::RecyclerLayout::Settings& grid,
                            UI::ListPanel& panel, Template<UI::RecyclerItem> row)
{
    // Decides the scrolling axis, which must agree with the grid's orientation. The layout and the
    // adapter then go on the scroll view's own object, the layout first because the adapter needs
    // it.
    const bool vertical = grid.orientation == UI::RecyclerLayout::Orientation::Vertical;
    ScrollView& view = AddScrollView(parent, "List", anchoring, vertical ? Axis::Vertical : Axis::Horizontal);
    auto& layout = view.object().Add<UI::RecyclerLayout>(view, grid);
    view.object().Add<UI::RecyclerAdapter>(layout, panel, std::move(row));
    return layout;
}

} // namespace Nimbo::Content
