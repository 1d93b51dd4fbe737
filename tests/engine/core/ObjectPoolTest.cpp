#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include "engine/core/ObjectPool.h"

namespace pool = engine::pool;

namespace {

struct Block {
    void* p;
    std::size_t size;
    std::uint8_t tag;
};

Block make(std::size_t size, std::uint8_t tag) {
    Block b{pool::allocate(size), size, tag};
    std::memset(b.p, tag, size);
    return b;
}

bool intact(const Block& b) {
    const auto* bytes = static_cast<const std::uint8_t*>(b.p);
    for (std::size_t i = 0; i < b.size; ++i)
        if (bytes[i] != b.tag) return false;
    return reinterpret_cast<std::uintptr_t>(b.p) % 8 == 0;
}

// Interleaved allocations and frees of every size class (and beyond it) never hand out a cell twice.
TEST(ObjectPool, CellsOfEverySizeStayDistinctThroughChurn) {
    std::mt19937 rng(3);
    std::vector<Block> live;
    for (int step = 0; step < 20000; ++step) {
        if (live.empty() || rng() % 3) {
            const std::size_t size = 1 + rng() % (pool::kMaxPooled + 64);
            live.push_back(make(size, static_cast<std::uint8_t>(step)));
        } else {
            std::size_t i = rng() % live.size();
            ASSERT_TRUE(intact(live[i])) << "step " << step;
            pool::deallocate(live[i].p, live[i].size);
            live[i] = live.back();
            live.pop_back();
        }
    }
    for (auto& b : live) {
        EXPECT_TRUE(intact(b));
        pool::deallocate(b.p, b.size);
    }
}

// The pool's memory follows the live objects: freeing them all gives the slabs back to the heap.
TEST(ObjectPool, FreedSlabsGoBackToTheHeap) {
    if (!pool::kEnabled) GTEST_SKIP() << "the pool is off in this build";
    pool::deallocate(pool::allocate(120), 120);  // the thread's pool and its first map nodes exist now
    const std::size_t before = mallinfo2().uordblks;
    std::vector<void*> cells;
    for (int i = 0; i < 50000; ++i) cells.push_back(pool::allocate(120));
    const std::size_t full = mallinfo2().uordblks;
    EXPECT_GT(full - before, 50000u * 120);
    for (void* p : cells) pool::deallocate(p, 120);
    cells.clear();
    cells.shrink_to_fit();
    // An empty slab per size class and the address map's nodes stay; the rest (some 6 MB) goes back.
    EXPECT_LT(mallinfo2().uordblks - before, (full - before) / 50);
}

// Objects made on one thread may be freed on another, while the maker runs and after it has ended.
TEST(ObjectPool, CellsFreedOnOtherThreadsAreReused) {
    std::vector<Block> fromWorker;
    std::vector<Block> late;
    std::thread worker([&] {
        for (int i = 0; i < 3000; ++i) fromWorker.push_back(make(64, 0x5a));
        for (int i = 0; i < 3000; ++i) late.push_back(make(104, 0xa5));
    });
    worker.join();
    for (auto& b : fromWorker) {
        ASSERT_TRUE(intact(b));
        pool::deallocate(b.p, b.size);  // the worker has ended: its pool is used under the lock
    }
    std::vector<Block> fromMain;
    for (int i = 0; i < 3000; ++i) fromMain.push_back(make(72, 0x33));
    std::thread freer([&] {
        for (auto& b : fromMain)
            pool::deallocate(b.p, b.size);  // main still runs: they go to its remote list
        std::vector<Block> mine;
        for (int i = 0; i < 2000; ++i) mine.push_back(make(72, 0x44));
        for (auto& b : mine) {
            EXPECT_TRUE(intact(b));
            pool::deallocate(b.p, b.size);
        }
    });
    freer.join();
    std::vector<Block> again;
    for (int i = 0; i < 3000; ++i) again.push_back(make(72, 0x66));  // drains what the freer gave back
    for (auto& b : again) {
        EXPECT_TRUE(intact(b));
        pool::deallocate(b.p, b.size);
    }
    for (auto& b : late) {
        EXPECT_TRUE(intact(b));
        pool::deallocate(b.p, b.size);
    }
}

}  // namespace
