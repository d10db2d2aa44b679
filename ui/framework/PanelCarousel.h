// A window whose pages are other windows. It shows one at a time and keeps the camera on what that page is about.
#pragma once

#include "ui/framework/PanelOpener.h"

namespace Nimbo::UI {

class CameraController;

// On a child of a controller that is too long or too tall to be framed by its collider: the carousel looks here.
struct FocusPoint final : Component
{
    explicit FocusPoint(float orthographicSize) : size(orthographicSize) {}

    float size;
};

class PanelCarousel : public Panel
{
public:
    class Page
    {
    public:
        virtual ~Page() = default;

        virtual bool MatchContext(const PanelContext& context) const = 0;
        virtual PanelContext GetFocusContext() const = 0;
        // A page that lists stands turns to that list and selects the locked one.
        virtual void ShowLockedStand() {}
    };

    explicit PanelCarousel(Settings settings = {}, float minFocusSize = 10);

    // Before it wakes. The camera turns to the page's context whenever the page is shown, and the current page is
    // dismissed with the carousel.
    void AddPage(Panel& page);

    // Each shows the carousel too, outside the window queue, when it is hidden.
    void ShowPage(int index, const PanelContext& pageContext);
    void ShowPage(ControllerBase& controller);
    void ShowPage(const Panel& page);
    void Next();
    void Previous();

    void DismissCurrent();
    // Null without pages.
    Panel* GetCurrentPage() const;

    void FocusOnContext(const Panel& page);
    void FocusOnContext(const ControllerBase& controller);

protected:
    void OnWake() override;
    void OnBeforeShow() override;
    void ApplyContext(const PanelContext& context) override;
    void OnDismiss() override;

private:
    int pageCount() const { return static_cast<int>(_panels.size()); }
    std::optional<int> FindPage(const PanelContext& context) const;

    Resolve<CameraController> cameraController;
    std::vector<Handle<Panel>> _panels;
    float _minFocusSize;
    int _index = 0;
    float _originalZoom = 0;
};

// Both do nothing until the carousel has been opened once.
class PanelCarouselConnector final : public PanelConnector
{
public:
    using PanelConnector::PanelConnector;

    void ShowPage(ControllerBase& controller) const;
    void ShowLockedStand() const;

private:
    PanelCarousel* createdCarousel() const;
};

} // namespace Nimbo::UI
