#pragma once
// Regions a player can paint: a region is a patch of cells of one colour joined by their edges. Regions
// smaller than a minimum are specks to hunt for, so each goes into the neighbouring colour that looks
// closest to its cells, unless every neighbour differs from it strongly (an eye, a highlight) or it holds the
// last cells of its colour.
#include <vector>

#include "game/picture/ColorQuantizer.h"

namespace hueworks {

struct SmallRegionRules {
    int minRegion = 3;        // regions of fewer cells are merged...
    float keepContrast = 30;  // ...unless the closest neighbouring colour is further (CIEDE2000)
    int pinnedCell = -1;      // a cell whose region is never merged (the white top-right cell)
};

// image: the palette and labels of `cells` (the colours the labels stand for), labels changed in place.
void mergeSmallRegions(QuantizedImage& image, const PixelImage& cells, const SmallRegionRules& rules);
// Cells in regions of fewer than minRegion cells.
int cellsInSmallRegions(const PixelImage& picture, int minRegion);

}  // namespace hueworks
