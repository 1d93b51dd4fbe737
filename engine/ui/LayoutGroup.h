#pragma once
// Base of the layout groups: places the active children of its object inside its rectangle minus the
// padding. A layout is applied after its children or sizes change (children added, removed, shown,
// hidden, resized, reordered), before the frame's events and before drawing; applyLayout() forces it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/RectListener.h"

namespace engine {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component, public RectListener {
public:
    Padding padding() const { return padding_; }
    void setPadding(Padding p);
    TextAnchor childAlignment() const { return alignment_; }
    void setChildAlignment(TextAnchor a);

    void markDirty();
    // Places the children now.
    void applyLayout();
    // True when the set or order of active children differs from the last layout.
    bool childrenChangedSinceLayout() const;

protected:
    virtual void arrange(const std::vector<RectTransform*>& children) = 0;

    void onEnable() override;
    void onDisable() override;
    void onRectChanged() override { markDirty(); }
    void onChildRectChanged() override { markDirty(); }
    void onChildrenChanged() override { markDirty(); }

    RectTransform* rectTransform() const;
    std::vector<RectTransform*> layoutChildren() const;
    // Where the content of `required` size starts along an axis (0 = x from the left, 1 = y from the top).
    float startOffset(int axis, float required) const;
    // 0 left/top, 0.5 centre, 1 right/bottom.
    float alignmentOn(int axis) const;
    // Puts a child's top-left corner at pos (x from the left, y down from the top) and, when asked, its size.
    static void place(RectTransform* child, int axis, float pos, float size, bool setSize);

private:
    Padding padding_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool applying_ = false;
    std::vector<const void*> lastChildren_;
};

}  // namespace engine
