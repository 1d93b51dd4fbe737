/*
 * Pins down when the engine calls a behaviour and what outlives what: callback order, scene loads,
 * timed calls, lookups by path, reparenting and callbacks that throw. Probes write each callback
 * to one shared log, which the tests compare with an expected sequence after stepping the
 * fixture's engine by whole frames. Work queued by destroy or loadScene takes effect only while a
 * frame runs, so the tests step before they look for its result.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Signal.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Shared by the probes and the scene builder, so the order of entries across objects is the order
// in which things really ran.
std::vector<std::string> g_log;

class Probe : public Behaviour {
public:
    explicit Probe(std::string tag) : tag_(std::move(tag)) {}
    // Runs after the update entry is logged, so whatever it triggers appears in the log behind
    // that entry.
    std::function<void(Probe&)> onUpdate;

protected:
    void awake() override { g_log.push_back(tag_ + ".awake"); }
    void onEnable() override { g_log.push_back(tag_ + ".enable"); }
    void start() override { g_log.push_back(tag_ + ".start"); }
    void update() override {
        g_log.push_back(tag_ + ".update");
        if (onUpdate) onUpdate(*this);
    }
    void onDisable() override { g_log.push_back(tag_ + ".disable"); }
    void onDestroy() override { g_log.push_back(tag_ + ".destroy"); }

private:
    std::string tag_;
};

class Lifecycle : public testing_support::EngineTest {
protected:
    // The log is a global that outlives a test; without this, the exact comparisons would also see
    // entries of the test before.
    void SetUp() override { g_log.clear(); }
};

TEST_F(Lifecycle, SceneBuildAwakesAfterTheTreeInCreationOrderThenStartsBeforeUpdate) {
    engine.scenes().registerScene("S", 0, [](Scene&) {
        auto* a = GameObject::create("A");
        a->addComponent<Probe>("a");
        // Logged after the probe was added, yet it comes before a.awake: while a scene is being
        // built, awake waits until the builder has returned.
        g_log.push_back("built-a");
        GameObject::create("B", a->transform())->addComponent<Probe>("b");
    });
    engine.scenes().loadSceneNow("S");
    frames(1);
    // Awake and enable run as a pair for each object, parent first; start and update are passes
    // over all objects, so both starts come before the first update.
    EXPECT_EQ(g_log, (std::vector<std::string>{"built-a", "a.awake", "a.enable", "b.awake", "b.enable",
                                               "a.start", "b.start", "a.update", "b.update"}));
}

TEST_F(Lifecycle, ObjectsCreatedDuringUpdateStartNextFrame) {
    auto* a = GameObject::create("A")->addComponent<Probe>("a");
    a->onUpdate = [](Probe& self) {
        self.onUpdate = nullptr;
        GameObject::create("C")->addComponent<Probe>("c");
    };
    frames(1);
    // Outside a scene build, c awakes and is enabled at once, inside a's update, but its start and
    // first update wait for the next frame.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.awake", "a.enable", "a.start", "a.update", "c.awake",
                                               "c.enable"}));
    g_log.clear();
    frames(1);
    // The pass of pending starts comes before the updates, so c.start precedes even a.update.
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.start", "a.update", "c.update"}));
}

TEST_F(Lifecycle, DestroyDuringUpdateRunsAtEndOfFrameAndEmptiesRefs) {
    auto* victim = GameObject::create("V");
    auto* child = GameObject::create("VC", victim->transform())->addComponent<Probe>("vc");
    Ref<Probe> ref(child);
    Ref<GameObject> goRef(victim);
    auto* killer = GameObject::create("K")->addComponent<Probe>("k");
    killer->onUpdate = [&](Probe& self) {
        self.onUpdate = nullptr;
        // Only queues the object: the Ref checked next still holds, and the whole tree, child
        // probe included, goes when the frame ends.
        Object::destroy(victim);
        EXPECT_TRUE(ref);  // still there until the end of the frame
    };
    frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(goRef);
    EXPECT_EQ(GameObject::find("V"), nullptr);
    EXPECT_EQ(g_log.back(), "vc.destroy");
    // Only the killer is left; the child's probe no longer counts.
    EXPECT_EQ(engine.behaviourCount(), 1u);
}

TEST_F(Lifecycle, DeactivationDisablesChildrenAndReactivationDoesNotReawake) {
    auto* parent = GameObject::create("P");
    GameObject::create("C", parent->transform())->addComponent<Probe>("c");
    // Switching the parent off and on reaches the probe on its child as disable and enable, with
    // no second awake.
    parent->setActive(false);
    parent->setActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.awake", "c.enable", "c.disable", "c.enable"}));
    auto* inactive = GameObject::create("I");
    inactive->setActive(false);
    // A component added to an inactive object logs nothing yet, so the count stays at the four
    // entries above.
    inactive->addComponent<Probe>("i");
    EXPECT_EQ(g_log.size(), 4u);  // awakes on first activation only
    inactive->setActive(true);
    EXPECT_EQ(g_log.back(), "i.enable");
}

TEST_F(Lifecycle, DontDestroyOnLoadSurvivesTwoLoadsAndFindSeesIt) {
    engine.scenes().registerScene("One", 0, [](Scene&) { GameObject::create("InOne"); });
    engine.scenes().registerScene("Two", 1, [](Scene&) { GameObject::create("InTwo"); });
    engine.scenes().loadSceneNow("One");
    auto* keeper = GameObject::create("Keeper");
    GameObject::dontDestroyOnLoad(keeper);
    // The load is only accepted here, and the scene changes during the next frame. The number is
    // the index given to registerScene.
    ASSERT_TRUE(engine.scenes().loadScene(1));
    frames(1);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Two");
    EXPECT_EQ(GameObject::find("InOne"), nullptr);
    // The second load goes by name, and the keeper has to come through this one too.
    ASSERT_TRUE(engine.scenes().loadScene("One"));
    frames(1);
    EXPECT_EQ(GameObject::find("Keeper"), keeper);
    EXPECT_NE(GameObject::find("InOne"), nullptr);
    // An unregistered name is refused with a false result.
    EXPECT_FALSE(engine.scenes().loadScene("Nope"));
}

TEST_F(Lifecycle, AsyncLoadCompletesOnALaterFrame) {
    engine.scenes().registerScene("A", 0, [](Scene&) { GameObject::create("a"); });
    auto op = engine.scenes().loadSceneAsync("A");
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->isDone());
    // The first frame leaves the operation unfinished; the second completes it and builds the
    // scene.
    frames(1);
    EXPECT_FALSE(op->isDone());
    frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_NE(GameObject::find("a"), nullptr);
}

// Each way of loading hands the new scene what its caller gave (and nothing to a plain load), before
// the builder runs.
TEST_F(Lifecycle, ALoadHandsItsArgumentsToTheSceneItBuilds) {
    std::vector<std::string> seen;
    engine.scenes().registerScene("A", 0, [&](Scene& scene) {
        const std::string* given = scene.argument<std::string>();
        // A load without an argument gives null here, which is logged as "none".
        seen.push_back(given ? *given : "none");
    });
    engine.scenes().loadSceneNow("A", std::string("now"));
    // Deferred like any loadScene, so the builder sees the string only during the frame stepped
    // next.
    engine.scenes().loadScene("A", std::string("at the frame's end"));
    frames(1);
    engine.scenes().loadSceneAsync(0, std::string("in the background"));
    // One frame more than the two an asynchronous load took in the test above.
    frames(3);
    engine.scenes().loadScene("A");
    frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"now", "at the frame's end", "in the background", "none"}));
    EXPECT_EQ(engine.scenes().activeScene()->argument<int>(), nullptr) << "another type reads as none";
}

// Time:: and Input:: read the running engine's clock and devices, and the outer engine's again once an
// engine run inside it has gone.
TEST_F(Lifecycle, TheFacadesReadTheRunningEnginesClockAndInput) {
    engine.input().queueMouseDown(0, {5, 5});
    frames(3);
    {
        // Constructing an engine makes it the running one, so the facades switch to its fresh
        // clock and input until it is destroyed at the end of this block.
        Engine inner;
        EXPECT_EQ(Time::frameCount(), 0);
        inner.step(1.0 / 60);
        EXPECT_EQ(Time::frameCount(), 1);
        EXPECT_FALSE(Input::getMouseButton(0));
    }
    // The inner step has not been added to the outer count, and the button pressed before the
    // inner engine began is still held.
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_TRUE(Input::getMouseButton(0));
}

TEST_F(Lifecycle, InvokesRunInScaledOrRealTimeAndDieWithTheirOwner) {
    auto* p = GameObject::create("P")->addComponent<Probe>("p");
    int scaled = 0, real = 0, orphan = 0;
    p->invoke(0.5f, [&] { ++scaled; });
    p->invokeRealtime(0.5f, [&] { ++real; });
    auto* doomed = GameObject::create("D")->addComponent<Probe>("d");
    doomed->invoke(0.1f, [&] { ++orphan; });
    // The owner goes at the end of the first frame, long before its call is due: at half speed 0.1
    // s takes twelve frames.
    Object::destroy(doomed->gameObject());
    Time::setTimeScale(0.5f);
    frames(36);  // 0.6 s real, 0.3 s scaled
    EXPECT_EQ(real, 1);
    EXPECT_EQ(scaled, 0);
    // 66 frames in all make 1.1 s real and 0.55 s scaled, which is just past the 0.5 s of the
    // scaled call.
    frames(30);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(orphan, 0);
    auto h = p->invoke(0.1f, [&] { ++scaled; });
    h.cancel();
    // 30 frames are 0.25 s scaled, more than the 0.1 s asked for, so only the cancel can have kept
    // the count at 1.
    frames(30);
    EXPECT_EQ(scaled, 1);
}

TEST_F(Lifecycle, FindWalksPathsOfDescendantsAtAnyDepth) {
    auto* root = GameObject::create("Root");
    auto* mid = GameObject::create("Mid", root->transform());
    auto* leaf = GameObject::create("Leaf", mid->transform());
    EXPECT_EQ(GameObject::find("Leaf"), leaf);
    // Each part of a path has to be a descendant of the part before it, not a direct child: Mid
    // lies between these two.
    EXPECT_EQ(GameObject::find("Root/Leaf"), leaf);
    EXPECT_EQ(GameObject::find("Mid/Leaf"), leaf);
    // The order still counts, since Mid is above Leaf.
    EXPECT_EQ(GameObject::find("Leaf/Mid"), nullptr);
    // Leaf itself stays switched on; an inactive ancestor is enough to hide it from find, while
    // findIn with false still returns it.
    mid->setActive(false);
    EXPECT_EQ(GameObject::find("Leaf"), nullptr);
    EXPECT_EQ(GameObject::findIn("Leaf", false), leaf);
}

TEST_F(Lifecycle, SetParentKeepsWorldPositionAndMovesOwnership) {
    auto* a = GameObject::create("A");
    a->transform()->setPosition({10, 0, 0});
    a->transform()->setLocalScale({2, 2, 1});
    auto* b = GameObject::create("B");
    b->transform()->setPosition({14, 4, 0});
    b->transform()->setParent(a->transform());
    // The world position is kept, so the local one is worked out: (14 - 10) / 2 = 2, the offset
    // divided by the parent's scale.
    EXPECT_FLOAT_EQ(b->transform()->localPosition().x, 2);
    EXPECT_FLOAT_EQ(b->transform()->position().y, 4);
    EXPECT_EQ(a->transform()->getChild(0), b->transform());
    // With false the local values are kept instead, so the local x of 2 becomes the world x and
    // the object moves.
    b->transform()->setParent(nullptr, false);
    EXPECT_FLOAT_EQ(b->transform()->position().x, 2);
    EXPECT_EQ(a->transform()->childCount(), 0);
}

}  // namespace

// Counts each call before throwing, so the counters show whether the engine goes on calling a
// behaviour that has already thrown.
class Thrower : public Behaviour {
public:
    int updates = 0, lateUpdates = 0;

protected:
    void update() override {
        ++updates;
        throw std::runtime_error("bad value in update");
    }
    void lateUpdate() override {
        ++lateUpdates;
        throw std::out_of_range("bad index in lateUpdate");
    }
    void onApplicationPause(bool) override { throw std::runtime_error("bad pause"); }
};

TEST_F(Lifecycle, ThrowingCallbacksAreLoggedAndTheFrameGoesOn) {
    std::vector<std::string> errors;
    // The sink takes no captures; the list reaches it through the void pointer. It must be unset
    // before errors goes out of scope, which the second setSink below does.
    Log::setSink([](LogLevel, std::string_view line,
                    void* out) { static_cast<std::vector<std::string>*>(out)->emplace_back(line); },
                 &errors);
    auto* bad = GameObject::create("bad")->addComponent<Thrower>();
    auto* good = GameObject::create("good")->addComponent<Probe>("g");
    int calls = 0, listened = 0;
    // Due on the first frame. It throws after counting and is not tried again, so calls stays at
    // 1.
    good->invoke(0.f, [&] {
        ++calls;
        throw std::runtime_error("bad scheduled call");
    });
    Signal<int> clicked;
    clicked.addListener([](int) { throw std::runtime_error("bad listener"); });
    clicked.addListener([&](int v) { listened += v; });
    frames(2);
    engine.setApplicationPause(true);
    frames(1);
    // The throwing listener was added first, so listened reaches 5 only if the signal carries on
    // to the next listener.
    clicked.invoke(5);
    Log::setSink(nullptr, nullptr);
    // Two frames before the pause and one after it: neither the exceptions nor the pause call
    // stops the updates.
    EXPECT_EQ(bad->updates, 3);
    EXPECT_EQ(bad->lateUpdates, 3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(listened, 5);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "g.update"), 3);  // the behaviour after the thrower ran
    for (const char* what : {"update() of 'bad' threw: bad value in update", "lateUpdate() of 'bad' threw",
                             "onApplicationPause() of 'bad'", "bad scheduled call", "bad listener"})
        EXPECT_NE(std::find_if(errors.begin(), errors.end(), [&](auto& l) { return l.find(what) != l.npos; }),
                  errors.end())
            << what;
}
