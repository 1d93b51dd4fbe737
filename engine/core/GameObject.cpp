/*
 * Builds the tree of objects and keeps its ownership, active state and lookup by name. A parent's
 * transform owns its child objects, a scene owns the roots, and each object owns its own transform
 * and components, so moving or dropping an object takes its subtree along. attach() links a
 * component before it can wake, and setActive() passes a change down through
 * refreshActiveInHierarchy(), where components catch up by updateLiveState().
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace engine {

// The transform must not be null. It is held apart from components_, so attach() and
// removeComponent() do not deal with it.
GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform)
    : name_(std::move(name)), transform_(std::move(transform)) {
    transform_->gameObject_ = this;
}

GameObject::~GameObject() {
    // Children first (they live in the transform), then components, then the transform itself.
    if (transform_) transform_->children_.clear();
    // Component destructors may still ask for transform(), so it has to outlive them.
    components_.clear();
    transform_.reset();
}

GameObject* GameObject::create(std::string name, Transform* parent) {
    return createWith(std::make_unique<Transform>(), std::move(name), parent);
}

// A parent without an object counts as no parent, and the object then becomes a root of the active
// scene. The active state is copied straight from the parent, as there are no components yet whose
// hooks would have to run. onParentChanged() comes last, once the links are in place.
GameObject* GameObject::createWith(std::unique_ptr<Transform> transform, std::string name,
                                   Transform* parent) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name), std::move(transform)));
    GameObject* raw = owned.get();
    if (parent && parent->gameObject()) {
        parent->children_.push_back(std::move(owned));
        raw->transform_->linkParent(parent);
        raw->activeInHierarchy_ = parent->gameObject()->activeInHierarchy();
        parent->onChildrenReordered();
    } else {
        Scene* scene = Engine::current().scenes().activeScene();
        scene->adopt(std::move(owned));
    }
    raw->transform_->onParentChanged();
    return raw;
}

// The component is in the list and knows its object before it can wake, so awake() can already use
// both. Behaviours are registered even on an inactive object; the frame passes skip them until
// they are active and started.
void GameObject::attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    Engine& engine = Engine::current();
    if (auto* b = c->asBehaviour()) engine.registerBehaviour(b);
    if (engine.awakeDeferred())
        engine.queueAwake(c);
    else
        c->updateLiveState();
}

// Runs no hooks; Engine::destroyNow() has done that before it calls here.
void GameObject::removeComponent(Component* component) {
    auto it =
        std::find_if(components_.begin(), components_.end(), [&](auto& c) { return c.get() == component; });
    if (it == components_.end()) return;
    auto owned = std::move(*it);  // keep alive until erased from the list
    components_.erase(it);
}

// Checked before the narrowing cast, which would turn 256 into 0. Children keep their own layer.
void GameObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::warning("layer {} of '{}' is outside 0..31; it stays on {}", layer, name_,
                     static_cast<int>(layer_));
        return;
    }
    layer_ = static_cast<std::uint8_t>(layer);
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A root counts as having an active parent.
    Transform* p = transform_->parent();
    refreshActiveInHierarchy(p ? p->gameObject()->activeInHierarchy() : true);
}

void GameObject::refreshActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) {
        // Nothing changes below unless a component has not yet caught up (first activation after build).
        if (!now) return;
    }
    // Stored before any hook runs, so isActiveAndEnabled() gives the new answer inside them. The
    // loops go by index because hooks may add components or children.
    activeInHierarchy_ = now;
    // Disabling runs bottom-up, enabling top-down, as children depend on their parents.
    if (now)
        for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->updateLiveState();
    for (std::size_t i = 0; i < transform_->children_.size(); ++i)
        transform_->children_[i]->refreshActiveInHierarchy(now);
    if (!now)
        for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->updateLiveState();
}

// Only the root's link to a scene counts, so this climbs to the top first.
Scene* GameObject::scene() const {
    const Transform* t = transform_.get();
    while (Transform* p = t->parent()) t = p;
    return t->rootScene();
}

void GameObject::setScene(Scene* scene) {
    transform_->linkScene(scene);
}

namespace {
// First object named `name` at any depth below (or at) `from`, in hierarchy order.
GameObject* findBelow(GameObject* from, std::string_view name, bool includeSelf, bool activeOnly) {
    // An inactive object hides its whole subtree, so the search need not go below it.
    if (activeOnly && !from->activeInHierarchy()) return nullptr;
    if (includeSelf && from->name() == name) return from;
    Transform* t = from->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* g = findBelow(t->getChild(i)->gameObject(), name, true, activeOnly)) return g;
    return nullptr;
}

// Each part of the path may lie at any depth below the one before: "A/B" also finds a B that is a
// grandchild of A. For "A/B/C" the head is "A" and the rest "B/C" is searched strictly below a
// match, so "A/A" needs two objects.
GameObject* findPath(GameObject* from, std::string_view path, bool includeSelf, bool activeOnly) {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    if (slash == std::string_view::npos) return findBelow(from, head, includeSelf, activeOnly);
    std::string_view rest = path.substr(slash + 1);
    // Every match of the head is tried, so "A/B" finds B under the second A when the first has none.
    if (activeOnly && !from->activeInHierarchy()) return nullptr;
    if (includeSelf && from->name() == head)
        if (auto* g = findPath(from, rest, false, activeOnly)) return g;
    Transform* t = from->transform();
    // Goes on with the full path, as the head may match further down.
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* g = findPath(t->getChild(i)->gameObject(), path, true, activeOnly)) return g;
    return nullptr;
}
}  // namespace

// Leading slashes are dropped and do not tie the search to roots: "/A" finds the same object as
// "A".
GameObject* GameObject::findIn(std::string_view path, bool activeOnly) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty() || !Engine::hasCurrent()) return nullptr;
    for (Scene* scene : Engine::current().scenes().allScenes())
        for (GameObject* root : scene->rootObjects())
            if (auto* g = findPath(root, path, true, activeOnly)) return g;
    return nullptr;
}

GameObject* GameObject::find(std::string_view nameOrPath) {
    return findIn(nameOrPath, true);
}

void GameObject::dontDestroyOnLoad(GameObject* object) {
    if (!object || !object->alive()) return;
    if (object->transform()->parent()) {
        Log::warning("dontDestroyOnLoad only works for root objects ('{}' has a parent)", object->name());
        return;
    }
    Scene& persistent = Engine::current().scenes().persistentScene();
    if (object->scene() == &persistent) return;
    // Ownership passes from the old scene to the persistent one, and the children go with it
    // because they live in the transform.
    auto owned = object->transform()->detach();
    if (owned) persistent.adopt(std::move(owned));
}

}  // namespace engine
