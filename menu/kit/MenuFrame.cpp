/*
 * Works out the home screens' frame from the root canvas size and pushes it to the parts that
 * place themselves. A 1920 x 1080 canvas is landscape and leaves a 1670 x 1080 screen beside the
 * rail; 1080 x 1920 leaves 1080 x 1728 above the tab bar.
 */
#include "menu/kit/MenuFrame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"

namespace hueworks {

engine::Vector2 MenuFrame::screen() const {
    return landscape ? engine::Vector2{canvas.x - kRail, canvas.y}
                     : engine::Vector2{canvas.x, canvas.y - kFooter};
}

MenuFrame MenuFrame::forCanvas(engine::Vector2 size) {
    // Written as a negation so that NaN also falls back to the phone design. A square canvas
    // counts as portrait.
    if (!(size.x > 0 && size.y > 0)) return {};
    return {size, size.x > size.y};
}

MenuFrame MenuFrame::of(const engine::Component& component) {
    const engine::Canvas* root = nullptr;
    // Keeps overwriting root on the way up, so the outermost canvas wins over nested ones.
    for (const engine::Transform* t = component.transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->getComponent<engine::Canvas>()) root = c;
    return root ? forCanvas(engine::Ui::size(root)) : MenuFrame{};
}

void ScreenArea::layOut(const MenuFrame& frame) {
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    if (!rt) return;
    rt->setAnchors({0, 0}, {1, 1});
    rt->setOffsetMin(frame.landscape ? engine::Vector2{MenuFrame::kRail, 0}
                                     : engine::Vector2{0, MenuFrame::kFooter});
    rt->setOffsetMax({0, 0});
}

void relayOutOnResize(engine::Canvas* root) {
    if (!root) return;
    // The callback holds a Ref, not the raw pointer, so it can tell when the canvas object is
    // gone.
    engine::Ref<engine::GameObject> top(root->gameObject());
    engine::Ui::onLayout(root, [top](engine::Vector2 size) {
        if (!top) return;
        const MenuFrame frame = MenuFrame::forCanvas(size);
        for (FramedLayout* part : top->getComponentsInChildren<FramedLayout>(true)) part->layOut(frame);
    });
}

}  // namespace hueworks
