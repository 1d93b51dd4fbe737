/*
 * Gives each object a unique id and a handle slot taken on demand, and passes destruction requests
 * for live objects to the current engine.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/Engine.h"

namespace engine {
namespace {
std::atomic<std::uint64_t> g_nextId{1};
}

Object::Object() : id_(g_nextId++) {}

Object::~Object() {
    handles::release(slot_);
}

ObjectHandle Object::handle() {
    if (dead_) return {};
    if (slot_ == 0) slot_ = handles::acquire(this);
    return {slot_, handles::generation(slot_)};
}

void Object::markDead() {
    dead_ = true;
    handles::release(slot_);
    // The destructor releases slot_ again; at 0 that does nothing, so the slot is not freed twice.
    slot_ = 0;
}

void Object::destroy(Object* object, float delay) {
    if (object && object->alive()) Engine::current().destroy(object, delay);
}

void Object::destroyImmediate(Object* object) {
    if (object && object->alive()) Engine::current().destroyImmediate(object);
}

}  // namespace engine
