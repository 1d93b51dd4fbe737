/*
 * Lays pictures out on one sheet as a grid of equal tiles, each with a line of text below it
 * giving name, size and lock state. The largest picture sets the tile size, the tile size sets the
 * number of columns, and both set the sheet's size before anything is drawn. Each picture is then
 * enlarged by a whole factor and centred in its tile.
 */
#include "tools/picturemaker/ContactSheet.h"

#include <algorithm>

#include "game/picture/PictureRules.h"
#include "tools/picturemaker/LetterArt.h"

namespace hueworks::picturemaker {

namespace {

constexpr int kGap = 12;
constexpr int kLabel = 20;
constexpr Color32 kBackground{220, 220, 220, 255};
constexpr Color32 kGold{230, 178, 0, 255};

// Stops at the first character that can't be rasterized, so the rest of that label is left out.
void drawText(PixelImage& sheet, const std::string& fontPath, const std::string& text, int x, int y,
              Color32 ink) {
    std::string error;
    for (char ch : text) {
        if (ch == ' ') {
            x += 5;
            continue;
        }
        auto glyph = LetterArt::rasterize(fontPath, static_cast<unsigned char>(ch), 14, error);
        if (!glyph) return;
        const int base = y + (ch == '_' ? 12 - glyph->height() + 2 : 12 - glyph->height());
        for (int gy = 0; gy < glyph->height(); ++gy)
            for (int gx = 0; gx < glyph->width(); ++gx)
                if (glyph->at(gx, gy).a) sheet.plot(x + gx, base + gy, ink);
        x += glyph->width() + 1;
    }
}

}  // namespace

PixelImage ContactSheet::compose(const std::vector<SheetItem>& items, const std::string& fontPath) {
    // Large pictures get tiles that show every cell at least once, and fewer columns.
    int largest = 0;
    for (const SheetItem& item : items)
        largest = std::max({largest, item.picture.width(), item.picture.height()});
    const int tile = std::max(kTile, largest + 16);
    // Never more columns than items, and at least one, so an empty list does not divide by zero
    // below.
    const int cols = std::min<int>(std::clamp(kSheetWidth / (tile + kGap), 2, kColumns),
                                   std::max<int>(1, static_cast<int>(items.size())));
    // Rounds up: 7 items in 3 columns take 3 rows.
    const int rows = (static_cast<int>(items.size()) + cols - 1) / cols;
    const int cell = tile + kGap;
    PixelImage sheet(kGap + cols * cell, kGap + rows * (cell + kLabel), kBackground);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const SheetItem& item = items[i];
        const int cx = kGap + static_cast<int>(i % cols) * cell,
                  cy = kGap + static_cast<int>(i / cols) * (cell + kLabel);
        const int side = std::max(item.picture.width(), item.picture.height());
        // A side of 32 in a tile of 200 gives 196 / 32 = 6, so 192 pixels. The inner max guards
        // against dividing by zero for an empty picture.
        const int factor = std::max(1, (tile - 4) / std::max(side, 1));
        const PixelImage big = item.picture.upscaled(factor);
        const int ox = cx + (tile - big.width()) / 2, oy = cy + (tile - big.height()) / 2;
        // The gold is a filled block drawn first; the picture then covers its middle and leaves a
        // border 3 pixels wide.
        if (item.picture.width() >= kLargeWidth)
            for (int y = oy - 3; y < oy + big.height() + 3; ++y)
                for (int x = ox - 3; x < ox + big.width() + 3; ++x) sheet.plot(x, y, kGold);
        for (int y = 0; y < big.height(); ++y)
            for (int x = 0; x < big.width(); ++x) sheet.plot(ox + x, oy + y, big.at(x, y));
        const std::string label = item.name + " " + std::to_string(item.picture.width()) + "x" +
                                  std::to_string(item.picture.height()) + (item.locked ? " locked" : "");
        drawText(sheet, fontPath, label, cx + 2, cy + tile + 4,
                 item.locked ? Color32{120, 120, 120, 255} : Color32{20, 20, 20, 255});
    }
    return sheet;
}

}  // namespace hueworks::picturemaker
