#pragma once
// Memory for engine objects. A picture grid holds hundreds of thousands of small objects of a few
// sizes; the general heap adds a header to each and rounds it up to 16 bytes. The pool keeps objects
// of each 8-byte size class in 16 KiB slabs with no per-object header, and gives a slab back to the
// heap once its last object is freed, so memory use follows the live objects. Each thread has its own
// pool, so the usual path takes no lock; an object may be freed on any thread. Sizes above kMaxPooled
// go to the general heap.
#include <cstddef>

namespace engine::pool {

inline constexpr std::size_t kMaxPooled = 256;
// AddressSanitizer builds use the general heap for everything, so misuse is still caught.
#if defined(__SANITIZE_ADDRESS__) || defined(HUEWORKS_NO_OBJECT_POOL)
inline constexpr bool kEnabled = false;
#else
inline constexpr bool kEnabled = true;
#endif

void* allocate(std::size_t size);
void deallocate(void* p, std::size_t size) noexcept;

}  // namespace engine::pool
