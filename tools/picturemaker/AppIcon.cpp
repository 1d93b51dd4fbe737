/*
 * Draws the application icon from shapes computed per pixel, so no source image is needed. A
 * rounded tile with a rim is laid down first and the heart's cells are painted over it, in
 * positions that scale with the icon size. The writer repeats the drawing for each launcher size
 * instead of shrinking one large image.
 */
#include "tools/picturemaker/AppIcon.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "tools/picturemaker/PngFiles.h"

namespace hueworks::picturemaker {

namespace {

constexpr const char* kHeart[] = {".XX.XX.", "XXXXXXX", "XXXXXXX", ".XXXXX.", "..XXX..", "...X..."};
constexpr Color32 kRows[] = {{255, 102, 153, 255}, {255, 76, 102, 255}, {230, 51, 76, 255},
                             {255, 128, 51, 255},  {255, 178, 51, 255}, {255, 204, 51, 255}};
constexpr Color32 kUnpainted{230, 230, 230, 255};
constexpr Color32 kTile{255, 248, 235, 255};
constexpr Color32 kRim{51, 153, 204, 255};

// Pulls the point into the rectangle of corner centres and measures how far it moved. With size
// 100 and radius 20, (5, 5) moves to (20, 20), a distance of 21.2, and is outside. The radius must
// not exceed half the size, or the clamp bounds cross.
bool insideRounded(double x, double y, double size, double radius) {
    const double cx = std::clamp(x, radius, size - radius), cy = std::clamp(y, radius, size - radius);
    return std::hypot(x - cx, y - cy) <= radius;
}

}  // namespace

PixelImage drawAppIcon(int size) {
    PixelImage icon(size, size);
    const double rim = std::max(1.0, size * 0.04);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            if (!insideRounded(px, py, size, size * 0.2)) continue;
            // The inner shape has its radius reduced by the rim too, which keeps the rim equally
            // wide around the corners.
            const bool inner = insideRounded(px - rim, py - rim, size - 2 * rim, size * 0.2 - rim);
            icon.set(x, y, inner ? kTile : kRim);
        }
    // The heart: 7×6 cells; the last cells of the bottom rows still wait for their colour.
    const double cell = size * 0.72 / 7, ox = (size - 7 * cell) / 2, oy = (size - 6 * cell) / 2 + size * 0.03;
    // Small icons have cells of about three pixels or less, too few to spare for gaps.
    const double gap = size >= 48 ? cell * 0.1 : 0;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c) {
            if (kHeart[r][c] != 'X') continue;
            // Three cells: columns 4 and 5 of row 3, and column 4 of row 4.
            const bool waiting = (r == 3 && c >= 4) || (r == 4 && c == 4);
            // With no gap, one cell's end and the next one's start truncate the same value, so
            // neighbours meet without overlap.
            for (int y = static_cast<int>(oy + r * cell + gap);
                 y < static_cast<int>(oy + (r + 1) * cell - gap); ++y)
                for (int x = static_cast<int>(ox + c * cell + gap);
                     x < static_cast<int>(ox + (c + 1) * cell - gap); ++x)
                    icon.plot(x, y, waiting ? kUnpainted : kRows[r]);
        }
    return icon;
}

bool writeAppIcons(const std::string& folder) {
    bool ok = true;
    for (int size : {16, 32, 48, 64, 128, 256, 512}) {
        const auto path = std::filesystem::path(folder) / ("hueworks-" + std::to_string(size) + ".png");
        // The write stands before ok, so one failed file does not skip the later sizes.
        ok = writePng(path.string(), drawAppIcon(size)) && ok;
    }
    return ok;
}

}  // namespace hueworks::picturemaker
