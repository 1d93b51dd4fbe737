/*
 * Puts its own rect at its anchor when it starts and sets its height delta to a fifth of
 * MenuFrame::kH, doing nothing without a RectTransform.
 */
#include "menu/kit/Title.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "menu/kit/MenuFrame.h"

namespace hueworks {

void Title::start() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) return;
    rect->setAnchoredPosition({0, 0});
    rect->setSizeDelta({0, 0.2f * MenuFrame::kH});
}

}  // namespace hueworks
