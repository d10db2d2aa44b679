/*
 * Keeps one live controller per process in a static handle, through which the static accessors and
 * the dim reach its parts. Waking hands that role over from the previous controller, and starting
 * then fits the HUD canvas to a camera. The panel, toast and HUD calls test for their part first
 * and otherwise do nothing. Changes of resolution rescale the canvases along with the screen.
 */
#include "ui/framework/UIController.h"

#include "game/core/Utils.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Runtime.h"
#include "platform/widgets/Canvas.h"
#include "ui/hud/HUD.h"
#include "ui/hud/Toasts.h"
#include "ui/screens/InfoPanels.h"

namespace Nimbo::UI {
namespace {

// Screens of this height or less are not reduced.
constexpr int kLowResolutionHeight = 720;
constexpr float kToastHeight = 10;

} // namespace

Handle<UIController> UIController::_instance;

void UIController::ShowUnlockStandPanel(const Action& callback, currency price, int standsUnlocked, int standsMax,
                                        std::string_view countTerm) const
{
    if (!_parts.unlockStandPanel)
        return;
    _parts.unlockStandPanel->object().SetActive(true);
    _parts.unlockStandPanel->Apply(callback, price, standsUnlocked, standsMax, countTerm);
    // Reached only once the panel exists, so the screen is not dimmed with no window in front.
    ShowDim();
}

void UIController::ShowHappinessInfoPanel(float bonus) const
{
    if (!_parts.happinessInfoPanel)
        return;
    _parts.happinessInfoPanel->object().SetActive(true);
    _parts.happinessInfoPanel->Apply(bonus);
}

void UIController::OnCoinsCollected(const Component& source, currency amount) const
{
    const Vec3 position = source.transform().position() + kUp * kToastHeight;
    if (CurrencyToast* toast = _coinToasts ? _coinToasts->GetInstance(position) : nullptr)
        toast->ShowGain(amount);
}

void UIController::OnUnableToSpend() const
{
    Log::Warning("Not enough funds");
}

void UIController::SetHUDVisibility(bool visible) const
{
    if (_parts.hud)
        _parts.hud->object().SetActive(visible);
}

void UIController::DecreaseScreenResolution() const
{
    const int height = Runtime::Service<Screen>().height();
    // A screen 1440 high goes to 1080, one of 1080 goes to 720, and one of 720 stays. Once
    // reduced, the height no longer equals the original, which stops a second step.
    if (height == _originalResolution.y && height > kLowResolutionHeight)
        SetScreenResolution(height > MAX_RESOLUTION_HEIGHT ? MAX_RESOLUTION_HEIGHT : kLowResolutionHeight);
}

void UIController::SetScreenResolution(int height) const
{
    auto& screen = Runtime::Service<Screen>();
    const int oldHeight = screen.height();
    // Keeps the aspect ratio and rounds the width up: 2436 by 1125 at a height of 1080 gives
    // 2338.56, hence 2339.
    const int width = (screen.width() * height + oldHeight - 1) / oldHeight;
    screen.SetResolution(width, height);

    if (_parts.canvas)
    {
        // The scale follows the height, so elements keep their share of the screen: a scale of 1.5
        // at 1080 becomes 1 at 720. This is why the old height is read before the resolution is
        // set.
        _parts.canvas->SetScaleFactor(_parts.canvas->scaleFactor() * static_cast<float>(height) /
                                      static_cast<float>(oldHeight));
        if (_parts.canvas3D)
            _parts.canvas3D->SetScaleFactor(_parts.canvas->scaleFactor());
    }
    if (Utils::DEBUG_MODE())
        Log::Info("Changing screen resolution to {0}x{1}", width, height);
}

void UIController::AdjustCanvasesScale() const
{
    if (!_parts.canvas || !_parts.canvas3D)
        return;
    _parts.canvas3D->SetScaleFactor(_parts.canvas->scaleFactor());
    if (Utils::DEBUG_MODE())
        Log::Info("Default canvas scale: {0}", _parts.canvas->scaleFactor());
}

void UIController::OnWake()
{
    // The original size is inherited from the previous controller, since the screen may already
    // have been reduced by then. It has to be read before that controller is destroyed.
    _originalResolution = _instance ? _instance->_originalResolution : Runtime::Service<Screen>().size();
    if (_instance)
        _instance->Destroy();
    _instance = this;

    // Without a world canvas there is no spawner, and collected coins show no toast.
    if (_parts.worldCanvas)
        _coinToasts =
            &object().Add<ObjectSpawner<CurrencyToast>>(_parts.coinToastPrefab, &_parts.worldCanvas->object());
}

void UIController::OnStart()
{
    if (!_parts.canvas3D)
        return;
    _parts.canvas3D->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    // A camera that was already assigned is kept.
    if (_parts.canvas3D->worldCamera() == nullptr)
        _parts.canvas3D->SetWorldCamera(Camera::Main());
}

bool UIController::isDimShown()
{
    // Tells the dim object's own flag, whatever the state of its parents.
    return _instance && _instance->_parts.dim && _instance->_parts.dim->activeSelf();
}

void UIController::SetDim(bool on)
{
    if (_instance && _instance->_parts.dim)
        _instance->_parts.dim->SetActive(on);
}

} // namespace Nimbo::UI
