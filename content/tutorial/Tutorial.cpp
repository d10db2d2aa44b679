/*
 * Turns the planned lessons into acts and scenes, and clears the airport out of their way while
 * they are taught. AddTutorial builds an act from each list of lessons and a scene from each
 * lesson, and all the scenes report their beginning and end to one Tutor. In each late update the
 * Tutor asks the current lesson whether it is done, ends its scene if so, and shows the hint of
 * the lesson then under way. The saved act index, not the Tutor, tells IsLearningTheBasics how far
 * the player has come.
 */
#include "content/tutorial/Tutorial.h"

#include "content/airports/AirportParts.h"
#include "content/monetisation/Monetisation.h"
#include "content/progression/Progression.h"
#include "content/startup/AirportCore.h"
#include "content/startup/GameAssets.h"
#include "content/tutorial/Lessons.h"
#include "game/airport/airside/AircraftFactory.h"
#include "game/airport/airside/TowerController.h"
#include "game/airport/terminal/BoardingSectionController.h"
#include "game/config/AircraftConfig.h"
#include "game/config/ResourceKind.h"
#include "game/core/LifecycleManager.h"
#include "game/model/GameData.h"
#include "game/progression/Prestige.h"
#include "game/progression/QuickCollectibles.h"
#include "game/progression/Scenario.h"
#include "game/services/AnalyticsSender.h"
#include "platform/scene/Scene.h"
#include "ui/camera/CameraController.h"

namespace Nimbo::Content {
namespace {

using Tutorial::Act;

// A prestige of 0 or 1 counts as the first round. From 2 on, the scenario is not resumed and no
// aircraft is held, even in the first airport.
bool IsFirstRound(const AirportCore& core, const ProgressionParts& progression)
{
    return core.airportIndex == 0 && progression.prestige.currentPrestige() <= 1;
}

// It shows all the first taps. The camera noted it as its default when it started.
void ShowOpeningView(UI::CameraController& camera, const CameraPlan& plan)
{
    camera.RestoreDefault();
    // The start size becomes a fraction of the way from maxZoom to minSize: with a maxZoom of 20,
    // a minSize of 10 and a start size of 14, it is 0.6.
    camera.ZoomTo(InverseLerp(camera.maxZoom(), plan.minSize, plan.start.size), 1);
}

// Of the first aircraft of a new airport, and one at least.
int SeatsOfTheFirst(const AircraftFactory& factory)
{
    int seats = 0;
    if (!factory.initialConfigs().empty())
    {
        for (const Property& property : factory.initialConfigs().front()->GetProperties())
            seats += property.resourceType() == ResourceKind::Passenger ? property.targetValue() : 0;
    }
    // With 0 seats an empty gate would pass the test in areTheFirstPassengersAtTheGate, and the
    // first aircraft would not wait.
    return std::max(seats, 1);
}

} // namespace

// Shows the hint of the lesson under way, and ends its scene when it is done.
class Tutor final : public Component
{
public:
    struct Parts
    {
        const AirportCore& core;
        const AirportParts& airport;
        const ProgressionParts& progression;
        const Interface& interface;
        const Chores& chores;
        Guide& guide;
        QuickCollectiblesController& lostBag;
    };

    explicit Tutor(const Parts& parts)
        : _directions(parts.interface, parts.chores), _room{parts.core,   parts.airport, parts.progression,
                                                            parts.chores, _directions,   parts.guide},
          _acts(PlanLessons(_room)), _camera(parts.interface.rig.controller),
          _offers(parts.interface.hud.rightRail.GetOrAdd<CanvasGroup>()), _lostBag(parts.lostBag),
          _firstSeats(SeatsOfTheFirst(parts.airport.airside.tower.controller.factory()))
    {}

    const std::vector<std::vector<Lesson>>& acts() const { return _acts; }
    const Lesson* lesson() const { return _lesson; }

    // The act's and the scene's indices look up the lesson, so AddActs must add both in the order
    // of acts(). An index outside the plan throws.
    void OnSceneBegin(Act& act)
    {
        _act = &act;
        _lesson = &_acts.at(act.actIndex()).at(act.currentScene());
        // Only after _act and _lesson are set, since isLeading reads both. The rail comes back
        // when a scene of act 5 or later begins.
        KeepOffersAway(isLeading());
        // A lesson that is done already needs no preparation: OnLateUpdate ends its scene at the
        // next check.
        if (_lesson->begin && !_lesson->isDone())
            _lesson->begin();
    }

    void OnSceneEnd() { _lesson = nullptr; }

    // After the camera and the prompts have moved.
    int executionRank() const override { return 1000; }

private:
    // _lesson is tested first because _act is null until the first scene begins. OnSceneEnd clears
    // only the lesson.
    bool isLeading() const { return _lesson != nullptr && _act->actIndex() < kGrowthAct; }

    // An aircraft's clock runs from the moment it is given a stand, so none is given one while the player is taught
    // something else: the first waits until its passengers are at the gate, and any other while a lesson has the
    // player in a window. From the first frame on, since a new game skips its first minute.
    void OnUpdate() override
    {
        // In act 1, with 4 seats to fill and 3 passengers at the gate, aircraft are held; the
        // fourth releases them unless the player is indoors. In acts 3 and 4 the gate no longer
        // counts, and only being indoors holds them.
        const bool hold = IsLearningTheBasics(_room.core, _room.progression) &&
                          (_directions.isIndoors() || (_room.core.assets.data.tutorialState.actIndex <= kAircraftAct &&
                                                       !areTheFirstPassengersAtTheGate()));
        // Stores the new answer and compares the old one, so that the tower is paused or resumed
        // only on a change, not in every frame.
        if (std::exchange(_holdsAircraft, hold) == hold)
            return;
        TowerController& tower = _room.airport.airside.tower.controller;
        hold ? tower.Pause() : tower.Resume();
    }

    // Without a boarding section the answer is no. The seats are capped by the gate's capacity:
    // for 10 seats and a gate for 6, 6 passengers are enough, as waiting for 10 could hold the
    // aircraft for good.
    bool areTheFirstPassengersAtTheGate() const
    {
        const TerminalSection* gate = _room.airport.landside.boarding.controller.section();
        return gate != nullptr && gate->fill() >= static_cast<float>(std::min(_firstSeats, gate->capacity()));
    }

    void OnLateUpdate() override
    {
        const bool playing = _room.core.lifecycle.state() == LifecycleManager::State::Play;
        // A loop, so that several lessons done early are passed over in one frame without showing
        // their hints. It stops at a lesson that is not done, or when a scene ends and no other
        // has begun.
        while (playing && _lesson != nullptr && _lesson->isDone())
            _act->EndScene(_act->currentScene());

        _room.guide.Show(playing && _lesson != nullptr ? _lesson->hint() : Hint());

        // The carousel leaves the camera close to its last section.
        const bool indoors = _directions.isIndoors();
        // The exchange comes first in the condition, so _wasIndoors is renewed in every frame. The
        // view is reset only in the frame in which the player comes out, and only if the guide has
        // a card.
        if (std::exchange(_wasIndoors, indoors) && !indoors && _room.guide.cardRect())
            ShowOpeningView(_camera, _room.airport.plan.camera);
        if (isLeading() && _lostBag.shownCollectible() != nullptr)
            _lostBag.Deactivate();
    }

    void KeepOffersAway(bool away) const
    {
        _offers.SetAlpha(away ? 0 : 1);
        _offers.SetBlocksRaycasts(!away);
    }

    // The order of these members matters: _room refers to _directions, and the lessons in _acts
    // refer to _room, so each must be built before the next and outlive it.
    Directions _directions;
    Classroom _room;
    std::vector<std::vector<Lesson>> _acts;
    UI::CameraController& _camera;
    CanvasGroup& _offers;
    QuickCollectiblesController& _lostBag;
    Act* _act = nullptr;
    // Points into _acts, which must therefore not change after construction. Null between scenes.
    const Lesson* _lesson = nullptr;
    bool _wasIndoors = false;
    bool _holdsAircraft = false;
    int _firstSeats;
};

namespace {

std::vector<Act*> AddActs(SceneObject& root, Tutor& tutor, AnalyticsSender& analytics)
{
    std::vector<Act*> acts;
    for (const std::vector<Lesson>& lessons : tutor.acts())
    {
        // The number of acts made so far is the new act's index, counted from 0. It is compared
        // with kAircraftAct and kGrowthAct, and it finds the lessons in OnSceneBegin.
        auto& act = root.AddChild("Act").Add<Act>(static_cast<int>(acts.size()));
        for (const Lesson& lesson : lessons)
        {
            Tutorial::Scene& scene = act.AddScene(lesson.name);
            scene.onSceneBegin.Bind(tutor, &Tutor::OnSceneBegin, std::ref(act));
            scene.onSceneEnd.Bind(tutor, &Tutor::OnSceneEnd);
        }
        act.onActPlaying.Bind(analytics, &AnalyticsSender::LogActStartedEvent);
        act.onSceneChanged.Bind(analytics, &AnalyticsSender::LogSceneStartedEvent);
        act.onActFinished.Bind(analytics, &AnalyticsSender::LogActFinishedEvent);
        // Chains the acts: the end of act 0 begins act 1, and so on. The end of the last begins
        // nothing.
        if (!acts.empty())
            acts.back()->onActFinished.Bind(act, &Act::BeginAct);
        acts.push_back(&act);
    }
    return acts;
}

} // namespace

std::string TutorialParts::lesson() const
{
    return tutor.lesson() != nullptr ? tutor.lesson()->name : std::string();
}

TutorialParts AddTutorial(const AirportCore& core, const AirportParts& airport, const ProgressionParts& progression,
                          const MonetisationParts& monetisation, const Interface& interface)
{
    SceneObject& root = core.scene.AddObject("Tutorial");
    auto& chores = root.Add<Chores>();
    chores.Watch(airport);
    Guide& guide = Guide::Build(interface.overlayCanvas.object());
    // Before AddActs, which reads the tutor's lessons and binds the scenes to it.
    auto& tutor =
        root.Add<Tutor>(Tutor::Parts{core, airport, progression, interface, chores, guide, monetisation.lostBag});

    auto& scenario = root.Add<Tutorial::Scenario>(AddActs(root, tutor, monetisation.analytics));
    auto& persister = root.Add<Tutorial::ScenarioPersister>(core.persister, core.assets.data.tutorialState, scenario);
    core.initialization.Add(scenario);
    scenario.onTutorialStarted.Bind(monetisation.analytics, &AnalyticsSender::LogScenenarioStarted);
    // Play also begins after every pause, when the act that is saved is running already and stays as it is.
    core.lifecycle.onPlayBegin.Bind(persister, [&core, &progression, &persister] {
        if (IsFirstRound(core, progression))
            persister.ResumeScenario();
    });
    return {tutor, guide};
}

bool IsLearningTheBasics(const AirportCore& core, const ProgressionParts& progression)
{
    return IsFirstRound(core, progression) && core.assets.data.tutorialState.actIndex < kGrowthAct;
}

// Act 6 is past the basics, so IsLearningTheBasics answers no from then on.
void SkipTutorial(GameData& data)
{
    data.tutorialState = {.actIndex = kGrowthAct + 1, .sceneIndex = 0};
}

} // namespace Nimbo::Content
