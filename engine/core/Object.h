#pragma once
// Base of everything that lives in a scene. An object owns a small lifetime cell that weak
// references (Ref<T>) share; destroying the object empties the cell.
#include <cstdint>
#include <memory>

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

    // Created on first use, so objects nobody references pay nothing.
    const std::shared_ptr<Object*>& lifetimeCell();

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
    std::shared_ptr<Object*> cell_;
    bool dead_ = false;
    bool destroyQueued_ = false;
};

}  // namespace engine
