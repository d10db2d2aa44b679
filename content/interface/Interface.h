// The frame of an airport's interface: the camera, the canvases and the HUD. Each feature then adds its own windows.
#pragma once

#include "content/interface/CameraRig.h"
#include "content/interface/Hud.h"
#include "ui/framework/PanelCarousel.h"

namespace Nimbo::Content {

struct AirportCore;

// The windows that other features open. Whoever builds one gives its connector to AddOpener.
struct WindowConnectors
{
    // The context is a section's controller, or one of its desks, stands or vehicles.
    UI::PanelCarouselConnector sections{"Sections"};
    // The context is an AttributeBooster.
    UI::PanelConnector booster{"Booster"};
    // The context is an AircraftStandController.
    UI::PanelConnector aircraft{"Aircraft"};
    // The context is the term of a short message, which goes away by itself.
    UI::PanelConnector notice{"Notice"};
    UI::PanelConnector airports{"Airports"};
    UI::PanelConnector quests{"Quests"};
    UI::PanelConnector research{"Research"};
    UI::PanelConnector shop{"Shop"};
};

struct Interface
{
    CameraRig rig;
    WindowConnectors& connectors;
    Hud hud;

    // From back to front. Each topmost element of the world canvas faces the camera at its place in the world.
    Canvas& worldCanvas;
    Canvas& hudCanvas;
    // Windows are built here.
    Canvas& mainCanvas;
    // Over the windows too: flying coins, the tutorial.
    Canvas& overlayCanvas;

    // Where the carousel shows what it looks at: above a sheet.
    RectTransform& focusFrame;
    // The parent of the window openers.
    SceneObject& openers;
};

Interface BuildInterface(const AirportCore& core, const CameraPlan& plan);

} // namespace Nimbo::Content
