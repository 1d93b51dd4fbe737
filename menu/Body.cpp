/*
 * Hands the list content and its current child count to the shared list layout once, on start;
 * rows added later are not counted.
 */
#include "menu/Body.h"

#include "engine/ui/RectTransform.h"
#include "menu/UIManager.h"

namespace hueworks {

void Body::start() {
    if (listContent) UIManager::layOutList(*listContent, listContent->childCount());
}

}  // namespace hueworks
