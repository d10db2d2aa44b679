// The tutorial's face: a card with one sentence, and a hand on the next tap.
#pragma once

#include "platform/widgets/Widgets.h"

namespace Nimbo::UI {
class PointerOpener;
}

namespace Nimbo::Content {

// What the guide shows at one moment. An empty one shows nothing.
struct Hint
{
    enum class Place
    {
        Top,
        AboveMenu,
        Bottom
    };

    // Without one there is only the hand.
    std::string term;
    // An element of any canvas. Without one there is only the card.
    SceneObject* target = nullptr;
    // Where the card goes, unless it would cover the target there.
    Place place = Place::Top;
    // The term's parameter.
    std::string figure;
};

// It blocks nothing but what lies under the card, so the player is always free to do something else.
class Guide final : public Component
{
public:
    static Guide& Build(SceneObject& canvas);

    struct Parts
    {
        SceneObject& card;
        LocalizedText& sentence;
        Button& confirm;
        SceneObject& fingertip;
        UI::PointerOpener& hand;
    };

    explicit Guide(const Parts& parts) : _parts(parts) {}

    // On the card. It shows only while it is the hint's target.
    Button& confirmButton() const { return _parts.confirm; }

    // In every frame, because targets move.
    void Show(const Hint& hint);

    // What the player sees, in screen pixels.
    std::optional<Vec2> fingertip() const;
    std::optional<Rect> cardRect() const;
    const std::string& term() const { return _term; }
    // The term's parameter.
    const std::string& figure() const { return _figure; }

private:
    void ShowCard(const Hint& hint);
    void PlaceCard(const Hint& hint);
    void ShowHand(const SceneObject* target);

    Parts _parts;
    std::string _term;
    std::string _figure;
};

} // namespace Nimbo::Content
