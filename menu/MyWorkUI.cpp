/*
 * Fits the rectangle to its anchors' width and moves its pivot to the screen's top edge, leaving x
 * and z alone.
 */
#include "menu/MyWorkUI.h"

#include "engine/core/GameObject.h"
#include "engine/io/Screen.h"
#include "engine/ui/RectTransform.h"

namespace hueworks {

void MyWorkUI::start() {
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    if (!rt) return;
    const float h = static_cast<float>(engine::Screen::height());
    rt->setSizeDelta({0, 0.9f * h});
    engine::Vector3 p = rt->position();
    p.y = h;
    rt->setPosition(p);
}

}  // namespace hueworks
