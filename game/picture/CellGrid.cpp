/*
 * Turns an image into numbered cells with a shared palette, and measures connected areas of one
 * colour. Both parts rely on the same mirrored numbering, where indices run right to left along a
 * row.
 */
#include "game/picture/CellGrid.h"

#include <algorithm>

#include "game/picture/GridColor.h"

namespace hueworks {

CellGrid CellGrid::fromImage(const PixelImage& image) {
    CellGrid g;
    g.width = image.width();
    g.height = image.height();
    g.cellColor.reserve(static_cast<std::size_t>(g.width) * g.height);
    for (int i = 0; i < g.width * g.height; ++i) {
        // Same mapping as columnOf and rowOf: at width 3, cell 0 reads x = 2, y = 0 and cell 3
        // reads x = 2, y = 1. Snapping first lets close shades share an entry.
        const Color32 c = snapColor(image.at(g.width - 1 - i % g.width, i / g.width));
        auto it = std::find(g.palette.begin(), g.palette.end(), c);
        // For a new colour this is the palette's old size, the index it is about to get; push_back
        // may invalidate the iterator.
        const int k = static_cast<int>(it - g.palette.begin());
        if (it == g.palette.end()) {
            g.palette.push_back(c);
            g.cellCount.push_back(0);
        }
        g.cellColor.push_back(k);
        ++g.cellCount[k];
    }
    return g;
}

int CellGrid::patchSize(int start) const {
    if (start < 0 || start >= cellCountTotal()) return 0;
    const int colour = cellColor[start];
    std::vector<char> seen(cellColor.size(), 0);
    std::vector<int> stack{start};
    seen[start] = 1;
    int size = 0;
    while (!stack.empty()) {
        const int cell = stack.back();
        stack.pop_back();
        ++size;
        const int col = columnOf(cell), row = rowOf(cell);
        const int next[4][2] = {{col - 1, row}, {col + 1, row}, {col, row - 1}, {col, row + 1}};
        for (const auto& n : next) {
            // Checked before cellAt, since column -1 would otherwise give the first index of the
            // next row.
            if (n[0] < 0 || n[1] < 0 || n[0] >= width || n[1] >= height) continue;
            const int other = cellAt(n[0], n[1]);
            if (!seen[other] && cellColor[other] == colour) {
                // Marked when pushed, not when popped, so no cell is stacked or counted twice.
                seen[other] = 1;
                stack.push_back(other);
            }
        }
    }
    return size;
}

}  // namespace hueworks
