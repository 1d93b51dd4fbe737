#include "engine/core/ObjectPool.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>

namespace engine::pool {
namespace {

constexpr std::size_t kSlabBytes = 16 * 1024;
constexpr std::size_t kGranule = 8;
constexpr std::size_t kClasses = kMaxPooled / kGranule;

struct FreeCell {
    FreeCell* next;
};

struct SizeClass;
struct Pool;

struct Slab {
    Pool* pool;
    SizeClass* owner;
    Slab* prev;  // in the owner's list of slabs with room
    Slab* next;
    FreeCell* free;      // cells given back
    std::byte* bump;     // cells never handed out start here
    std::uint32_t live;  // cells handed out and not given back
    bool listed;         // in the list of slabs with room
};
constexpr std::size_t kHeader = (sizeof(Slab) + 15) / 16 * 16;

// Which slab holds an address. Slabs come from the general heap unaligned (aligned blocks would leave a
// gap before each), so a radix map over 16 KiB units of the address space names the (at most two)
// slabs that overlap each unit. Nodes are made under g_mapLock and never freed; lookups take no lock.
constexpr unsigned kUnitBits = 14, kLevelBits = 11;  // 14 + 3 * 11 = 47 bits of user address space
constexpr std::size_t kFanout = std::size_t{1} << kLevelBits;
struct Leaf {
    std::atomic<Slab*> slab[kFanout][2];
};
struct Mid {
    std::atomic<Leaf*> leaf[kFanout];
};
std::atomic<Mid*> g_map[kFanout];
std::mutex g_mapLock;

std::atomic<Slab*>* unitEntry(std::uintptr_t unit, bool make) {
    const std::size_t a = (unit >> (2 * kLevelBits)) & (kFanout - 1),
                      b = (unit >> kLevelBits) & (kFanout - 1);
    Mid* mid = g_map[a].load(std::memory_order_acquire);
    if (!mid) {
        if (!make) return nullptr;
        mid = new Mid{};
        g_map[a].store(mid, std::memory_order_release);
    }
    Leaf* leaf = mid->leaf[b].load(std::memory_order_acquire);
    if (!leaf) {
        if (!make) return nullptr;
        leaf = new Leaf{};
        mid->leaf[b].store(leaf, std::memory_order_release);
    }
    return leaf->slab[unit & (kFanout - 1)];
}

// Enters (or with null, clears) slab s in the units it overlaps.
void mapSlab(Slab* s, bool add) {
    std::lock_guard guard(g_mapLock);
    const auto first = reinterpret_cast<std::uintptr_t>(s) >> kUnitBits;
    const auto last = (reinterpret_cast<std::uintptr_t>(s) + kSlabBytes - 1) >> kUnitBits;
    for (std::uintptr_t unit = first; unit <= last; ++unit) {
        std::atomic<Slab*>* pair = unitEntry(unit, true);
        for (int k = 0; k < 2; ++k)
            if (pair[k].load(std::memory_order_relaxed) == (add ? nullptr : s)) {
                pair[k].store(add ? s : nullptr, std::memory_order_release);
                break;
            }
    }
}

Slab* slabOf(void* p) {
    const auto addr = reinterpret_cast<std::uintptr_t>(p);
    std::atomic<Slab*>* pair = unitEntry(addr >> kUnitBits, false);
    for (int k = 0; k < 2; ++k) {
        Slab* s = pair[k].load(std::memory_order_acquire);
        if (s && addr >= reinterpret_cast<std::uintptr_t>(s) &&
            addr < reinterpret_cast<std::uintptr_t>(s) + kSlabBytes)
            return s;
    }
    return nullptr;  // not reached for a pointer the pool handed out
}

struct SizeClass {
    Pool* pool = nullptr;
    std::size_t cellBytes = 0;
    Slab* room = nullptr;   // slabs with at least one free cell
    Slab* spare = nullptr;  // one empty slab kept back so a create/destroy loop does not thrash the heap

    std::byte* end(Slab* s) const {
        return reinterpret_cast<std::byte*>(s) + kHeader + (kSlabBytes - kHeader) / cellBytes * cellBytes;
    }
    void link(Slab* s) {
        s->prev = nullptr;
        s->next = room;
        if (room) room->prev = s;
        room = s;
        s->listed = true;
    }
    void unlink(Slab* s) {
        if (s->prev)
            s->prev->next = s->next;
        else
            room = s->next;
        if (s->next) s->next->prev = s->prev;
        s->listed = false;
    }
    Slab* fresh() {
        Slab* s = spare;
        spare = nullptr;
        if (!s) {
            void* block = std::malloc(kSlabBytes);
            if (!block) throw std::bad_alloc();
            s = static_cast<Slab*>(block);
            mapSlab(s, true);
        }
        *s = Slab{pool, this, nullptr, nullptr, nullptr, reinterpret_cast<std::byte*>(s) + kHeader, 0, false};
        link(s);
        return s;
    }
    void* take() {
        Slab* s = room ? room : fresh();
        void* cell;
        if (s->free) {
            cell = s->free;
            s->free = s->free->next;
        } else {
            cell = s->bump;
            s->bump += cellBytes;
        }
        ++s->live;
        if (!s->free && s->bump == end(s)) unlink(s);  // full
        return cell;
    }
    void give(Slab* s, void* p) {
        auto* cell = static_cast<FreeCell*>(p);
        cell->next = s->free;
        s->free = cell;
        if (--s->live == 0) {
            if (s->listed) unlink(s);
            if (spare) {
                mapSlab(spare, false);
                std::free(spare);
            }
            spare = s;
            return;
        }
        if (!s->listed) link(s);
    }
};

struct Pool {
    SizeClass classes[kClasses];
    std::atomic<FreeCell*> remote{nullptr};  // cells other threads gave back; drained by the owner
    bool exited = false;                     // the owning thread ended (read and set under g_orphans)
    Pool() {
        for (std::size_t i = 0; i < kClasses; ++i) {
            classes[i].pool = this;
            classes[i].cellBytes = (i + 1) * kGranule;
        }
    }
    void drainRemote() {
        for (FreeCell* c = remote.exchange(nullptr, std::memory_order_acquire); c;) {
            FreeCell* next = c->next;
            Slab* slab = slabOf(c);
            slab->owner->give(slab, c);
            c = next;
        }
    }
};

// Guards pools whose thread has ended and the hand-over of cells freed on a thread other than their own.
std::mutex g_orphans;

// Each thread allocates from its own pool without a lock. Cells freed by another thread go to the
// owner's remote list; once a thread ends, its pool is used only under g_orphans. Pools are never
// deleted (objects owned by statics may be freed after every other static has gone).
thread_local Pool* t_pool = nullptr;
struct PoolExit {
    ~PoolExit() {
        if (!t_pool) return;
        std::lock_guard guard(g_orphans);
        t_pool->exited = true;
        t_pool->drainRemote();
    }
};
thread_local PoolExit t_exit;

Pool* ownPool() {
    if (!t_pool) {
        t_pool = new Pool;
        (void)&t_exit;  // registers the exit hook for this thread
    }
    return t_pool;
}

}  // namespace

void* allocate(std::size_t size) {
    if (!kEnabled || size == 0 || size > kMaxPooled) return ::operator new(size);
    Pool* pool = ownPool();
    SizeClass& sc = pool->classes[(size - 1) / kGranule];
    if (!pool->exited) [[likely]] {
        if (pool->remote.load(std::memory_order_relaxed)) pool->drainRemote();
        return sc.take();
    }
    std::lock_guard guard(g_orphans);
    return sc.take();
}

void deallocate(void* p, std::size_t size) noexcept {
    if (!p) return;
    if (!kEnabled || size == 0 || size > kMaxPooled) {
        ::operator delete(p);
        return;
    }
    Slab* slab = slabOf(p);
    Pool* owner = slab->pool;
    if (owner == t_pool && !owner->exited) [[likely]] {
        slab->owner->give(slab, p);
        return;
    }
    std::lock_guard guard(g_orphans);
    if (owner->exited) {
        slab->owner->give(slab, p);
        return;
    }
    auto* cell = static_cast<FreeCell*>(p);
    cell->next = owner->remote.load(std::memory_order_relaxed);
    while (!owner->remote.compare_exchange_weak(cell->next, cell, std::memory_order_release,
                                                std::memory_order_relaxed)) {
    }
}

}  // namespace engine::pool
