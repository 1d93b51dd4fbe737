/*
 * Exercises game objects through their public interface: the layer range, the component list, the
 * order of children and the scene an object belongs to. The tests run on the fixture's engine and
 * build small trees with GameObject::create, passing a parent transform where one is wanted. They
 * then change the tree through the transforms and read back order, lookups by name and scene.
 */
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class Marker : public Component {
public:
    explicit Marker(int v) : value(v) {}
    int value;
};

class GameObjectBasics : public testing_support::EngineTest {
protected:
    static std::vector<std::string> childNames(Transform* t) {
        std::vector<std::string> out;
        for (int i = 0; i < t->childCount(); ++i) out.push_back(t->getChild(i)->gameObject()->name());
        return out;
    }
};

TEST_F(GameObjectBasics, LayersOutside0To31AreRefusedAndTheOldOneStays) {
    auto* go = GameObject::create("g");
    go->setLayer(31);
    EXPECT_EQ(go->layer(), 31);
    // -1 and 32 lie just outside the range. The low byte of 256 and of 1 << 20 is zero, so a check
    // made after narrowing to eight bits would take them for layer 0.
    for (int bad : {-1, 32, 256, 1 << 20}) {
        go->setLayer(bad);
        EXPECT_EQ(go->layer(), 31) << bad;
    }
}

TEST_F(GameObjectBasics, ComponentsKeepOrderAsTheyAreAddedAndDestroyed) {
    auto* go = GameObject::create("g");
    auto* first = go->addComponent<Marker>(1);
    EXPECT_EQ(go->getComponent<Marker>(), first);
    go->addComponent<Marker>(2);
    go->addComponent<Marker>(3);
    // Taking out the first of three shows that the gap is closed in order: filling it with the
    // last one would give 3, 2.
    Object::destroyImmediate(first);
    std::vector<int> seen;
    for (auto* m : go->getComponents<Marker>()) seen.push_back(m->value);
    EXPECT_EQ(seen, (std::vector<int>{2, 3}));
    EXPECT_EQ(go->components().size(), 2u);
    for (auto* m : go->getComponents<Marker>()) Object::destroyImmediate(m);
    EXPECT_EQ(go->getComponent<Marker>(), nullptr);
    // The list has been emptied by now, so a lookup must find the new component and not one
    // remembered from before.
    EXPECT_EQ(go->addComponent<Marker>(4)->value, 4);
    EXPECT_EQ(go->getComponent<Marker>()->value, 4);
}

TEST_F(GameObjectBasics, ChildrenReorderAndMoveBetweenParentsOfEverySize) {
    auto* a = GameObject::create("a");
    auto* b = GameObject::create("b");
    std::vector<GameObject*> kids;
    for (const char* n : {"k0", "k1", "k2", "k3", "k4", "k5"})
        kids.push_back(GameObject::create(n, a->transform()));
    kids[5]->transform()->setAsFirstSibling();
    // The index counts without the moved child: k5 k0 k1 k2 k3 k4 loses k0, and putting it back at
    // 3 gives k5 k1 k2 k0 k3 k4.
    kids[0]->transform()->setSiblingIndex(3);
    EXPECT_EQ(childNames(a->transform()), (std::vector<std::string>{"k5", "k1", "k2", "k0", "k3", "k4"}));
    // These children leave from the middle, the end and the front of a's list; those left keep
    // their order, and b appends each arrival.
    for (auto* k : {kids[1], kids[3], kids[4], kids[5]}) k->transform()->setParent(b->transform());
    EXPECT_EQ(childNames(a->transform()), (std::vector<std::string>{"k2", "k0"}));
    EXPECT_EQ(childNames(b->transform()), (std::vector<std::string>{"k1", "k3", "k4", "k5"}));
    kids[2]->transform()->setParent(nullptr);
    kids[0]->transform()->setParent(b->transform());
    EXPECT_EQ(a->transform()->childCount(), 0);
    EXPECT_EQ(b->transform()->find("k0"), kids[0]->transform());
    EXPECT_EQ(kids[0]->transform()->siblingIndex(), 4);
    // k2 was detached before this, so it outlives b while k3 goes with its parent.
    Object::destroyImmediate(b);
    EXPECT_EQ(GameObject::find("k3"), nullptr);
    EXPECT_EQ(GameObject::find("k2"), kids[2]);
}

TEST_F(GameObjectBasics, EveryObjectReportsTheSceneOfItsRootAsItMoves) {
    Scene* active = engine.scenes().activeScene();
    auto* root = GameObject::create("root");
    auto* mid = GameObject::create("mid", root->transform());
    auto* leaf = GameObject::create("leaf", mid->transform());
    EXPECT_EQ(leaf->scene(), active);
    GameObject::dontDestroyOnLoad(root);
    Scene* persistent = &engine.scenes().persistentScene();
    for (auto* g : {root, mid, leaf}) EXPECT_EQ(g->scene(), persistent) << g->name();
    mid->transform()->setParent(nullptr);  // a new root of the scene it was in
    EXPECT_EQ(mid->scene(), persistent);
    EXPECT_EQ(leaf->scene(), persistent);
    EXPECT_EQ(mid->transform()->parent(), nullptr);
    auto* other = GameObject::create("other");
    // A child takes the scene of its new root: other was made in the active scene, so leaf leaves
    // the persistent one.
    leaf->transform()->setParent(other->transform());
    EXPECT_EQ(leaf->scene(), active);
    EXPECT_EQ(leaf->transform()->parent(), other->transform());
    // The two roots are root and the detached mid.
    EXPECT_EQ(persistent->rootCount(), 2);
}

}  // namespace
