// How an aircraft's turnaround is going: a button on the HUD for the most urgent one, and a window for any.
#pragma once

#include "game/airport/airside/Aircraft.h"
#include "ui/framework/Notices.h"

namespace Nimbo {
class AircraftStandController;
class Image;
class Label;
} // namespace Nimbo

namespace Nimbo::UI {

class AbsProgressBar;
class CameraController;

class AircraftStatusDispatch final : public BoolDispatch
{
public:
    using DispatchConnector::DispatchConnector;

    // Null when no aircraft is on a stand.
    Event<AircraftInfo*> onStatusChanged;

    void DisplayStatus(AircraftInfo* info) { onStatusChanged.Raise(info); }
};

// Its object starts active, so that it connects, and is from then on active only while there is an aircraft to show.
class AircraftStatusButton final : public NotificationButton
{
public:
    struct Parts
    {
        Image& aircraftImage;
        AbsProgressBar& progressBar;
        Label& timeLeftText;
    };

    AircraftStatusButton(AircraftStatusDispatch& dispatch, const Badge& badge, const Parts& parts)
        : NotificationButton(dispatch, badge), _parts(parts)
    {}

    AircraftInfo* aircraftInfo() const { return _aircraftInfo.get(); }
    void Display(AircraftInfo* info);

private:
    void OnConnect(BoolDispatch& connector) override;
    void OnDisconnect(BoolDispatch& connector) override;
    void OnEnable() override;
    void OnStart() override { Display(aircraftInfo()); }
    void OnDisable() override;
    void RefreshStats();

    Parts _parts;
    std::shared_ptr<Aircraft> _aircraft;
    Handle<AircraftInfo> _aircraftInfo;
};

// Its context is the status button's object or an AircraftStandController. Without an aircraft, or with one that has
// been sent off, it closes at once.
class AircraftPropertiesPanel final : public Panel
{
public:
    struct PropertyRow
    {
        // Hidden when the aircraft does not carry it.
        SceneObject& root;
        Label& count;
        SceneObject& completeIcon;
    };

    struct Parts
    {
        Label& aircraftName;
        Label& destinationNameText;
        Image& destinationFlagImage;
        AbsProgressBar& progressBar;
        Label& rewardValueText;
        Label& timeLeftLabel;
        PropertyRow passengers;
        PropertyRow fuel;
        PropertyRow baggage;
        Image& smileImage;
        // From unhappy to happy.
        std::vector<Sprite> smileys;
    };

    AircraftPropertiesPanel(Parts parts, Settings settings);

    // Null while the stand is free.
    static std::shared_ptr<Aircraft> AircraftOn(const AircraftStandController& stand);

    const Aircraft* aircraft() const { return _aircraft.get(); }
    void FocusOnAircraft();
    // The aircraft's clock stops and its reward is paid as it leaves its stand, so the window closes then rather than
    // show a clock that no longer runs.
    void OnSentOff(AircraftController& mover, Aircraft& aircraft);

private:
    void ApplyContext(const PanelContext& context) override;
    void UpdateSelf() override { RefreshProperties(); }
    void OnDisable() override;
    void RefreshProperties();

    Parts _parts;
    Resolve<CameraController> cameraController;
    std::shared_ptr<Aircraft> _aircraft;
    Handle<SceneObject> _aircraftStand;
};

} // namespace Nimbo::UI
