/*
 * Four threads post 100 calls each while no frame runs; the queue holds them until step, which
 * runs the lot on the calling thread. The counter can be a plain int because the posted calls
 * touch it on that thread alone.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "tests/support/EngineFixture.h"

TEST(MainThreadQueue, WorkPostedFromThreadsRunsOnTheNextFrameOnTheMainThread) {
    engine::Engine engine;
    std::atomic<int> posted{0};
    int ran = 0;
    const auto mainId = std::this_thread::get_id();
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&] {
            for (int i = 0; i < 100; ++i) {
                engine.mainThread().post([&] {
                    EXPECT_EQ(std::this_thread::get_id(), mainId);
                    ++ran;
                });
                ++posted;
            }
        });
    for (auto& w : workers) w.join();
    EXPECT_EQ(ran, 0);
    engine.step(1.0 / 60);
    EXPECT_EQ(ran, 400);
}
