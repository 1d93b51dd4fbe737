/*
 * Computes positions, and optionally sizes, for a row or column of children. arrange() handles the
 * main axis first, walking a running position through the children, then the cross axis, where
 * every child is aligned on its own. The setters only store settings and mark the layout dirty, so
 * children move at a later layout pass.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
float along(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

void LinearLayoutGroup::setSpacing(float s) {
    spacing_ = s;
    markDirty();
}
void LinearLayoutGroup::setChildControlSize(bool width, bool height) {
    control_[0] = width;
    control_[1] = height;
    markDirty();
}
void LinearLayoutGroup::setChildForceExpand(bool width, bool height) {
    expand_[0] = width;
    expand_[1] = height;
    markDirty();
}

// Goes negative when the padding is larger than the rectangle, so callers clamp any size they take
// from it.
float LinearLayoutGroup::available(int axis) const {
    Padding p = padding();
    return along(rectTransform()->size(), axis) - (axis == 0 ? p.left + p.right : p.top + p.bottom);
}

void LinearLayoutGroup::arrange(const std::vector<RectTransform*>& children) {
    // An empty list must stop here, because arrangeMain() divides by the child count.
    if (children.empty()) return;
    arrangeMain(children);
    arrangeCross(children);
}

void LinearLayoutGroup::arrangeMain(const std::vector<RectTransform*>& children) {
    const int a = axis_;
    const float n = static_cast<float>(children.size());
    const float space = available(a);
    const bool share = control_[a] && expand_[a];
    // Three children in 320 with spacing 10 get (320 - 20) / 3 = 100 each.
    const float shared = std::max(0.f, (space - spacing_ * (n - 1)) / n);
    float total = spacing_ * (n - 1);
    for (RectTransform* c : children) total += share ? shared : along(c->size(), a);
    // With expand but no control, each child gets an equal slice of the spare space.
    const float extra = expand_[a] && !control_[a] ? std::max(0.f, space - total) / n : 0.f;
    float pos = extra > 0 || share ? (a == 0 ? padding().left : padding().top) : startOffset(a, total);
    for (RectTransform* c : children) {
        float size = share ? shared : along(c->size(), a);
        // With 150 spare for three children, extra is 50 and a centred child sits 25 into its
        // slice.
        place(c, a, pos + extra * alignmentOn(a), size, share);
        pos += size + extra + spacing_;
    }
}

void LinearLayoutGroup::arrangeCross(const std::vector<RectTransform*>& children) {
    const int b = 1 - axis_;
    const float space = available(b);
    const bool fill = control_[b] && expand_[b];
    for (RectTransform* c : children) {
        float size = fill ? std::max(0.f, space) : along(c->size(), b);
        place(c, b, startOffset(b, size), size, fill);
    }
}

}  // namespace engine
