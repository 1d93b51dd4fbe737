/*
 * Holds an object's place relative to its parent and derives world values by walking up the
 * parents. Setters change the local values, then notify components in the subtree that asked for
 * it. Children are owned through their parent's list and roots through the scene's, so setParent
 * moves that ownership from one list to another. Each transform's listener count also covers its
 * descendants, and re-parenting has to carry it from the old ancestors to the new ones.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
}

// Goes through the whole subtree, since a new parent above changes the ancestry of every
// descendant as well.
void Transform::tellParentChanged(GameObject* object) {
    for (auto& c : object->components())
        if (c->alive()) c->onTransformParentChanged();
    for (auto& child : object->transform()->children_) tellParentChanged(child.get());
}

Transform::Transform() = default;
Transform::~Transform() = default;

void Transform::setLocalPosition(Vector3 p) {
    localPosition_ = p;
    notifyChanged();
}
void Transform::setLocalRotation(float degrees) {
    localRotation_ = degrees;
    notifyChanged();
}
void Transform::setLocalScale(Vector3 s) {
    localScale_ = s;
    notifyChanged();
}

Transform::Affine Transform::localAffine() const {
    if (localRotation_ == 0)  // most transforms are not turned: no trigonometry
        return {localScale_.x, 0, 0, localScale_.y, localPosition_.x, localPosition_.y, localPosition_.z,
                localScale_.z};
    float r = localRotation_ * kDegToRad, cs = std::cos(r), sn = std::sin(r);
    // Read as x' = a*x + c*y + tx and y' = b*x + d*y + ty, scaling before turning. A turn of 90
    // degrees with scale (2, 1) gives about a=0, b=2, c=-1, d=0, so local (1, 0) lands at (0, 2)
    // from the position.
    return {cs * localScale_.x, sn * localScale_.x, -sn * localScale_.y, cs * localScale_.y,
            localPosition_.x,   localPosition_.y,   localPosition_.z,    localScale_.z};
}

// Worked out from the locals up the chain on each call: a grid of hundreds of thousands of cells is
// cheaper to walk a few levels for than to keep a cached matrix in every transform.
Transform::Affine Transform::world() const {
    Affine w = localAffine();
    for (const Transform* t = parent(); t; t = t->parent()) {
        const Affine p = t->localAffine();
        // Puts the parent's transform after the one gathered so far. The right side is complete
        // before w is overwritten, so each term reads the old w. Rotation leaves z alone, so depth
        // needs just offset and scale: a parent at z 5 with z scale 2 puts a child's 3 at 11.
        w = {p.a * w.a + p.c * w.b,
             p.b * w.a + p.d * w.b,
             p.a * w.c + p.c * w.d,
             p.b * w.c + p.d * w.d,
             p.a * w.tx + p.c * w.ty + p.tx,
             p.b * w.tx + p.d * w.ty + p.ty,
             p.tz + p.sz * w.tz,
             p.sz * w.sz};
    }
    return w;
}

Vector3 Transform::position() const {
    const Affine w = world();
    return {w.tx, w.ty, w.tz};
}

void Transform::setPosition(Vector3 p) {
    setLocalPosition(parent() ? parent()->inverseTransformPoint(p) : p);
}

float Transform::rotation() const {
    // Angles are summed without wrapping: 270 under a parent at 180 reads 450.
    return parent() ? parent()->rotation() + localRotation_ : localRotation_;
}
void Transform::setRotation(float degrees) {
    setLocalRotation(parent() ? degrees - parent()->rotation() : degrees);
}

Vector3 Transform::lossyScale() const {
    if (!parent()) return localScale_;
    Vector3 p = parent()->lossyScale();
    // Multiplies axis by axis and ignores rotation. Under a parent scaled (2, 1), a child of scale
    // 1 turned by 90 degrees reports (2, 1), although it is its y axis that is stretched.
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

Vector3 Transform::transformPoint(Vector3 l) const {
    return world().apply(l);
}

Vector3 Transform::inverseTransformPoint(Vector3 p) const {
    const Affine w = world();
    float det = w.a * w.d - w.b * w.c;
    // A scale of zero on x or y flattens the plane and has no inverse, so a default Vector3 comes
    // back instead of a division by zero. For z alone, the divisor becomes 1.
    if (std::fabs(det) < 1e-20f) return {};
    float dx = p.x - w.tx, dy = p.y - w.ty;
    float sz = std::fabs(w.sz) < 1e-20f ? 1.0f : w.sz;
    // Inverts the 2x2 part after removing the offset: with a = d = 2, b = c = 0 and tx = 10, x =
    // 14 gives 2 * 4 / 4 = 2.
    return {(w.d * dx - w.c * dy) / det, (-w.b * dx + w.a * dy) / det, (p.z - w.tz) / sz};
}

void Transform::markWorldDirty() {
    // The count covers the whole subtree, so zero lets the walk skip it; moving a large silent
    // branch costs one test.
    if (listeners_ == 0) return;  // nobody below listens
    if (gameObject())
        for (auto& c : gameObject()->components_)
            if (c->wantsTransform_ && c->alive()) c->onTransformChanged();
    for (auto& child : children_) child->transform()->markWorldDirty();
}

void Transform::notifyChanged() {
    markWorldDirty();
}

void Transform::addListeners(int delta) {
    // Adds to this transform and each ancestor, which keeps the counts that markWorldDirty prunes
    // by correct.
    for (Transform* t = this; t; t = t->parent()) t->listeners_ += delta;
}

Transform* Transform::getChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)]->transform();
}

// Descends one name per slash and takes the first child that matches, without backtracking: with
// two children "A", "A/B" searches just the first. An empty path gives null, not this transform.
Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (at && !path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto& c : at->children_)
            if (c->name() == part) {
                next = c->transform();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at == this ? nullptr : at);
}

int Transform::siblingIndex() const {
    if (!gameObject()) return 0;
    if (parent()) {
        for (std::size_t i = 0; i < parent()->children_.size(); ++i)
            if (parent()->children_[i].get() == gameObject()) return static_cast<int>(i);
    } else if (Scene* s = gameObject()->scene()) {
        for (std::size_t i = 0; i < s->roots_.size(); ++i)
            if (s->roots_[i].get() == gameObject()) return static_cast<int>(i);
    }
    return 0;
}

void Transform::setSiblingIndex(int index) {
    PackedList<std::unique_ptr<GameObject>>* list = nullptr;
    if (parent())
        list = &parent()->children_;
    else if (gameObject() && gameObject()->scene())
        list = &gameObject()->scene()->roots_;
    if (!list || list->empty()) return;
    int from = siblingIndex();
    // The target is the index in the finished list. Moving A from 0 to 2 in A B C D first leaves B
    // C D, then gives B C A D.
    int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == to) return;
    auto owned = std::move((*list)[static_cast<std::size_t>(from)]);
    list->erase(list->begin() + from);
    list->insert(list->begin() + to, std::move(owned));
    if (parent()) parent()->onChildrenReordered();
}

void Transform::setAsLastSibling() {
    // Relies on the clamp in setSiblingIndex to bring this down to the last place.
    setSiblingIndex(1 << 30);
}

// A transform counts as a child of itself, so setParent also refuses to put an object under
// itself.
bool Transform::isChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

// Takes the object out of its owning list and hands ownership to the caller, who must store it;
// dropping the result destroys the object.
std::unique_ptr<GameObject> Transform::detach() {
    GameObject* self = gameObject();
    std::unique_ptr<GameObject> owned;
    if (parent()) {
        auto& list = parent()->children_;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == self; });
        if (it != list.end()) {
            owned = std::move(*it);
            list.erase(it);
        }
        // Must run while parent() still gives the old parent, or the old ancestors would keep
        // counting listeners that have left.
        if (listeners_) parent()->addListeners(-listeners_);
        parent()->onChildrenReordered();
    } else if (self->scene()) {
        owned = self->scene()->release(self);
    }
    linkScene(nullptr);  // in flight: the new owner links it
    return owned;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    GameObject* self = gameObject();
    if (newParent == parent() || !self) return;
    // A cycle would make the walks up the parents, such as world(), run forever.
    if (newParent && newParent->isChildOf(this)) {
        Log::error("cannot parent '{}' under its own descendant '{}'", self->name(),
                   newParent->gameObject()->name());
        return;
    }
    // World values and scene are read before detach, which cuts the links they come from.
    Vector3 wp = position();
    float wr = rotation();
    Vector3 ws = lossyScale();
    Scene* scene = self->scene();
    std::unique_ptr<GameObject> owned = detach();
    if (!owned) return;
    if (newParent) {
        newParent->children_.push_back(std::move(owned));
        linkParent(newParent);
        if (listeners_) newParent->addListeners(listeners_);
        newParent->onChildrenReordered();
    } else if (scene) {
        scene->adopt(std::move(owned));
    }
    if (worldPositionStays) {
        // Solves for locals that give the old world values under the new parent: world scale 6
        // under 2 becomes 3, and world rotation 30 under 90 becomes -60. The fields are written
        // directly so that listeners hear of one change, from notifyChanged below. Without
        // worldPositionStays the locals are kept and the object may move in the world.
        Vector3 ps = parent() ? parent()->lossyScale() : Vector3{1, 1, 1};
        auto safe = [](float a, float b) { return std::fabs(b) < 1e-20f ? a : a / b; };
        localScale_ = {safe(ws.x, ps.x), safe(ws.y, ps.y), safe(ws.z, ps.z)};
        localRotation_ = parent() ? wr - parent()->rotation() : wr;
        localPosition_ = parent() ? parent()->inverseTransformPoint(wp) : wp;
    }
    notifyChanged();
    onParentChanged();
    tellParentChanged(self);
    // A root has no parent that could be inactive, so true is passed for it.
    self->refreshActiveInHierarchy(parent() ? parent()->gameObject()->activeInHierarchy() : true);
}

}  // namespace engine
