/*
 * Checks when puffs of smoke appear and that their effects are pooled. A puff asks for an effect
 * through the connector, the spawner places it under the store, and the effect stops counting as
 * playing after its two seconds.
 */
#include "ui/props/ParticleEffects.h"

#include "tests/support/RuntimeTest.h"

namespace Nimbo::UI {
namespace {

class ParticleEffectsTest : public RuntimeTest
{
protected:
    SceneObject& store = AddObject("Store");
};

TEST_F(ParticleEffectsTest, APuffMarksComingAndGoingAndItsEffectReturnsToThePool)
{
    auto& connector = runtime.MakeAsset<ParticleSystemSpawnerConnector>();
    const Template<ParticleSystem> smoke(
        "Smoke", [](SceneObject& root) { root.Add<ParticleSystem>(ParticleSystem::Settings{.duration = 2}); });
    store.Add<ParticleSystemSpawner>(connector, smoke, &store);
    const auto playing = [this] { return store.GetAllInChildren<ParticleSystem>().size(); };

    auto& puff = AddObject().Add<SpawnPuff>(connector, Vec3(0, 3, 0));
    EXPECT_EQ(store.child(0).transform().position(), Vec3(0, 3, 0));
    // Switching off the component alone makes no puff: just the first effect is still playing at
    // 1.9 seconds.
    puff.SetEnabled(false);
    RunFor(1900ms);
    EXPECT_EQ(playing(), 1U);
    RunFor(200ms);
    EXPECT_EQ(playing(), 0U);

    puff.SetEnabled(true);
    puff.object().SetActive(false);
    EXPECT_EQ(playing(), 2U);
    // Three puffs have been made by two objects, since the first effect was taken from the pool
    // again.
    EXPECT_EQ(store.childCount(), 2);
}

} // namespace
} // namespace Nimbo::UI
