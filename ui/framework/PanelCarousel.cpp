/*
 * Keeps one page of a set of panels in view and moves the camera to what that page is about. The
 * named and relative requests end in ShowPage by index, which checks the range, dismisses the page
 * being left and shows the new one. The shown page's own onShow event then drives FocusOnContext,
 * so the camera follows however the page came to be shown. The zoom is taken before the carousel
 * shows and given back when it is dismissed.
 */
#include "ui/framework/PanelCarousel.h"

#include "game/core/Utils.h"
#include "platform/render/Collider.h"
#include "platform/render/Screen.h"
#include "platform/scene/Runtime.h"
#include "platform/widgets/RectTransform.h"
#include "ui/camera/CameraController.h"
#include "ui/framework/MainCanvas.h"
#include "ui/framework/UIUtils.h"

namespace Nimbo::UI {

PanelCarousel::PanelCarousel(Settings settings, float minFocusSize)
    : Panel(std::move(settings)), cameraController(*this), _minFocusSize(minFocusSize)
{
    onDismiss().Bind(*this, &PanelCarousel::DismissCurrent);
}

void PanelCarousel::AddPage(Panel& page)
{
    _panels.emplace_back(&page);
    page.onShow().Bind(*this, [this](const Panel& shown) { FocusOnContext(shown); });
}

void PanelCarousel::ShowPage(int index, const PanelContext& pageContext)
{
    // An index out of range is ignored, and the other methods rely on that: a page that was not
    // added arrives here as pageCount(), and Previous without pages as -1.
    if (index < 0 || index >= pageCount())
        return;
    if (!isShown())
        Show({});
    // The same index is shown again with the new context, without a dismissal in between.
    if (index != _index)
        DismissCurrent();
    // Set after DismissCurrent, which still needs the old index, and before Show, so that handlers
    // of the page's onShow get the new page from GetCurrentPage.
    _index = index;
    _panels[index]->Show(pageContext);
}

void PanelCarousel::ShowPage(ControllerBase& controller)
{
    if (const std::optional<int> index = FindPage(controller))
        ShowPage(*index, {});
}

void PanelCarousel::ShowPage(const Panel& page)
{
    const auto found = std::find(_panels.begin(), _panels.end(), &page);
    ShowPage(static_cast<int>(found - _panels.begin()), {});
}

void PanelCarousel::Next()
{
    ShowPage(_index + 1 < pageCount() ? _index + 1 : 0, {});
}

void PanelCarousel::Previous()
{
    ShowPage((_index > 0 ? _index : pageCount()) - 1, {});
}

void PanelCarousel::DismissCurrent()
{
    if (Panel* page = GetCurrentPage())
        page->Dismiss();
}

Panel* PanelCarousel::GetCurrentPage() const
{
    return _panels.empty() ? nullptr : _panels[_index].get();
}

void PanelCarousel::FocusOnContext(const Panel& page)
{
    if (const auto* controller = page.context().As<ControllerBase>())
        FocusOnContext(*controller);
}

void PanelCarousel::FocusOnContext(const ControllerBase& controller)
{
    if (!cameraController)
        return;
    const auto* collider = controller.object().GetInChildren<Collider>();
    // The diagonal counts once it exceeds the minimum: with a minimum of 10, a diagonal of 6 gives
    // 10 and one of 14 gives 14.
    const float size = std::max(_minFocusSize, collider != nullptr ? Utils::Diagonal(collider->bounds()) : 0);

    const RectTransform* frame = MainCanvas::focusFrame();
    // Without a focus frame the target is the middle of the screen, (960, 540) on one of 1920 by
    // 1080.
    const Vec2 point = frame != nullptr ? Vec2(UIUtils::CanvasToScreenPoint(frame->transform().position()))
                                        : Vec2(Runtime::Service<Screen>().size()) / 2.0f;
    // A focus point replaces both the target and the size, and its size is not raised to the
    // minimum.
    if (const auto* focus = controller.object().GetInChildren<FocusPoint>())
        cameraController->LockZoom(*focus, point, focus->size);
    else
        cameraController->LockZoom(controller, point, size);
}

void PanelCarousel::OnWake()
{
    Panel::OnWake();
    for (const Handle<Panel>& page : _panels)
        page->object().SetActive(false);
}

void PanelCarousel::OnBeforeShow()
{
    _originalZoom = cameraController ? cameraController->zoom() : 0;
}

void PanelCarousel::ApplyContext(const PanelContext& context)
{
    // A context that no page matches, or an empty one, keeps the current index.
    ShowPage(FindPage(context).value_or(_index), context);
}

void PanelCarousel::OnDismiss()
{
    if (!cameraController)
        return;
    cameraController->ReleaseLock();
    cameraController->ZoomTo(_originalZoom, 1);
}

std::optional<int> PanelCarousel::FindPage(const PanelContext& context) const
{
    // An empty context ends the loop at once. Otherwise the first match in the order of AddPage
    // wins, and panels that do not implement Page are passed over.
    for (int i = 0; context && i < pageCount(); ++i)
    {
        if (const auto* page = dynamic_cast<const Page*>(_panels[i].get());
            page != nullptr && page->MatchContext(context))
            return i;
    }
    return std::nullopt;
}

void PanelCarouselConnector::ShowPage(ControllerBase& controller) const
{
    if (PanelCarousel* carousel = createdCarousel())
        carousel->ShowPage(controller);
}

void PanelCarouselConnector::ShowLockedStand() const
{
    const PanelCarousel* carousel = createdCarousel();
    if (auto* page = carousel != nullptr ? dynamic_cast<PanelCarousel::Page*>(carousel->GetCurrentPage()) : nullptr)
        page->ShowLockedStand();
}

PanelCarousel* PanelCarouselConnector::createdCarousel() const
{
    const PanelOpener* opener = Invoke();
    return opener != nullptr ? dynamic_cast<PanelCarousel*>(opener->GetCreatedInstance()) : nullptr;
}

} // namespace Nimbo::UI
