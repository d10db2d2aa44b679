/*
 * Assembles interface elements from components. The helpers build on one another: MakeElement
 * gives an object its RectTransform and anchoring, AddElement does so for a new child, and the
 * rest add graphics, layout or controls to that child. Each returns the part a caller is likeliest
 * to need, and object() on it leads to the others.
 */
#include "platform/widgets/Widgets.h"

namespace Nimbo {
namespace {

SceneObject& AddLine(SceneObject& parent, std::string name, const Anchoring& anchoring, Axis axis,
                     const LayoutGroup::Settings& settings)
{
    return AddElement(parent, std::move(name), anchoring).Add<LayoutGroup>(axis, settings).object();
}

} // namespace

RectTransform& MakeElement(SceneObject& object, const Anchoring& anchoring)
{
    // Calling this again on the same object anchors it anew instead of adding a second
    // RectTransform.
    auto& element = object.GetOrAdd<RectTransform>();
    element.SetAnchoring(anchoring);
    return element;
}

SceneObject& AddElement(SceneObject& parent, std::string name, const Anchoring& anchoring)
{
    return MakeElement(parent.AddChild(std::move(name)), anchoring).object();
}

Image& AddBox(SceneObject& parent, std::string name, const Anchoring& anchoring, const BoxStyle& style)
{
    return AddElement(parent, std::move(name), anchoring).Add<Image>(style);
}

Image& AddPicture(SceneObject& parent, Sprite sprite, const Anchoring& anchoring, Color color)
{
    // The name has to be read before the sprite is moved into the image. A sprite made from a
    // bitmap has no name, so its element is called just "Picture ".
    SceneObject& element = AddElement(parent, "Picture " + sprite.name(), anchoring);
    auto& image = element.Add<Image>(std::move(sprite));
    image.SetColor(color);
    return image;
}

Label& AddLabel(SceneObject& parent, std::string text, const Anchoring& anchoring, const TextFormat& format)
{
    return AddElement(parent, "Label", anchoring).Add<Label>(std::move(text), format);
}

LocalizedText& AddLocalizedLabel(SceneObject& parent, std::string term, const Anchoring& anchoring,
                                 const TextFormat& format)
{
    // Both components share one object, so the label can be reached from the returned text.
    Label& label = AddLabel(parent, "", anchoring, format);
    return label.object().Add<LocalizedText>(label, std::move(term));
}

Button& AddButton(SceneObject& parent, std::string name, const Anchoring& anchoring, const BoxStyle& style)
{
    Image& box = AddBox(parent, std::move(name), anchoring, style);
    // Passing the box as target makes Selectable's constructor turn it into a raycast target, and
    // the button's tints then apply to the whole box.
    return box.object().Add<Button>(&box);
}

Slider& AddBar(SceneObject& parent, std::string name, const Anchoring& anchoring, const BoxStyle& track,
               const BoxStyle& fill)
{
    Image& trackImage = AddBox(parent, std::move(name), anchoring, track);
    // Insets the fill by the track's border: a border of 4 leaves 4 clear on each side. Being the
    // track's child, it is stretched by the slider as a share of the track.
    Image& fillImage = AddBox(trackImage.object(), "Fill", Anchoring::Fill(Insets::All(track.border.width)), fill);
    trackImage.SetRaycastTarget(false);
    fillImage.SetRaycastTarget(false);
    // Has no target graphic, so the slider neither tints the track nor makes it a raycast target
    // again. Its constructor shows the value 0, so the bar starts out empty.
    auto& slider = trackImage.object().Add<Slider>(fillImage.rectTransform());
    // Stops input from the pointer only; SetValue still works from code.
    slider.SetInteractable(false);
    return slider;
}

SceneObject& AddRow(SceneObject& parent, std::string name, const Anchoring& anchoring,
                    const LayoutGroup::Settings& settings)
{
    return AddLine(parent, std::move(name), anchoring, Axis::Horizontal, settings);
}

SceneObject& AddColumn(SceneObject& parent, std::string name, const Anchoring& anchoring,
                       const LayoutGroup::Settings& settings)
{
    return AddLine(parent, std::move(name), anchoring, Axis::Vertical, settings);
}

ScrollView& AddScrollView(SceneObject& parent, std::string name, const Anchoring& anchoring, Axis axis)
{
    // A clear box, so that a drag can start between the rows.
    Image& viewport = AddBox(parent, std::move(name), anchoring, {.fill = Color().WithAlpha(0)});
    // Clips the content, which is a child of this object.
    viewport.object().Add<RectMask>();

    const bool vertical = axis == Axis::Vertical;
    // The content has no length along the axis until it is sized. The pivot lies on its starting
    // edge, so it grows away from there: a vertical list that goes from 0 to 800 extends downwards
    // and its top stays put.
    const Anchoring hanging =
        vertical ? Anchoring::Top(0).WithPivot(Anchor::kTop) : Anchoring::Left(0).WithPivot(Anchor::kTopLeft);
    RectTransform& content = MakeElement(viewport.object().AddChild("Content"), hanging);

    // The view keeps references to both elements, so the content must not be destroyed while the
    // view lives.
    auto& view = viewport.object().Add<ScrollView>(viewport.rectTransform(), content);
    // Sets both axes, because a new view moves vertically by default and a horizontal one must
    // have that turned off.
    view.SetVertical(vertical);
    view.SetHorizontal(!vertical);
    return view;
}

} // namespace Nimbo
