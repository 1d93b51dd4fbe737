/*
 * Checks a pool that builds copies from a prefab at start and moves them between two lists per
 * group and id: idle ones in allListObject, handed-out ones in allListObjectActivate. Activate
 * takes an idle copy or builds one more, and Deactivate moves it back. The prefab factory counts
 * its runs, which shows when a copy was built and when it was reused.
 */
#include "framework/PoolManager.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using TamberCommon::PoolManager;

class Pools : public testing_support::EngineTest {
protected:
    PoolManager* pool = nullptr;
    int built = 0;
    void SetUp() override {
        engine.prefabs().add("Bubble", [this](Transform* parent) {
            ++built;
            return GameObject::create("Bubble", parent);
        });
        pool = GameObject::create("Pool")->addComponent<PoolManager>();
        // Group 1 gets two copies of id 7 and none of id 8, so built is 2 after the first frame.
        // The list must be set before that frame, since start reads it.
        pool->listPoolGroup = {{"fx", 1, {{7, "Bubble", 2}, {8, "Bubble", 0}}}};
        frames(1);  // start builds the configured copies
    }
};

TEST_F(Pools, GrowsByOneWhenAllInUseAndReusesReturnedCopies) {
    EXPECT_EQ(built, 2);
    EXPECT_EQ(pool->allListObject[1][7].size(), 2u);
    EXPECT_EQ(pool->allListObject[1][7][0]->transform()->position(), (Vector3{1000, 1000, 1000}));
    GameObject* a = pool->Activate(1, 7);
    GameObject* b = pool->Activate(1, 7);
    GameObject* c = pool->Activate(1, 7);
    ASSERT_TRUE(a && b && c);
    // Two copies were ready and three were asked for, so one more is built: 2 + 1 = 3. After all
    // three return, three more requests need no new copy.
    EXPECT_EQ(built, 3);
    EXPECT_TRUE(c->activeSelf());
    for (GameObject* g : {a, b, c}) pool->Deactivate(1, 7, g);
    EXPECT_FALSE(a->activeSelf());
    for (int i = 0; i < 3; ++i) pool->Activate(1, 7);
    EXPECT_EQ(built, 3);
}

TEST_F(Pools, UnknownIdsAndZeroAmountsGiveNothingAndForeignDeactivateIsIgnored) {
    EXPECT_EQ(pool->Activate(9, 9), nullptr);
    EXPECT_EQ(pool->Activate(1, 8), nullptr);  // amount 0: no idle list yet
    auto* stranger = GameObject::create("stranger");
    pool->Deactivate(1, 7, stranger);  // nothing handed out under (1, 7)
    EXPECT_TRUE(stranger->activeSelf());
    pool->Activate(1, 7);
    pool->Deactivate(1, 7, stranger);  // a handed-out list exists now: taken in
    EXPECT_FALSE(stranger->activeSelf());
    EXPECT_EQ(pool->allListObject[1][7].back().get(), stranger);
}

TEST_F(Pools, ACopyDeactivatedByOtherCodeStaysHandedOut) {
    GameObject* a = pool->Activate(1, 7);
    // This bypasses Deactivate, so the pool does not learn of it: one copy remains listed as
    // handed out and one as idle.
    a->setActive(false);
    EXPECT_EQ(pool->allListObjectActivate[1][7].size(), 1u);
    EXPECT_EQ(pool->allListObject[1][7].size(), 1u);
}
