/*
 * Stretches its rectangle to the parent at start; a plain Transform is left alone.
 */
#include "menu/mywork/MyWorkUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace hueworks {

void MyWorkUI::start() {
    if (auto* rt = dynamic_cast<engine::RectTransform*>(transform())) rt->stretchToParent();
}

}  // namespace hueworks
