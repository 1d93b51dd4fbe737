/*
 * Drives a Scheduler by hand: calls are registered with a delay, and runDue is given the current
 * scaled and unscaled times and runs what has come due. No frames are stepped, so the tests choose
 * the exact times. An engine is created only where a call needs an owner object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"

using engine::Scheduler;
using engine::TimeClock;

TEST(Scheduler, RunsWhatIsDueInDueThenCreationOrderAndLeavesNewCallsForTheNextPass) {
    Scheduler s;
    std::vector<std::string> log;
    s.after(0.2, [&] { log.push_back("b"); });
    s.after(0.1, [&] { log.push_back("a"); });
    s.after(0.2, [&] { log.push_back("c"); });
    s.after(
        0.15, [&] { log.push_back("real"); }, TimeClock::Unscaled);
    engine::TimerHandle late = s.after(0.2, [&] { log.push_back("cancelled by a"); });
    s.after(0.1, [&] {
        // The cancelled call is due in this same pass, so a handle must still work after the pass
        // has begun.
        late.cancel();
        s.after(0, [&] { log.push_back("added"); });
    });
    s.runDue(0.05, 0.05);
    EXPECT_TRUE(log.empty());
    // Everything is due at 0.3: a at 0.1, the unscaled call at 0.15, then b and c, which share 0.2
    // and keep their creation order.
    s.runDue(0.3, 0.3);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "real", "b", "c"}));
    EXPECT_FALSE(late.pending());
    s.runDue(0.3, 0.3);
    EXPECT_EQ(log.back(), "added");
    EXPECT_EQ(s.pendingCount(), 0u);
}

TEST(Scheduler, RepeatsAndDropsTheCallsOfADeadOwnerAmongManyWaiting) {
    engine::Engine engine;
    Scheduler s;
    int ticks = 0, orphan = 0, far = 0;
    engine::TimerHandle repeat = s.repeating(0.1, 0.1, [&] { ++ticks; });
    auto* owner = engine::GameObject::create("owner");
    engine::TimerHandle owned = s.after(
        0.5, [&] { ++orphan; }, TimeClock::Scaled, owner);
    // Due from 1000 s to 1099.99 s, so none of them runs during the one second stepped below.
    for (int i = 0; i < 10000; ++i) s.after(1000 + i * 0.01, [&] { ++far; });
    // The owner dies before its call is due at 0.5, and the call is dropped instead of run.
    engine::Object::destroyImmediate(owner);
    for (int pass = 1; pass <= 600; ++pass)
        s.runDue(pass / 600.0, pass / 600.0);  // one second; the waiting calls are compacted
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(orphan, 0);
    EXPECT_FALSE(owned.pending());
    EXPECT_TRUE(repeat.pending());
    repeat.cancel();
    // Late enough for all the waiting calls; the cancelled repeat would be due as well, yet ticks
    // stays at 10.
    s.runDue(2000, 2000);
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(far, 10000);
}
