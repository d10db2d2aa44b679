// Builds interface elements in a line each:
//
//   Image& card = AddBox(canvas, "Card", Anchoring::Sized(900, 600), {.fill = kCream, .radius = 40, .shadow = {24}});
//   AddLocalizedLabel(card.object(), "Panel.Title.Boosters", Anchoring::Top(120), {.size = 64, .color = kInk});
//   Button& close = AddButton(card.object(), "Close", Anchoring::At(Anchor::kTopRight, {-20, -20}, {96, 96}), kRed);
//   AddPicture(close.object(), Sprite("close"), Anchoring::Fill(Insets::All(16)));
#pragma once

#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/LocalizedText.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Selectable.h"

namespace Nimbo {

// Makes an existing object an element, such as the root of a template.
RectTransform& MakeElement(SceneObject& object, const Anchoring& anchoring);

// Each adds a last child to `parent`.
SceneObject& AddElement(SceneObject& parent, std::string name, const Anchoring& anchoring = Anchoring::Fill());
Image& AddBox(SceneObject& parent, std::string name, const Anchoring& anchoring, const BoxStyle& style);
Image& AddPicture(SceneObject& parent, Sprite sprite, const Anchoring& anchoring, Color color = {});
Label& AddLabel(SceneObject& parent, std::string text, const Anchoring& anchoring, const TextFormat& format);
LocalizedText& AddLocalizedLabel(SceneObject& parent, std::string term, const Anchoring& anchoring,
                                 const TextFormat& format);
// A box that is its own button's target.
Button& AddButton(SceneObject& parent, std::string name, const Anchoring& anchoring, const BoxStyle& style);
// A track with a fill, which lets pointers through until it is made interactable and its track a raycast target.
Slider& AddBar(SceneObject& parent, std::string name, const Anchoring& anchoring, const BoxStyle& track,
               const BoxStyle& fill);
SceneObject& AddRow(SceneObject& parent, std::string name, const Anchoring& anchoring,
                    const LayoutGroup::Settings& settings);
SceneObject& AddColumn(SceneObject& parent, std::string name, const Anchoring& anchoring,
                       const LayoutGroup::Settings& settings);
// The element is its own viewport. Size its content along the axis, or give that a LayoutGroup with `fitContent`.
ScrollView& AddScrollView(SceneObject& parent, std::string name, const Anchoring& anchoring,
                          Axis axis = Axis::Vertical);

// For the children of rows and columns; both return what they are given.
template <class Element>
Element& Flexible(Element& element, float share = 1)
{
    if constexpr (std::same_as<Element, SceneObject>)
        element.template Add<LayoutElement>(LayoutElement::Settings{.flexible = share});
    else
        Flexible(element.object(), share);
    return element;
}

template <std::derived_from<Component> Text>
Text& FitText(Text& text)
{
    text.object().template Add<LayoutElement>(LayoutElement::Settings{.fitText = true});
    return text;
}

} // namespace Nimbo
