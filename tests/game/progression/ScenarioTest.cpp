/*
 * Plays small scripted tutorials and checks the order in which their scenes begin. Start builds
 * the whole program afresh over one save folder, so progress passes from run to run through the
 * disk alone. The tests then end scenes by index and read the letters gathered in begun.
 */
#include "game/progression/Scenario.h"

#include "game/core/save/GameStatePersister.h"
#include "game/core/save/ObjectSerializer.h"
#include "game/core/save/SaveFile.h"
#include "game/model/GameData.h"
#include "tests/support/RuntimeTest.h"
#include "tests/support/TemporaryFolder.h"

namespace Nimbo::Tutorial {
namespace {

using testing::IsEmpty;

class ScenarioTest : public RuntimeTest
{
protected:
    // A new run of the program on the same save. Each letter is a scene, and the capitals cannot be skipped.
    void Start(std::initializer_list<std::string_view> script)
    {
        // The first call has no root yet, and one test destroys its root before it calls again.
        if (root)
            root->Destroy();
        Step();
        auto& data = runtime.MakeAsset<GameData>();
        auto& file = runtime.MakeAsset<SaveFile>(folder / "save", false, Obfuscator("0123456789ab"));
        root = &AddInactiveObject();
        auto& persister = root->Add<GameStatePersister>(root->Add<ObjectSerializer>(data, file));

        acts.clear();
        for (const std::string_view letters : script)
        {
            auto& act = root->Add<Act>(static_cast<int>(acts.size()));
            for (const char letter : letters)
                act.AddScene({letter}, std::islower(letter) != 0).onSceneBegin.Bind([=, this] { begun += letter; });
            // Comes before push_back, so back() is still the previous act, whose end starts this
            // one.
            if (!acts.empty())
                acts.back()->onActFinished.Bind(act, &Act::BeginAct);
            acts.push_back(&act);
        }
        auto& progress = root->Add<ScenarioPersister>(persister, data.tutorialState, root->Add<Scenario>(acts));
        root->SetActive(true);
        persister.LoadState();
        Step(5);
        // Letters gathered while loading are dropped, so begun opens with the resumed scene.
        begun.clear();
        progress.ResumeScenario();
    }

    TemporaryFolder folder;
    Handle<SceneObject> root;
    std::vector<Act*> acts;
    std::string begun;
};

TEST_F(ScenarioTest, ScenesThatAreDoneEarlyAreJumpedToOrPassedOver)
{
    struct Case
    {
        std::string_view scenes;
        std::vector<int> ended;
        std::string_view begun;
    };
    // In AbcdE, ending d while b plays jumps past b and c to E. In AbCdE, C bars that jump, so the
    // early end of d waits until C is done. In AB, B begins although it was ended early, and the
    // indexes -1 and 2 and the second end of A add nothing.
    for (const Case& story : {Case{"ABcD", {2, 0, 1}, "ABD"}, Case{"AbcdE", {0, 3}, "AbE"},
                              Case{"AbCdE", {0, 3, 1, 2}, "AbCE"}, Case{"AB", {1, -1, 2, 0, 0}, "AB"}})
    {
        Start({story.scenes});
        for (const int scene : story.ended)
            acts[0]->EndScene(scene);
        EXPECT_EQ(begun, story.begun);
        root->Destroy();
        Step();
        // The next case would otherwise resume from this one's progress.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directory(folder.path());
    }
}

TEST_F(ScenarioTest, ASceneThatEndsAsItBeginsStillAnnouncesItsOwnStart)
{
    auto& act = AddObject().Add<Act>(0);
    std::vector<std::string> heard;
    Scene& first = act.AddScene("first");
    act.AddScene("second").onSceneBegin.Add([&] { heard.emplace_back("begin1"); });
    first.onSceneBegin.Add([&] {
        heard.emplace_back("begin0");
        act.EndScene(0);
    });
    first.onSceneEnd.Add([&] { heard.emplace_back("end0"); });
    act.onSceneChanged.Add([&](Act& changed) { heard.push_back(fmt::format("changed({})", changed.currentScene())); });

    act.BeginAct();
    // EndScene(0) runs inside the first begin event, so the second scene begins before BeginAct
    // returns. Both reports read the current scene after that, hence 1 twice.
    EXPECT_THAT(heard, testing::ElementsAre("begin0", "end0", "begin1", "changed(1)", "changed(1)"));
}

TEST_F(ScenarioTest, TheTutorialResumesWhereItStoppedAndNeverAfterItsEnd)
{
    const auto script = {std::string_view("AB"), std::string_view("CdE")};
    Start(script);
    // Ends d before its act has begun. Two runs later, the end of C leads straight to E.
    acts[1]->EndScene(1);
    acts[0]->EndSceneAfter3Seconds(0);
    RunFor(2.9s);
    EXPECT_EQ(begun, "A");
    RunFor(0.2s);

    Start(script);
    acts[0]->EndScene(1);
    EXPECT_EQ(begun, "BC");

    Start(script);
    acts[1]->EndScene(0);
    EXPECT_EQ(begun, "CE");
    acts[1]->EndScene(2);

    Start(script);
    EXPECT_THAT(begun, IsEmpty());
}

} // namespace
} // namespace Nimbo::Tutorial
