// The two looks of a pointer: the hand that shows where to tap, and the bubble over whatever waits for a tap.
#pragma once

#include "content/windows/kit/Theme.h"
#include "platform/widgets/Sprite.h"
#include "ui/screens/Pointer.h"

namespace Nimbo {
class Canvas;
}

namespace Nimbo::Content {

// A tapping hand with its fingertip at the opener's anchor, on any canvas. Taps go through it.
Template<UI::Pointer> HandPointer();

// That hand on an element of the interface. The opener goes on a new child of `element`.
UI::PointerOpener& AddHand(SceneObject& element);

// These two stay over the opener's anchor, an object in the world, which may move or be changed between openings. The
// opener goes on `owner`, and its pointer is destroyed with it.
UI::PointerOpener& AddWorldHand(SceneObject& owner, SceneObject* anchor, Canvas& worldCanvas);
// A large round button with a tail, whose tap is the opener's click.
UI::PointerOpener& AddPrompt(SceneObject& owner, SceneObject* anchor, Canvas& worldCanvas, const Sprite& icon,
                             const Theme::Tone& tone = Theme::kOrange);

} // namespace Nimbo::Content
