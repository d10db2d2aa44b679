// A window along the bottom of the screen, which leaves the airport above it in view and in reach.
#pragma once

#include "content/windows/kit/Theme.h"
#include "ui/framework/Panel.h"

namespace Nimbo::Content {

// Sheets stay out of the window queue, so that windows open over them. One is up at a time.
struct BottomSheet
{
    static constexpr float kMargin = 24;
    static constexpr float kHeaderHeight = 132;

    // The sheet's whole face. Its top kHeaderHeight are for a header, which must leave room for the close button.
    SceneObject& body;
    Event<>& onClose;

    static UI::Panel::Settings PanelSettings();
    // Lets the player close the panel. Call it last, so that the close button lies on top.
    void Serve(UI::Panel& panel) const;
};

BottomSheet AddBottomSheet(SceneObject& root, float height);

struct SheetHeader
{
    SceneObject& bar;
    // A disc at its left end, for a picture.
    SceneObject& medal;
};

SheetHeader AddSheetHeader(SceneObject& parent, const Theme::Tone& tone);

// While a sheet is up, the little that shows of the airport is kept clear.
bool IsASheetUp();

} // namespace Nimbo::Content
