/*
 * On start, resizes the tile's options button from the screen width, if one is set: 108 at width
 * 1080.
 */
#include "menu/PictureItemsLocation.h"

#include "engine/io/Screen.h"
#include "engine/ui/RectTransform.h"

namespace hueworks {

void PictureItemsLocation::start() {
    const float side = 0.1f * static_cast<float>(engine::Screen::width());
    if (pictureReplayBtn) pictureReplayBtn->setSizeDelta({side, side});
}

}  // namespace hueworks
