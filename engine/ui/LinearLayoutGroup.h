#pragma once
// Places children one after another along one axis (left to right, or top to bottom) with spacing,
// aligned by the child alignment. Optionally the group sizes children: with "control" and "expand"
// on an axis, children share the available space equally; with "expand" alone, the spare space is
// spread between them.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void setSpacing(float s);
    void setChildControlSize(bool width, bool height);
    void setChildForceExpand(bool width, bool height);
    bool controlsWidth() const { return control_[0]; }
    bool controlsHeight() const { return control_[1]; }
    bool expandsWidth() const { return expand_[0]; }
    bool expandsHeight() const { return expand_[1]; }

protected:
    explicit LinearLayoutGroup(int axis) : axis_(axis) {}
    void arrange(const std::vector<RectTransform*>& children) override;

private:
    void arrangeMain(const std::vector<RectTransform*>& children);
    void arrangeCross(const std::vector<RectTransform*>& children);
    float available(int axis) const;

    int axis_;  // 0 horizontal, 1 vertical
    float spacing_ = 0;
    bool control_[2] = {false, false};
    bool expand_[2] = {false, false};
};

}  // namespace engine
