/*
 * Checks how objects are made from a template, released and handed out again. Switching an object
 * off, by itself or through a parent, releases it to its spawner, and a later GetInstance prefers
 * it to making a new one. A connector passes requests on to its spawner and shares its enabled
 * state.
 */
#include "game/core/SpawnerConnector.h"

#include "tests/support/RuntimeTest.h"

namespace Nimbo {
namespace {

using testing::ElementsAre;
using Spawner = ObjectSpawner<SceneObject>;

class SpawnerTest : public RuntimeTest
{
protected:
    Template<SceneObject> bag{"Bag", [](SceneObject& root) { root.AddChild("Handle"); }};
    SceneObject& store = AddObject("Store");
};

TEST_F(SpawnerTest, AnInstantiatorMakesOneInstanceAndMovesIt)
{
    auto& instantiator = store.Add<PrefabInstantiator<SceneObject>>(bag, &store);
    EXPECT_FALSE(instantiator.isInstantiated());
    SceneObject* made = instantiator.GetInstance();
    EXPECT_EQ(instantiator.GetInstance(Vec3(1, 2, 3)), made);
    EXPECT_EQ(made->transform().position(), Vec3(1, 2, 3));
    EXPECT_EQ(store.childCount(), 1);
    // Without a template there is nothing to make, and the result is null.
    EXPECT_EQ(store.Add<PrefabInstantiator<SceneObject>>().GetInstance(), nullptr);
}

TEST_F(SpawnerTest, ReleasedObjectsComeBackInTheOrderOfRelease)
{
    auto& spawner = store.Add<Spawner>(bag);
    const std::array bags{spawner.GetInstance(), spawner.GetInstance(), spawner.GetInstance()};
    for (const int index : {2, 0, 1})
        bags[index]->SetActive(false);
    for (const int index : {2, 0, 1})
    {
        EXPECT_EQ(spawner.GetInstance(), bags[index]);
        EXPECT_TRUE(bags[index]->activeInHierarchy());
    }

    bags[0]->Destroy();
    Step();
    // A destroyed bag costs one call, which returns null; the call after it succeeds.
    EXPECT_EQ(spawner.GetInstance(), nullptr);
    EXPECT_NE(spawner.GetInstance(), nullptr);
}

TEST_F(SpawnerTest, ABagReleasedThroughItsCarrierIsHandedOutOnceAndAtThePlaceAsked)
{
    auto& spawner = store.Add<Spawner>(bag, &store);
    SceneObject& carrier = AddObject("Carrier");
    carrier.transform().SetPosition({50, 0, 0});
    SceneObject* carried = spawner.GetInstance();
    carried->SetParent(&carrier);
    // The carrier goes off twice and so releases the bag twice, yet it must be queued only once:
    // the last check below has to get a different bag.
    for (const bool active : {false, true, false, true})
        carrier.SetActive(active);

    EXPECT_EQ(spawner.GetInstance(Vec3(1, 0, 0)), carried);
    EXPECT_EQ(carried->parent(), &store);
    EXPECT_EQ(carried->transform().position(), Vec3(1, 0, 0));
    EXPECT_NE(spawner.GetInstance(), carried);
}

TEST_F(SpawnerTest, APlacedObjectGoesFirstAndItsCopiesLackWhatItGainedInPlay)
{
    SceneObject& placed = bag.Instantiate();
    // Copies have the Handle that the template's function adds, but not this child, which only the
    // placed object gained.
    placed.AddChild("Sticker");
    auto& spawner = store.Add<Spawner>(Template<SceneObject>::OfPlaced(placed));
    EXPECT_EQ(spawner.GetInstance(), &placed);
    placed.SetActive(false);
    EXPECT_EQ(spawner.GetInstance(), &placed);

    SceneObject* copy = spawner.GetInstance();
    EXPECT_NE(copy->FindChild("Handle"), nullptr);
    EXPECT_EQ(copy->FindChild("Sticker"), nullptr);
}

TEST_F(SpawnerTest, TheMainTemplateAndAVariantAreEquallyLikely)
{
    auto& spawner = store.Add<Spawner>(bag, &store, std::vector{Template<SceneObject>("Box", [](SceneObject&) {})});
    int boxes = 0;
    for (int i = 0; i < 400; ++i)
        boxes += spawner.GetInstance()->name() == "Box" ? 1 : 0;
    // None is released, so each of the 400 calls makes a new object. With even odds the standard
    // deviation is sqrt(400 x 0.5 x 0.5) = 10, and 40 allows four of them.
    EXPECT_NEAR(boxes, 200, 40);
}

TEST_F(SpawnerTest, ACopyWithoutAParentEndsUpInTheSpawnersScene)
{
    runtime.scenes().Register("Other", [](Scene&) {});
    runtime.scenes().LoadAsync("Other", LoadMode::Additive);
    Step();
    // A new object without a parent goes to the active scene, now Other, so the spawner has to
    // move it to the store's scene.
    runtime.scenes().SetActive(*runtime.scenes().Find("Other"));

    EXPECT_EQ(&store.Add<Spawner>(bag).GetInstance()->scene(), &store.scene());
    EXPECT_THAT(log.Take(LogLevel::Warning),
                ElementsAre("Object Bag instantiated on scene Other, moving to " + store.scene().name()));
}

TEST_F(SpawnerTest, AConnectorFollowsItsSpawner)
{
    auto& connector = runtime.MakeAsset<SpawnerConnector<SceneObject>>();
    auto& spawner = store.Add<SpawnerDelegate<SceneObject>>(connector, bag);
    EXPECT_NE(connector.GetInstance(), nullptr);
    spawner.SetEnabled(false);
    EXPECT_FALSE(connector.enabled());
    connector.SetEnabled(true);
    EXPECT_TRUE(spawner.enabled());

    // The connector is an asset and outlives the store, so it must stop using the spawner that
    // goes with it.
    store.Destroy();
    Step();
    EXPECT_FALSE(connector.enabled());
    EXPECT_EQ(connector.GetInstance(), nullptr);
}

} // namespace
} // namespace Nimbo
