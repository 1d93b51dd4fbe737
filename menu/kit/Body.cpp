/*
 * Sizes the list's scrolling content once, on start, from its child count.
 */
#include "menu/kit/Body.h"

#include "engine/ui/RectTransform.h"
#include "menu/kit/UIManager.h"

namespace hueworks {

void Body::start() {
    if (listContent) UIManager::layOutList(*listContent, listContent->childCount());
}

}  // namespace hueworks
