#pragma once
// The My Work sections: their labels ("In progress", "Done") at W div 18, and where each section
// goes: stacked halves of the body in portrait, side-by-side columns in landscape.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "menu/kit/MenuFrame.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace hueworks {

class MyWorkSizeControl : public engine::Behaviour, public FramedLayout {
public:
    static constexpr float kLabelHeight = 0.06f * MenuFrame::kH;

    std::vector<engine::Ref<engine::Text>> labels;            // one per section
    std::vector<engine::Ref<engine::RectTransform>> scrolls;  // the section's grid, under its label

    void layOut(const MenuFrame& frame) override;

protected:
    void start() override { layOut(MenuFrame::of(*this)); }
};

}  // namespace hueworks
