#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/Engine.h"

namespace engine {
namespace {
std::atomic<std::uint64_t> g_nextId{1};
}

Object::Object() : id_(g_nextId++) {}

Object::~Object() {
    if (cell_) *cell_ = nullptr;
}

const std::shared_ptr<Object*>& Object::lifetimeCell() {
    if (!cell_) cell_ = std::make_shared<Object*>(dead_ ? nullptr : this);
    return cell_;
}

void Object::markDead() {
    dead_ = true;
    if (cell_) *cell_ = nullptr;
}

void Object::destroy(Object* object, float delay) {
    if (object && object->alive()) Engine::current().destroy(object, delay);
}

void Object::destroyImmediate(Object* object) {
    if (object && object->alive()) Engine::current().destroyImmediate(object);
}

}  // namespace engine
