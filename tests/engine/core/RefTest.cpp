#include <memory>
#include <thread>
#include <vector>

#include "engine/core/InterfaceRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class Tag : public Component {};

struct Named {
    virtual ~Named() = default;
    virtual const char* label() const = 0;
};
class NamedTag : public Component, public Named {
public:
    const char* label() const override { return "named"; }
};

class RefLifetime : public testing_support::EngineTest {};

TEST_F(RefLifetime, ARefToADeadObjectStaysEmptyWhenItsSlotIsReused) {
    auto* first = GameObject::create("first");
    Ref<GameObject> stale(first);
    Ref<GameObject> copy = stale;
    Object::destroyImmediate(first);
    // Objects made right after take the slot the dead one gave back.
    std::vector<Ref<GameObject>> fresh;
    for (int i = 0; i < 8; ++i) fresh.emplace_back(GameObject::create("next"));
    EXPECT_FALSE(stale);
    EXPECT_FALSE(copy);
    EXPECT_EQ(stale.get(), nullptr);
    for (auto& r : fresh) {
        ASSERT_TRUE(r);
        EXPECT_EQ(r->name(), "next");
        // Even a Ref that shares the dead object's slot has to compare unequal to the stale one.
        EXPECT_NE(r, stale);
    }
}

TEST_F(RefLifetime, RefsTakenFromDeadOrNullTargetsAreEmptyAndConvertKeepingTheTarget) {
    auto* go = GameObject::create("holder");
    auto* tag = go->addComponent<Tag>();
    Ref<Component> base = Ref<Tag>(tag);
    EXPECT_EQ(base.get(), tag);
    EXPECT_TRUE(base == Ref<Component>(tag));
    EXPECT_FALSE(Ref<Tag>(nullptr));
    EXPECT_FALSE(Ref<Tag>());
    Object::destroy(tag);
    EXPECT_TRUE(base);  // queued: alive until the end of the frame
    frames(1);
    EXPECT_FALSE(base);
    base.reset();
    EXPECT_EQ(base, nullptr);
}

TEST_F(RefLifetime, EachTransformAndComponentOfADestroyedTreeReadsEmpty) {
    auto* root = GameObject::create("root");
    auto* child = GameObject::create("child", root->transform());
    Ref<Transform> childTransform(child->transform());
    Ref<Tag> childTag(child->addComponent<Tag>());
    Ref<GameObject> keep(GameObject::create("keep"));
    // Only the root is destroyed by name; the child's transform and component have to go with it,
    // while the unrelated object stays.
    Object::destroy(root);
    frames(1);
    EXPECT_FALSE(childTransform);
    EXPECT_FALSE(childTag);
    EXPECT_TRUE(keep);
}

// Objects made and freed on several threads at once (engines in tests run on worker threads) take
// and give back handle slots without mixing up each other's Refs.
TEST(RefThreads, ObjectsOnSeveralThreadsKeepTheirRefsApart) {
    constexpr int kThreads = 4, kRounds = 50, kObjects = 700;
    // Each thread writes only the element at its own index here and in the two vectors below, so
    // no lock is needed.
    std::vector<int> failures(kThreads, 0);
    std::vector<std::unique_ptr<Tag>> survivors(kThreads);
    std::vector<Ref<Tag>> survivorRefs(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < kRounds; ++round) {
                std::vector<std::unique_ptr<Tag>> objects;
                std::vector<Ref<Tag>> refs;
                for (int i = 0; i < kObjects; ++i) {
                    objects.push_back(std::make_unique<Tag>());
                    refs.emplace_back(objects.back().get());
                }
                // Freeing every second object leaves 350 free slots among 350 used ones in each
                // thread, and the next round allocates again.
                for (int i = 0; i < kObjects; i += 2) objects[i].reset();
                for (int i = 0; i < kObjects; ++i)
                    if (refs[i].get() != objects[i].get()) ++failures[t];
            }
            survivors[t] = std::make_unique<Tag>();
            survivorRefs[t] = survivors[t].get();
        });
    for (auto& th : threads) th.join();
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(failures[t], 0) << "thread " << t;
        // Outlives its thread: still found, and freed on this one.
        EXPECT_EQ(survivorRefs[t].get(), survivors[t].get());
        survivors[t].reset();
        EXPECT_FALSE(survivorRefs[t]);
    }
}

// A lower layer's view of a component: found by its interface among the active ones, empty once it dies.
TEST_F(RefLifetime, InterfaceRefFindsAnActiveImplementerAndEmptiesWhenItDies) {
    GameObject::create("plain")->addComponent<Tag>();
    EXPECT_FALSE(InterfaceRef<Named>::find());
    auto* hidden = GameObject::create("hidden");
    hidden->addComponent<NamedTag>();
    hidden->setActive(false);
    EXPECT_FALSE(InterfaceRef<Named>::find());

    auto* shown = GameObject::create("shown")->addComponent<NamedTag>();
    InterfaceRef<Named> found = InterfaceRef<Named>::find();
    ASSERT_TRUE(found);
    EXPECT_EQ(found.get(), static_cast<Named*>(shown));
    EXPECT_STREQ(found->label(), "named");
    InterfaceRef<Named> given(shown);
    Object::destroy(shown->gameObject());
    frames(1);
    EXPECT_FALSE(found);
    EXPECT_FALSE(given);
    EXPECT_FALSE(InterfaceRef<Named>());
}

// What a component offers in its engine is read without a search, while it is active, until it dies.
TEST_F(RefLifetime, AnOfferedInterfaceIsReadWhileItsComponentIsActiveAndAlive) {
    EXPECT_FALSE(InterfaceRef<Named>::offered());
    auto* offering = GameObject::create("offering")->addComponent<NamedTag>();
    InterfaceRef<Named>::offer(offering);
    EXPECT_EQ(InterfaceRef<Named>::offered().get(), static_cast<Named*>(offering));
    offering->gameObject()->setActive(false);
    EXPECT_FALSE(InterfaceRef<Named>::offered());
    offering->gameObject()->setActive(true);
    EXPECT_TRUE(InterfaceRef<Named>::offered());
    Object::destroy(offering->gameObject());
    frames(1);
    EXPECT_FALSE(InterfaceRef<Named>::offered());
}

}  // namespace
