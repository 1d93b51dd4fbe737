/*
 * Compares the ways a component can be reached as a single instance: one finds or creates it, one
 * builds it from a prefab or a like-named object, and one registers a placed object or creates it.
 * The last test does the same for the scene manager, which must survive scene loads. Several of
 * these types keep static state that outlives an engine, so the fixture resets what would leak
 * from test to test.
 */
#include <thread>

#include "engine/core/Scene.h"
#include "framework/BaseInstance.h"
#include "framework/SceneManager.h"
#include "framework/Singleton.h"
#include "framework/SingletonTemplate.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace hueworks_test {

class Counter : public TamberCommon::Singleton<Counter> {
public:
    int inits = 0;
    void Init() override { ++inits; }
    // Destroying the instance sets this static flag, after which Instance returns null for the
    // rest of the process. Without the reset, the tests that run after that one would get null.
    static void reset() { applicationIsQuitting = false; }
};

class Lonely : public TamberCommon::Singleton<Lonely> {};

class PlainTemplate : public TamberCommon::SingletonTemplate<PlainTemplate> {};

class NamedPopup : public TamberCommon::SingletonTemplate<NamedPopup> {
public:
    static constexpr TamberCommon::TemplateAttribute templateAttribute{"Prefabs/NamedPopup", 0};
};

class DefaultPathPopup : public TamberCommon::SingletonTemplate<DefaultPathPopup> {
public:
    static constexpr TamberCommon::TemplateAttribute templateAttribute{"", 1};
};

class Service : public TamberCommon::BaseInstance<Service> {};

class Singletons : public testing_support::EngineTest {
protected:
    void SetUp() override {
        Counter::reset();
        // Three empty scenes are enough, since the tests look at names and survival. "Splash" must
        // be among them because the scene manager starts with that name as its old scene.
        engine.scenes().registerScene("A", 0, [](Scene&) {});
        engine.scenes().registerScene("B", 1, [](Scene&) {});
        engine.scenes().registerScene("Splash", 2, [](Scene&) {});
        engine.scenes().loadSceneNow("A");
    }
    void load(const char* name) {
        engine.scenes().loadScene(name);
        frames(1);
    }
};

TEST_F(Singletons, InstanceFindsOneExistingWithoutInit) {
    auto* placed = GameObject::create("Placed")->addComponent<Counter>();
    EXPECT_EQ(Counter::Instance(), placed);
    // Init is for instances that the singleton creates itself; a placed component is returned as
    // it is.
    EXPECT_EQ(placed->inits, 0);
}

TEST_F(Singletons, TwoPlacedInstancesReturnTheFirstAndCreateNothing) {
    auto* first = GameObject::create("One")->addComponent<Counter>();
    GameObject::create("Two")->addComponent<Counter>();
    EXPECT_EQ(Counter::Instance(), first);
    // Looks for the name a created instance would have, to show that no third object was made
    // beside the two.
    EXPECT_EQ(GameObject::find("(Singleton) hueworks_test::Counter"), nullptr);
}

TEST_F(Singletons, CreatedInstanceIsNamedAfterTheFullTypeSurvivesLoadsAndThenQuits) {
    Counter* made = Counter::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "(Singleton) hueworks_test::Counter");
    load("B");
    EXPECT_EQ(Counter::Instance(), made);
    EXPECT_EQ(made->inits, 1);
    // From here the singleton counts as quitting. It returns null even when a new Counter is
    // placed later, so code that runs during shutdown cannot bring it back.
    Object::destroy(made->gameObject());
    frames(1);
    EXPECT_EQ(Counter::Instance(), nullptr);
    GameObject::create("Later")->addComponent<Counter>();
    EXPECT_EQ(Counter::Instance(), nullptr);
}

TEST_F(Singletons, TwoThreadsCreateOneInstance) {
    Lonely *a = nullptr, *b = nullptr;
    std::thread t1([&] { a = Lonely::Instance(); });
    std::thread t2([&] { b = Lonely::Instance(); });
    // Both threads must be joined before a and b are read. Equal pointers alone would not show
    // that a losing thread left a spare object behind, hence the count as well.
    t1.join();
    t2.join();
    EXPECT_EQ(a, b);
    EXPECT_EQ(findObjectsOfType<Lonely>().size(), 1u);
}

TEST_F(Singletons, TemplateUsesAnObjectNamedLikeTheClassInPlace) {
    auto* parent = GameObject::create("Holder");
    auto* named = GameObject::create("PlainTemplate", parent->transform());
    PlainTemplate* inst = PlainTemplate::INSTANCE();
    EXPECT_EQ(inst->gameObject(), named);
    EXPECT_EQ(named->transform()->parent(), parent->transform());
    // The object was found in the scene and keeps its parent; this call must leave it under
    // Holder.
    inst->SetParent(nullptr);
    EXPECT_EQ(named->transform()->parent(), parent->transform());
}

TEST_F(Singletons, TemplateBuildsFromItsPrefabUnderPopupCanvasAndRebuildsAfterDestroy) {
    int builds = 0;
    // The odd name and the scale of 3 are there to be overwritten: the built popup must end up
    // with its class name and a scale of 1.
    auto factory = [&](Transform* parent) {
        ++builds;
        auto* go = GameObject::create("fromTemplate", parent);
        go->transform()->setLocalScale({3, 3, 3});
        return go;
    };
    engine.prefabs().add("Prefabs/NamedPopup", factory);
    engine.prefabs().add("DefaultPathPopup", factory);
    auto* popupCanvas = GameObject::create("PopupCanvas");
    GameObject::create("first", popupCanvas->transform());
    // A second possible parent, to show that PopupCanvas is preferred when both exist.
    GameObject::create("Canvas");
    NamedPopup* popup = NamedPopup::INSTANCE();
    EXPECT_EQ(popup->gameObject()->name(), "NamedPopup");
    EXPECT_EQ(popup->transform()->parent(), popupCanvas->transform());
    EXPECT_EQ(popup->transform()->siblingIndex(), 0);
    EXPECT_EQ(popup->transform()->localScale(), (Vector3{1, 1, 1}));
    // The number in the attribute is the sibling index. NamedPopup goes in at 0 and pushes "first"
    // to 1; DefaultPathPopup then takes 1, and "first" moves on to 2.
    EXPECT_EQ(DefaultPathPopup::INSTANCE()->transform()->siblingIndex(), 1);
    EXPECT_EQ(builds, 2);
    Object::destroy(popup->gameObject());
    frames(1);
    // IsLive looks without building, so builds is still 2 here; the INSTANCE call after it runs
    // the factory a third time.
    EXPECT_FALSE(NamedPopup::IsLive());
    EXPECT_NE(NamedPopup::INSTANCE(), nullptr);
    EXPECT_EQ(builds, 3);
}

TEST_F(Singletons, MissingTemplateIsLoggedAndFallsBackToAnEmptyObject) {
    NamedPopup* popup = NamedPopup::INSTANCE();  // no prefab registered
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->gameObject()->name(), "NamedPopup");
    // With no canvas in the scene either, the fallback object sits at the root.
    EXPECT_EQ(popup->transform()->parent(), nullptr);
}

TEST_F(Singletons, BaseInstanceRegistersItselfAndCreatesWhenMissing) {
    auto* placed = GameObject::create("x")->addComponent<Service>();
    EXPECT_EQ(Service::INSTANCE(), placed);
    Object::destroy(placed->gameObject());
    frames(1);
    Service* made = Service::INSTANCE();
    // Named by the class alone, without the prefix and namespace that a Singleton uses.
    EXPECT_EQ(made->gameObject()->name(), "Service");
}

TEST_F(Singletons, FrameworkSceneManagerSurvivesLoadsAndGoesBackOneStep) {
    auto* sm = TamberCommon::SceneManager::INSTANCE();
    EXPECT_EQ(sm->gameObject()->name(), "SceneManager");
    sm->BackScene();  // both names "Splash"
    // The flag is up from the request until the load is done, so it must be set before a single
    // frame has run.
    EXPECT_TRUE(sm->isChangeScene);
    frames(3);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Splash");
    EXPECT_FALSE(sm->isChangeScene);
    sm->ChangeScene("A");
    EXPECT_TRUE(sm->isChangeScene);
    frames(1);
    EXPECT_TRUE(sm->isChangeScene);  // not before the load has completed
    frames(3);
    sm->ChangeScene("B");
    frames(4);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "B");
    // Each change remembers the scene it left. Going back swaps the two names, A and B, so a
    // second BackScene would return to B and not to an earlier scene.
    EXPECT_EQ(sm->oldScene, "A");
    sm->BackScene();
    frames(4);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "A");
    EXPECT_EQ(sm->oldScene, "B");
    EXPECT_EQ(TamberCommon::SceneManager::INSTANCE(), sm);
}

}  // namespace hueworks_test
