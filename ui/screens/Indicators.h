// The small displays that float over desks, spots, vehicles, facilities and passengers, and the prestige stars.
#pragma once

#include "engine/core/Property.h"
#include "game/core/ConnectorClient.h"
#include "game/core/PrefabInstantiator.h"
#include "game/progression/Prestige.h"
#include "ui/framework/ProgressBars.h"

#include <optional>

namespace Nimbo {
class Animator;
class BaggageSortingController;
class PassengerTransporter;
} // namespace Nimbo

namespace Nimbo::UI {

// Follows one gate through waiting and passing. The state and the bar are independent: progress is
// drawn in any state, and a change of state does not reset the bar.
class GatewayIndicator final : public Component
{
public:
    enum class State
    {
        None,
        InQueue,
        InGate
    };

    explicit GatewayIndicator(AbsProgressBar& progressBar) : _progressBar(progressBar) {}

    State state() const { return _state; }
    void ChangeState(State state) { _state = state; }

    // Joining the queue counts only from None. If someone is InGate when another joins, the state
    // stays InGate, and OnGateExit then sets None even if others still wait.
    void OnQueueEnter() { ChangeState(_state == State::None ? State::InQueue : _state); }
    void OnGateEnter() { ChangeState(State::InGate); }
    void OnGateProgress(float progress) { _progressBar.SetProgress(progress); }
    void OnGateExit() { ChangeState(State::None); }

private:
    AbsProgressBar& _progressBar;
    State _state = State::None;
};

// Takes two separate inputs: the bar shows how far the current exit has got, and the label how
// many passengers the property holds.
class PassengerProviderIndicator final : public Component
{
public:
    PassengerProviderIndicator(AbsProgressBar& progressBar, Label& capacityText)
        : _progressBar(progressBar), _capacityText(capacityText)
    {}

    void OnPassengerExitProgress(float progress) { _progressBar.SetProgress(progress); }
    void ShowPassengers(const Property& passengers);

private:
    AbsProgressBar& _progressBar;
    Label& _capacityText;
};

// Shows a load at two scales: the item bar follows the unit being moved, while the text and the
// optional capacity bar follow the whole. The capacity bar may be null and is checked before each
// use.
class PropertyHandlerIndicator final : public Component
{
public:
    PropertyHandlerIndicator(AbsProgressBar& itemProgressBar, AbsProgressBar* capacityProgressBar, Label& text)
        : _itemProgressBar(itemProgressBar), _capacityProgressBar(capacityProgressBar), _text(text)
    {}

    void OnPropertyValueChanged(const Property& load);
    // The bar fills once for each unit moved.
    void OnPropertyProgress(const Property& load);

private:
    AbsProgressBar& _itemProgressBar;
    Handle<AbsProgressBar> _capacityProgressBar;
    Label& _text;
};

namespace Detail {
// Null when there is no world canvas.
SceneObject* WorldCanvasObject();
// Points the indicator's tracker, if it has one, at the anchor and then activates the indicator.
void ShowIndicatorAt(SceneObject& indicator, SceneObject& anchor);
} // namespace Detail

// Sits beside a controller, and keeps its indicator on the world canvas for as long as it is enabled.
template <class T>
class IndicatorDelegate : public PrefabInstantiator<T>
{
public:
    // Without an anchor the indicator follows the delegate's own object.
    explicit IndicatorDelegate(Template<T> prefab, SceneObject* indicatorAnchor = nullptr,
                               SceneObject* parent = nullptr)
        : PrefabInstantiator<T>(std::move(prefab), parent), _indicatorAnchor(indicatorAnchor)
    {}

protected:
    // Calls a method of the indicator, with the arguments passed by const reference. GetInstance
    // makes the indicator if need be; when it yields null the call is dropped and not repeated
    // later, so an indicator made afterwards knows nothing of it.
    template <class Method, class... Args>
    void Forward(Method method, const Args&... args)
    {
        if (T* indicator = this->GetInstance())
            (indicator->*method)(args...);
    }

private:
    // The parent used when the constructor was given none.
    SceneObject* defaultParent() const override { return Detail::WorldCanvasObject(); }
    // Forward can cause the indicator to be made while the delegate is disabled. Copying the
    // delegate's active state keeps such an indicator hidden until OnEnable shows it.
    void OnInstanceCreated(T& indicator) override { indicator.object().SetActive(this->isActiveAndEnabled()); }

    void OnEnable() override
    {
        // The anchor is chosen anew each time the delegate is enabled, and the indicator is made
        // here if it does not exist yet.
        if (T* indicator = this->GetInstance())
            Detail::ShowIndicatorAt(indicator->object(), _indicatorAnchor ? *_indicatorAnchor : this->object());
    }

    void OnDisable() override
    {
        // Checked first because GetInstance would otherwise make an indicator only to hide it.
        if (this->isInstantiated())
            this->GetInstance()->object().SetActive(false);
    }

    Handle<SceneObject> _indicatorAnchor;
};

// Repeats the indicator's event methods under the same names, so a gate can report to the delegate
// without knowing whether an indicator exists.
class GateIndicatorDelegate final : public IndicatorDelegate<GatewayIndicator>
{
public:
    using IndicatorDelegate::IndicatorDelegate;

    void OnQueueEnter() { Forward(&GatewayIndicator::OnQueueEnter); }
    void OnGateEnter() { Forward(&GatewayIndicator::OnGateEnter); }
    void OnGateProgress(float progress) { Forward(&GatewayIndicator::OnGateProgress, progress); }
    void OnGateExit() { Forward(&GatewayIndicator::OnGateExit); }
};

// Relays passenger counts and exit progress. Arrivals and exits both end in ShowPassengers, so the
// label has a single source.
class PassengerProviderIndicatorDelegate final : public IndicatorDelegate<PassengerProviderIndicator>
{
public:
    using IndicatorDelegate::IndicatorDelegate;

    void OnTransportArrive(const PassengerTransporter& transporter);
    void OnPassengerExit(const Property& passengers)
    {
        Forward(&PassengerProviderIndicator::ShowPassengers, passengers);
    }
    void OnPassengerExitProgress(float progress)
    {
        Forward(&PassengerProviderIndicator::OnPassengerExitProgress, progress);
    }
};

// Relays a load to its indicator. Value changes and unit progress travel separately, so a caller
// that wants both displays current must report both.
class PropertyHandlerIndicatorDelegate final : public IndicatorDelegate<PropertyHandlerIndicator>
{
public:
    using IndicatorDelegate::IndicatorDelegate;

    // Pushes the present value by the same path as a change, for when nothing has changed but the
    // display must be filled.
    void UpdateValue(const Property& load) { OnPropertyValueChanged(load); }
    void OnPropertyValueChanged(const Property& load)
    {
        Forward(&PropertyHandlerIndicator::OnPropertyValueChanged, load);
    }
    void OnPropertyProgress(const Property& load) { Forward(&PropertyHandlerIndicator::OnPropertyProgress, load); }
};

// Loading and unloading have a bar each, so both can be under way at once without overwriting one
// another.
class FacilityIndicator final : public Component
{
public:
    // Holds references, so copying it into the indicator copies no widgets, and they must outlive
    // the indicator.
    struct Parts
    {
        Selectable& button;
        Label& fillText;
        AbsProgressBar& resourceLoadProgress;
        AbsProgressBar& resourceUnloadProgress;
    };

    explicit FacilityIndicator(const Parts& parts) : _parts(parts) {}

    void OnResourceLoadProgress(float progress) { _parts.resourceLoadProgress.SetProgress(progress); }
    void OnResourceUnloadProgress(float progress) { _parts.resourceUnloadProgress.SetProgress(progress); }
    void OnFacilityFillChanged(int fill) { _parts.fillText.SetText(std::to_string(fill)); }
    // Shorthand for an available job. Only OnHandlerJobAvailable(false) makes the button
    // unpressable again.
    void OnHandlerFree() { OnHandlerJobAvailable(true); }
    void OnHandlerJobAvailable(bool available) { _parts.button.SetInteractable(available); }

private:
    Parts _parts;
};

// Keeps no count: it reads the facility's fill through the controller at each call, so the
// controller must already hold the new value.
class BaggageSortingIndicator final : public Component
{
public:
    explicit BaggageSortingIndicator(Label& text) : _text(text) {}

    void OnFacilityFillChanged(const BaggageSortingController& sorting);

private:
    Label& _text;
};

// A post that is vacant, with a button to fill it, until Toggle shows who holds it.
class ManagerIndicator final : public Component
{
public:
    struct Parts
    {
        Label& nameLabel;
        Image& portraitImage;
        Button& button;
    };

    ManagerIndicator(const Parts& parts, Sprite portrait, std::string name)
        : _parts(parts), _portrait(std::move(portrait)), _name(std::move(name))
    {}

    void Toggle();

private:
    Parts _parts;
    // The portrait and the name wait here from construction until Toggle puts them on the widgets.
    Sprite _portrait;
    std::string _name;
};

// A display for one use: Show picks a face, starts the animation and schedules the end of its own
// object, so nobody should keep a reference to it beyond that.
class AgentMoodIndicator final : public MonoInvoker
{
public:
    // Must match the name of a state in the animator.
    static constexpr std::string_view kShowState = "AgentMoodShow";
    // Counted from the call to Show, not from creation; an indicator that is never shown is not
    // removed by it.
    static constexpr float kLifetime = 5;

    // Neither list may be empty.
    AgentMoodIndicator(Image& moodImage, std::vector<Sprite> happy, std::vector<Sprite> angry, Animator& animator)
        : _moodImage(moodImage), _happy(std::move(happy)), _angry(std::move(angry)), _animator(animator)
    {}

    // Its object is destroyed after kLifetime seconds.
    void Show(bool happy);

private:
    Image& _moodImage;
    std::vector<Sprite> _happy;
    std::vector<Sprite> _angry;
    Animator& _animator;
};

// Listens to the connector between OnConnect and OnDisconnect. A new level goes to the stars at
// once, while progress waits for OnLateUpdate.
class PrestigeIndicator final : public ConnectorClient<PrestigeConnector>
{
public:
    PrestigeIndicator(PrestigeConnector& connector, Button& button, StarProgressBar& stars,
                      AbsProgressBar& nextPrestigeProgress);

    Button& button() const { return _button; }
    void SetPrestigeLevel(int level) { _stars.SetValue(level); }
    // Shown at the end of the frame: the progress moves with every coin, and only the frame's last one is seen.
    void SetNextPrestigeProgress(float progress) { _nextProgress = progress; }

private:
    // Each subscription added here needs its match in OnDisconnect.
    void OnConnect(PrestigeConnector& connector) override;
    void OnDisconnect(PrestigeConnector& connector) override;
    void OnLateUpdate() override;

    Button& _button;
    StarProgressBar& _stars;
    AbsProgressBar& _nextPrestigeProgress;
    // Empty means that there is nothing new to draw. An optional is needed because 0 is a valid
    // progress.
    std::optional<float> _nextProgress;
};

} // namespace Nimbo::UI
