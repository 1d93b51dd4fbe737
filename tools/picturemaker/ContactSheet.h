#pragma once
// One image showing every picture of a category, enlarged with square pixels, with its name;
// large pictures get a gold frame and locked ones a grey name.
#include <optional>
#include <string>
#include <vector>

#include "game/picture/PixelImage.h"

namespace hueworks::picturemaker {

struct SheetItem {
    std::string name;
    PixelImage picture;
    bool locked = false;
};

class ContactSheet {
public:
    static constexpr int kTile = 160;  // at least; larger pictures widen every tile of their sheet
    static constexpr int kColumns = 8;
    static constexpr int kSheetWidth = 1400;
    // The font draws the names; without it the sheet has no labels.
    static PixelImage compose(const std::vector<SheetItem>& items, const std::string& fontPath);
};

}  // namespace hueworks::picturemaker
