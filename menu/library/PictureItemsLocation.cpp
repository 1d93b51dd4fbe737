/*
 * Makes the options button square at start, sized from the design width, if one is set.
 */
#include "menu/library/PictureItemsLocation.h"

#include "engine/ui/RectTransform.h"
#include "menu/kit/MenuFrame.h"

namespace hueworks {

void PictureItemsLocation::start() {
    const float side = 0.1f * MenuFrame::kW;
    if (pictureReplayBtn) pictureReplayBtn->setSizeDelta({side, side});
}

}  // namespace hueworks
