/*
 * Derives a UI rectangle's size and local position from its parent's rectangle, its anchors, pivot
 * and size delta. The anchored position is not stored: it is the local position minus reference_,
 * so code that moves reference_ must decide which of the two stays put. Setters of anchors, pivot
 * and size delta end in recalc(), which refreshes the cached reference_ and size_ and, on a change
 * of shape, calls shapeChanged(). That recurses into child rectangles first, then tells the
 * listeners on this object, then, if the size changed, those on the parent.
 */
#include "engine/ui/RectTransform.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/RectListener.h"

namespace engine {
namespace {
Vector2 mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
}  // namespace

Vector2 RectTransform::anchoredPosition() const {
    Vector3 l = localPosition();
    return Vector2{l.x, l.y} - reference_;
}

void RectTransform::setAnchoredPosition(Vector2 p) {
    Vector2 at = reference_ + p;
    if (at.x == localPosition().x && at.y == localPosition().y) return;
    setLocalPosition({at.x, at.y, localPosition().z});
}

void RectTransform::setAnchorMin(Vector2 a) {
    setAnchors(a, anchorMax_);
}
void RectTransform::setAnchorMax(Vector2 a) {
    setAnchors(anchorMin_, a);
}
void RectTransform::setAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    recalc();
}
void RectTransform::setPivot(Vector2 p) {
    if (p == pivot_) return;
    pivot_ = p;
    // A new pivot leaves the size alone but shifts rect(), which children anchor to, so the shape
    // change is forced.
    recalc(true);
}
void RectTransform::setSizeDelta(Vector2 s) {
    if (s == sizeDelta_) return;
    sizeDelta_ = s;
    recalc();
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - mul(sizeDelta_, pivot_);
}
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + mul(sizeDelta_, Vector2{1, 1} - pivot_);
}

// Moves the lower-left corner and leaves the upper-right one where it is. With pivot 0.5, size
// delta 100 and anchored position 0, setting -70 gives offset -20, anchored position -10 and size
// delta 120, so the corners go from -50 and 50 to -70 and 50.
void RectTransform::setOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    Vector2 ap = anchoredPosition() + mul(offset, Vector2{1, 1} - pivot_);
    sizeDelta_ -= offset;
    recalc();
    setAnchoredPosition(ap);
}

void RectTransform::setOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    Vector2 ap = anchoredPosition() + mul(offset, pivot_);
    sizeDelta_ += offset;
    recalc();
    setAnchoredPosition(ap);
}

void RectTransform::setSizeWithCurrentAnchors(RectAxis axis, float size) {
    // In a 400 wide parent with anchors 0 to 1, a size of 300 needs a size delta of -100.
    Vector2 span = mul(parentRect().size(), anchorMax_ - anchorMin_);
    Vector2 sd = sizeDelta_;
    if (axis == RectAxis::Horizontal)
        sd.x = size - span.x;
    else
        sd.y = size - span.y;
    setSizeDelta(sd);
}

void RectTransform::stretchToParent() {
    setAnchors({0, 0}, {1, 1});
    setSizeDelta({0, 0});
    setAnchoredPosition({0, 0});
}

Rect RectTransform::rect() const {
    return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    Rect r = rect();
    const Affine w = worldAffine();
    return {w.apply(Vector3{r.xMin(), r.yMin(), 0}), w.apply(Vector3{r.xMin(), r.yMax(), 0}),
            w.apply(Vector3{r.xMax(), r.yMax(), 0}), w.apply(Vector3{r.xMax(), r.yMin(), 0})};
}

Rect RectTransform::worldRect() const {
    auto c = worldCorners();
    // Starts from a real corner and takes the extremes of all four, since rotation can make any of
    // them the outermost.
    Vector2 lo{c[0].x, c[0].y}, hi = lo;
    for (const Vector3& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::minMax(lo, hi);
}

bool RectTransform::containsScreenPoint(Vector2 p) const {
    Vector3 l = inverseTransformPoint({p.x, p.y, 0});
    Rect r = rect();
    // All four edges count as inside, so a point on a shared border hits both neighbours.
    return l.x >= r.xMin() && l.x <= r.xMax() && l.y >= r.yMin() && l.y <= r.yMax();
}

Rect RectTransform::parentRect() const {
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
    return {};
}

// Interpolates between the anchors by the pivot, in the parent's local space. A parent spanning
// -200 to 200 with anchors 0 to 1 and pivot 0.25 gives -200 + 400 * 0.25 = -100.
Vector2 RectTransform::anchorReference(const Rect& pr) const {
    Vector2 f = anchorMin_ + mul(anchorMax_ - anchorMin_, pivot_);
    return pr.min() + mul(pr.size(), f);
}

void RectTransform::setRootSize(Vector2 size) {
    rootSized_ = true;
    rootSize_ = size;
    recalc();
}

void RectTransform::refreshFromParent() {
    recalc();
}

void RectTransform::recalc(bool shape) {
    Rect pr = parentRect();
    Vector2 ref = rootSized_ ? Vector2{} : anchorReference(pr);
    Vector2 size = rootSized_ ? rootSize_ : mul(pr.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    if (ref != reference_) {
        // Read against the old reference and written back against the new one, so the anchored
        // position survives and the local position moves.
        Vector2 ap = anchoredPosition();
        reference_ = ref;
        setAnchoredPosition(ap);
    }
    bool resized = size != size_;
    size_ = size;
    if (resized || shape) shapeChanged(resized);
}

template <typename F>
void RectTransform::notify(F&& f) {
    if (!gameObject()) return;
    const auto& comps = gameObject()->components();
    // Indexing re-reads the size on every step, which tolerates a listener adding components.
    for (std::size_t i = 0; i < comps.size(); ++i)
        if (auto* l = dynamic_cast<RectListener*>(comps[i].get()); l && comps[i]->alive()) f(*l);
}

void RectTransform::shapeChanged(bool resized) {
    for (int i = 0; i < childCount(); ++i)
        if (auto* c = dynamic_cast<RectTransform*>(getChild(i))) c->recalc();
    notify([](RectListener& l) { l.onRectChanged(); });
    if (auto* p = dynamic_cast<RectTransform*>(parent()); p && resized)
        p->notify([](RectListener& l) { l.onChildRectChanged(); });
}

void RectTransform::onParentChanged() {
    if (!placed_) {
        // A new object sits at anchored position zero in its first parent.
        placed_ = true;
        recalc();
        return;
    }
    // Re-parenting keeps the local position the transform chose; only the reference moves.
    Rect pr = parentRect();
    reference_ = rootSized_ ? Vector2{} : anchorReference(pr);
    Vector2 size = rootSized_ ? rootSize_ : mul(pr.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    bool resized = size != size_;
    size_ = size;
    if (resized) shapeChanged(true);
}

void RectTransform::onChildrenReordered() {
    notify([](RectListener& l) { l.onChildrenChanged(); });
}

}  // namespace engine

namespace engine {

void RectTransform::describe(nlohmann::json& out) const {
    Rect r = worldRect();
    out["rect"] = {r.x, r.y, r.width, r.height};
    Vector2 ap = anchoredPosition();
    out["anchoredPosition"] = {ap.x, ap.y};
    out["sizeDelta"] = {sizeDelta_.x, sizeDelta_.y};
}

}  // namespace engine
