#include "engine/core/HandleTable.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "engine/log/Log.h"

namespace engine::handles {
namespace {
constexpr std::size_t kBatch = 256;  // fresh slots a thread takes from the shared pool at a time

Block g_first;  // holds slot 0, so every directory entry a Ref can name exists
std::mutex g_lock;
std::vector<std::uint32_t> g_free;  // slots given back by threads that ended
std::uint32_t g_used = 1;           // slots handed out at least once (slot 0 is reserved)

thread_local bool t_exited = false;  // trivially destructible: still readable while statics die

// Each thread keeps the slots its objects gave back, so taking and giving back needs no lock.
struct LocalSlots {
    std::vector<std::uint32_t> free;
    ~LocalSlots() {
        t_exited = true;
        std::lock_guard lock(g_lock);
        g_free.insert(g_free.end(), free.begin(), free.end());
    }
    void refill() {
        std::lock_guard lock(g_lock);
        for (std::size_t n = 0; n < kBatch && !g_free.empty(); ++n) {
            free.push_back(g_free.back());
            g_free.pop_back();
        }
        if (!free.empty()) return;
        if (g_used > kBlockSize * (kMaxBlocks - 1)) {
            Log::error("out of object handles ({} referenced objects)", g_used);
            std::abort();
        }
        for (std::size_t n = 0; n < kBatch; ++n, ++g_used) {
            if (!g_blocks[g_used >> kBlockBits]) g_blocks[g_used >> kBlockBits] = new Block;
            free.push_back(g_used);
        }
        std::reverse(free.end() - kBatch, free.end());  // hand out in ascending order
    }
};
thread_local LocalSlots t_slots;
}  // namespace

Block* g_blocks[kMaxBlocks] = {&g_first};

std::uint32_t acquire(Object* target) {
    if (t_exited) {  // objects made while the thread's statics are torn down
        LocalSlots late;
        late.refill();
        const std::uint32_t slot = late.free.back();
        late.free.pop_back();
        g_blocks[slot >> kBlockBits]->target[slot & (kBlockSize - 1)] = target;
        return slot;  // the rest of the batch goes back to the shared pool with `late`
    }
    auto& local = t_slots.free;
    if (local.empty()) t_slots.refill();
    const std::uint32_t slot = local.back();
    local.pop_back();
    g_blocks[slot >> kBlockBits]->target[slot & (kBlockSize - 1)] = target;
    return slot;
}

void release(std::uint32_t slot) {
    if (slot == 0) return;
    Block* b = g_blocks[slot >> kBlockBits];
    const std::uint32_t i = slot & (kBlockSize - 1);
    b->target[i] = nullptr;
    ++b->generation[i];  // every handle taken before now reads empty
    if (!t_exited) {
        t_slots.free.push_back(slot);
        return;
    }
    std::lock_guard lock(g_lock);
    g_free.push_back(slot);
}

}  // namespace engine::handles
