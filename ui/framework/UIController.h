// The root of a scene's interface: its canvases, the HUD, two small fixed windows and the coin toasts.
#pragma once

#include "engine/core/Currency.h"
#include "platform/scene/Template.h"

#include <string_view>

namespace Nimbo {
class Canvas;
template <class T>
class ObjectSpawner;
} // namespace Nimbo

namespace Nimbo::UI {

class CurrencyToast;
class HappinessInfoPanel;
class HUD;
class UnlockStandPanel;

// A newer one replaces the live one.
class UIController final : public Component
{
public:
    static constexpr int MAX_RESOLUTION_HEIGHT = 1080;

    // What needs a missing part is skipped.
    struct Parts
    {
        Handle<Canvas> canvas;
        // The HUD's. It is seen through the main camera, so that coins can fly to it from the world.
        Handle<Canvas> canvas3D;
        Handle<Canvas> worldCanvas;
        Handle<HUD> hud;
        Handle<UnlockStandPanel> unlockStandPanel;
        Handle<HappinessInfoPanel> happinessInfoPanel;
        // Behind those two windows.
        Handle<SceneObject> dim;
        Template<CurrencyToast> coinToastPrefab;
    };

    explicit UIController(Parts parts) : _parts(std::move(parts)) {}

    // Each may be null.
    static UIController* instance() { return _instance.get(); }
    static Canvas* canvas() { return _instance ? _instance->_parts.canvas.get() : nullptr; }
    static Canvas* canvas3D() { return _instance ? _instance->_parts.canvas3D.get() : nullptr; }
    static Canvas* canvasHUD() { return canvas3D(); }
    static HUD* hud() { return _instance ? _instance->_parts.hud.get() : nullptr; }

    // The term names what is unlocked, and takes the two counts.
    void ShowUnlockStandPanel(const Action& callback, currency price, int standsUnlocked, int standsMax,
                              std::string_view countTerm) const;
    void ShowHappinessInfoPanel(float bonus) const;
    static void ShowDim() { SetDim(true); }
    static bool isDimShown();
    static void HideDim() { SetDim(false); }

    void OnCoinsCollected(const Component& source, currency amount) const;
    void OnUnableToSpend() const;
    void SetHUDVisibility(bool visible) const;

    // Only from the original resolution, so at most once.
    void DecreaseScreenResolution() const;
    void SetScreenResolution(int height) const;
    void AdjustCanvasesScale() const;

private:
    void OnWake() override;
    void OnStart() override;
    static void SetDim(bool on);

    static Handle<UIController> _instance;

    Parts _parts;
    Handle<ObjectSpawner<CurrencyToast>> _coinToasts;
    glm::ivec2 _originalResolution{};
};

} // namespace Nimbo::UI
