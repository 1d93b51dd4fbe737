/*
 * Holds what layout groups share: tracking children, scheduling and the placing arithmetic. A
 * change calls markDirty, which queues the group in the UiModule; applyLayout later gathers the
 * children and passes them to the subclass's arrange, which uses startOffset and place. The child
 * list is remembered so that childrenChangedSinceLayout can spot additions, removals and
 * reordering.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace engine {

void LayoutGroup::setPadding(Padding p) {
    padding_ = p;
    markDirty();
}

void LayoutGroup::setChildAlignment(TextAnchor a) {
    alignment_ = a;
    markDirty();
}

void LayoutGroup::markDirty() {
    // Changes made while arranging are ignored here, or a layout could queue itself again without
    // end.
    if (applying_ || !Engine::hasCurrent() || !gameObject()) return;
    Engine::current().get<UiModule>().markLayoutDirty(this);
}

void LayoutGroup::onEnable() {
    Engine::current().get<UiModule>().addLayout(this);
    markDirty();
}

void LayoutGroup::onDisable() {
    if (auto* ui = Engine::current().find<UiModule>()) ui->removeLayout(this);
}

RectTransform* LayoutGroup::rectTransform() const {
    return gameObject() ? dynamic_cast<RectTransform*>(gameObject()->transform()) : nullptr;
}

std::vector<RectTransform*> LayoutGroup::layoutChildren() const {
    std::vector<RectTransform*> out;
    Transform* t = transform();
    for (int i = 0; t && i < t->childCount(); ++i) {
        Transform* c = t->getChild(i);
        // Only the child's own switch counts, so a group under an inactive parent still lists its
        // children.
        if (!c->gameObject()->activeSelf() || c->gameObject()->destroyQueued()) continue;
        if (auto* rt = dynamic_cast<RectTransform*>(c)) out.push_back(rt);
    }
    return out;
}

bool LayoutGroup::childrenChangedSinceLayout() const {
    Transform* t = transform();
    std::size_t k = 0;
    for (int i = 0; t && i < t->childCount(); ++i) {
        Transform* c = t->getChild(i);
        if (!c->gameObject()->activeSelf() || c->gameObject()->destroyQueued()) continue;
        if (!dynamic_cast<RectTransform*>(c)) continue;
        // The filters must match those of layoutChildren, or the comparison would report a change
        // after every layout.
        if (k >= lastChildren_.size() || lastChildren_[k] != c) return true;
        ++k;
    }
    return k != lastChildren_.size();
}

void LayoutGroup::applyLayout() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    auto children = layoutChildren();
    lastChildren_.assign(children.begin(), children.end());
    applying_ = true;
    arrange(children);
    applying_ = false;
}

float LayoutGroup::alignmentOn(int axis) const {
    // Reads the anchor as a 3x3 grid stored row by row: value 5 gives 5 % 3 = 2, so 1.0 across,
    // and 5 / 3 = 1, so 0.5 down.
    int a = static_cast<int>(alignment_);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::startOffset(int axis, float required) const {
    Vector2 size = rectTransform()->size();
    float available = axis == 0 ? size.x : size.y;
    float pad = axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom;
    // Width 500, padding 10 on each side and 300 required leave 180; centred, the start is 10 + 90
    // = 100. Content that is too large makes this negative, and centring then overflows both ends
    // equally.
    float surplus = available - (required + pad);
    return (axis == 0 ? padding_.left : padding_.top) + surplus * alignmentOn(axis);
}

void LayoutGroup::place(RectTransform* child, int axis, float pos, float size, bool setSize) {
    // Anchoring to the parent's top-left corner makes sizeDelta the plain size and measures the
    // position from that corner.
    child->setAnchors({0, 1}, {0, 1});
    if (setSize) {
        Vector2 sd = child->sizeDelta();
        (axis == 0 ? sd.x : sd.y) = size;
        child->setSizeDelta(sd);
    }
    // Read after the resize, because the pivot offset depends on the final size.
    float s = axis == 0 ? child->size().x : child->size().y;
    Vector2 ap = child->anchoredPosition();
    if (axis == 0)
        ap.x = pos + s * child->pivot().x;
    else
        ap.y = -pos - s * (1 - child->pivot().y);
    // pos runs down from the top while y points up, hence the minus signs: pos 20, size 50 and
    // pivot 0.5 give y = -20 - 25 = -45.
    child->setAnchoredPosition(ap);
}

}  // namespace engine
