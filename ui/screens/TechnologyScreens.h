// The research window with its tree of technologies, and the HUD button that counts a research down.
#pragma once

#include "game/progression/TechnologyController.h"
#include "ui/framework/ListPanel.h"
#include "ui/framework/Notices.h"
#include "ui/hud/CurrencyButton.h"

namespace Nimbo::UI {

// Draws technologies in a scrolling list and shows the chosen one in detail. The panel is itself
// the list: it takes its length from the controller and fills each recycled item, which passes
// calls straight on to the display that holds the visuals. The HUD button resolves the controller
// for itself, so it needs no reference to the window.
class ButtonTransition;

// The medallion of one technology.
class TechnologyDisplay final : public Component
{
public:
    static constexpr Color TECHNOLOGY_BACKGROUND_ENABLED{0.15f, 0.22f, 0.27f, 1};
    // The disabled background is the lighter of the two, so swapping them by eye would invert the
    // meaning.
    static constexpr Color TECHNOLOGY_BACKGROUND_DISABLED{0.21f, 0.3f, 0.4f, 1};
    static constexpr Color TECHNOLOGY_MAX_UPGRADE{0.93f, 0.77f, 0.26f, 1};
    static constexpr Color TECHNOLOGY_BELOW_MAX_UPGRADE{0.06f, 0.58f, 0.73f, 1};
    static constexpr Color TECHNOLOGY_CONNECTION_ENABLED{1, 1, 1, 1};
    // The same white as the enabled line, so a disabled connection differs by its alpha alone: 0.3
    // instead of 1.
    static constexpr Color TECHNOLOGY_CONNECTION_DISABLED{1, 1, 1, 0.3f};

    // The handles are optional.
    struct Parts
    {
        Handle<SceneObject> selected;
        Image& background;
        Image& icon;
        Image& levelProgressIndicator;
        // To the child technology.
        Handle<Image> line;
        Handle<SceneObject> researchInProgress;
        Handle<Image> researchProgress;
        Handle<SceneObject> needActionImage;
    };

    explicit TechnologyDisplay(const Parts& parts) : _parts(parts) {}

    // For whatever else the template says about the technology.
    TechnologyEvent onDisplayed;

    void Select(bool selected);
    void NeedAction(bool needed);
    void DisplayTechnologyInfo(Technology& tech);

private:
    // Takes a pointer where DisplayTechnologyInfo takes a reference, which leaves room for a
    // technology that has no child.
    void DisplayLine(const Technology* child);

    // The struct is copied, but its references still point at the caller's components, which must
    // outlive this display.
    Parts _parts;
};

class TechnologyListItem final : public RecyclerItem
{
public:
    TechnologyListItem(TechnologyDisplay& techDisplay, Button& button) : _techDisplay(techDisplay), _button(button) {}

    Button& button() const { return _button; }
    void Select(bool selected) { _techDisplay.Select(selected); }
    void NeedAction(bool needed) { _techDisplay.NeedAction(needed); }
    void DisplayTechnologyInfo(Technology& tech) { _techDisplay.DisplayTechnologyInfo(tech); }

private:
    // Starts the item deselected, whatever state the template's selection mark was left in.
    void OnWake() override { Select(false); }

    TechnologyDisplay& _techDisplay;
    Button& _button;
};

class TechnologyPanel final : public ListPanel
{
public:
    struct Parts
    {
        TechnologyDisplay& techDisplay;
        Label& technologyName;
        Label& technologyDescription;
        Label& researchTime;
        Label& researchTimeLeft;
        SceneObject& startResearchView;
        SceneObject& researchInProgressView;
        SceneObject& researchCompleteView;
        CurrencyButton& researchButton;
        CurrencyButton& finishNowButton;
        ButtonTransition& claimButton;
    };

    TechnologyPanel(const Parts& parts, Settings settings);

    TechnologyEvent onResearchRushed;
    Resolve<TechnologyController> technologiesController{*this};

    // Asks the controller on each call instead of keeping a count, so the list has no copy that
    // could fall out of step.
    int GetDataCount() const override { return technologiesController->technologiesCount(); }
    void OnCreateItem(RecyclerItem& item) override;
    void OnUpdateItem(RecyclerItem& item) override;

    // For the three buttons; the first two once they have spent their price.
    void StartResearch();
    void FinishNow();
    void ClaimResearch();

    // With null, whether anything could be.
    bool CanResearch(const Technology* tech) const;

private:
    // Larger than any real index: with 12 technologies the valid ones are 0 to 11. Test for it
    // before doing arithmetic, since adding 1 would overflow.
    static constexpr int kNoResearch = std::numeric_limits<int>::max();

    void ApplyContext(const PanelContext& context) override;
    void OnDismiss() override;
    void UpdateSelf() override;

    int IndexOf(const Technology& tech) const;
    void OnTechnologySelected(TechnologyListItem& item);
    void OnResearchComplete(AttributeBooster& booster);
    void Redraw();
    void DisplayTechnologyDetails(Technology& tech);
    void UpdateResearchTime(Technology& tech);

    Parts _parts;
    // The running research, which the list scrolls to on opening.
    int _currentTechnologyIndex = kNoResearch;
    // Starts at 0, a valid position, so unlike the index above it can't express that there is
    // none.
    int _currentItemIndex = 0;
    // Kept apart from the selected technology because an item can be given another technology to
    // display, while the player's choice stays with the technology. Both are empty until something
    // is selected.
    Handle<TechnologyListItem> _selectedListItem;
    Handle<Technology> _selectedTechnology;
};

class TechnologiesButton final : public NotificationButton, public Dependent
{
public:
    TechnologiesButton(const Badge& badge, SceneObject& timer, Label& timerText)
        : NotificationButton(badge), _timer(timer), _timerText(timerText)
    {}

    Resolve<TechnologyController> technologyController{*this};

    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;

    SceneObject& _timer;
    Label& _timerText;
};

} // namespace Nimbo::UI
