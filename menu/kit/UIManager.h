#pragma once
// Layout of a titled list screen (title block over a scrolling list of rows, in as many columns as
// the screen's width takes) and the reset of the achievement badge count, which the achievement rows
// count up again as they start. Laid out again when the window changes size.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "menu/kit/MenuFrame.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace hueworks {

class UIManager : public engine::Behaviour, public FramedLayout {
public:
    engine::Ref<engine::RectTransform> titleBlock;  // the screen's first child when unset
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::RectTransform> body;
    engine::Ref<engine::RectTransform> listContent;
    // A grid list's cells may shrink to this share of their size to fit one more column (1: never).
    float minCellScale = 1;

    // The title and its description's block: 270 units in portrait, 220 in landscape.
    static float blockHeight(const MenuFrame& frame);
    void layOut(const MenuFrame& frame) override;
    // The list content for its items, top-anchored: (0.2 H + 20) per row; a grid list takes as many
    // columns as its width holds, its cells of `design` size (the grid's own when zero) shrunk down to
    // minCellScale of it when one more column then fits.
    static void layOutList(engine::RectTransform& content, int items, float minCellScale = 1,
                           engine::Vector2 design = {});

protected:
    void awake() override;
    engine::Vector2 designCell_;  // the grid's cell size as built
    void start() override { layOut(MenuFrame::of(*this)); }
};

}  // namespace hueworks
