/*
 * Turns named character tables into pictures, each filled in from a white image. draw finds the
 * table by exact name, has render turn its characters into colours, then mirrors, centres and
 * hue-shifts the result before PictureConverter::finish takes it. Failures return no image and
 * leave the reason in error.
 */
#include "tools/picturemaker/PixelArtBook.h"

#include <algorithm>

#include "game/picture/GridColor.h"
#include "tools/picturemaker/PixelArtTables.h"

namespace hueworks::picturemaker {

const std::vector<ArtTable>& PixelArtBook::tables() {
    // Built on the first call and kept until the program ends, so references into it stay valid.
    static const std::vector<ArtTable> all = [] {
        std::vector<ArtTable> t;
        appendTutorialArt(t);
        return t;
    }();
    return all;
}

// The first row sets the width, so every other row must match it; a table without rows gives a 0x0
// image.
std::optional<PixelImage> PixelArtBook::render(const ArtTable& table, std::string& error) {
    const int h = static_cast<int>(table.rows.size());
    const int w = h ? static_cast<int>(table.rows[0].size()) : 0;
    PixelImage out(w, h, kWhite);
    for (int y = 0; y < h; ++y) {
        if (static_cast<int>(table.rows[y].size()) != w) {
            error = table.name + ": row " + std::to_string(y) + " has another length";
            return std::nullopt;
        }
        for (int x = 0; x < w; ++x) {
            const char s = table.rows[y][x];
            // Skipped before the key lookup, so a key entry for '.' would have no effect.
            if (s == '.') continue;
            auto it = std::find_if(table.key.begin(), table.key.end(),
                                   [&](const ArtKey& k) { return k.symbol == s; });
            if (it == table.key.end()) {
                error = table.name + ": no colour for '" + std::string(1, s) + "'";
                return std::nullopt;
            }
            out.set(x, y, it->color);
        }
    }
    return out;
}

std::optional<PixelImage> PixelArtBook::draw(const std::string& name, int width, int height,
                                             const ConvertOptions& o, std::string& error) {
    const auto& all = tables();
    auto it = std::find_if(all.begin(), all.end(), [&](const ArtTable& t) { return t.name == name; });
    if (it == all.end()) {
        error = "no pixel art named '" + name + "'";
        return std::nullopt;
    }
    auto art = render(*it, error);
    if (!art) return std::nullopt;
    if (o.mirror) art = art->mirrored();
    // Keeps both offsets below from going negative.
    if (art->width() > width || art->height() > height) {
        error = name + " is larger than the picture";
        return std::nullopt;
    }
    PixelImage out(width, height, kWhite);
    // An odd spare pixel goes right or below: art 7 wide in 10 gets 1 column left and 2 right.
    const int ox = (width - art->width()) / 2, oy = (height - art->height()) / 2;
    for (int y = 0; y < art->height(); ++y)
        for (int x = 0; x < art->width(); ++x) out.set(ox + x, oy + y, rotateHue(art->at(x, y), o.hueShift));
    return PictureConverter::finish(out);
}

}  // namespace hueworks::picturemaker
