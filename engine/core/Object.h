#pragma once
// Base of everything that lives in a scene. Weak references (Ref<T>) name an object through a slot
// of the handle table that the object takes on its first Ref; its death empties every Ref at once.
#include <cstddef>
#include <cstdint>

#include "engine/core/HandleTable.h"
#include "engine/core/ObjectPool.h"

namespace engine {

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::uint64_t instanceId() const { return id_; }
    // False once destruction has run (the object may still be in memory until its owner frees it).
    bool alive() const { return !dead_; }
    // True from the moment destroy() was asked for until the object dies at the end of the frame.
    bool destroyQueued() const { return destroyQueued_; }

    // The handle Refs keep; taken on first use, so objects nobody references pay nothing. Empty once dead.
    ObjectHandle handle();

    // Objects live in the engine's pool (8-byte aligned, no per-object header; see ObjectPool.h).
    static void* operator new(std::size_t size) { return pool::allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { pool::deallocate(p, size); }

    // Queues destruction at the end of this frame (or after delay seconds of scaled time).
    static void destroy(Object* object, float delay = 0);
    // Destroys at once: for tests and tools.
    static void destroyImmediate(Object* object);

protected:
    Object();
    void markDead();

private:
    friend class Engine;
    std::uint64_t id_;
    std::uint32_t slot_ = 0;  // handle table slot, 0 until the first Ref
    // Bit-fields leave the rest of the last word to the first fields of derived classes.
    bool dead_ : 1 = false;
    bool destroyQueued_ : 1 = false;
};

}  // namespace engine
