#pragma once
// The table behind Ref<T>: a slot per referenced object holding its address and a generation. An
// object takes a slot on its first Ref and gives it back when it dies, which bumps the generation, so
// every Ref to it reads empty from then on without the Refs owning any memory. Slot 0 is never handed
// out and always reads empty, so an empty Ref needs no special case.
#include <cstdint>

namespace engine {

class Object;

struct ObjectHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

namespace handles {

inline constexpr unsigned kBlockBits = 12;
inline constexpr std::uint32_t kBlockSize = 1u << kBlockBits;
inline constexpr std::uint32_t kMaxBlocks = 1u << 16;

// Blocks never move or go away once made, so resolving needs no lock.
struct Block {
    Object* target[kBlockSize] = {};
    std::uint32_t generation[kBlockSize] = {};
};
extern Block* g_blocks[kMaxBlocks];

// Safe from any thread: each thread keeps its own free slots and takes fresh ones in batches.
std::uint32_t acquire(Object* target);
void release(std::uint32_t slot);

inline Object* resolve(ObjectHandle h) {
    const Block* b = g_blocks[h.slot >> kBlockBits];
    const std::uint32_t i = h.slot & (kBlockSize - 1);
    return b->generation[i] == h.generation ? b->target[i] : nullptr;
}

inline std::uint32_t generation(std::uint32_t slot) {
    return g_blocks[slot >> kBlockBits]->generation[slot & (kBlockSize - 1)];
}

}  // namespace handles
}  // namespace engine
