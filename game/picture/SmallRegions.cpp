/*
 * Recolours small patches of a quantized picture by changing labels, while the palette stays as it
 * is. A flood fill groups cells into regions, and each pass merges the small ones, smallest first,
 * into a neighbouring colour. Merges can join or enlarge regions, so the grouping is rebuilt for
 * every pass until one changes nothing or the pass limit is reached. The same flood fill also
 * counts the cells lying in small regions of a finished picture.
 */
#include "game/picture/SmallRegions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "game/picture/LabColor.h"

namespace hueworks {

namespace {

constexpr int kMaxPasses = 8;

// Each cell's region and the regions' cells, grouped: region r holds cells[start[r] .. start[r + 1]).
template <typename Same>
struct Regions {
    std::vector<int> regionOf, start, cells;

    // Seeds run in cell order, so region numbers follow the lowest cell of each region. same is
    // called just while building; later label changes do not alter the grouping.
    Regions(int width, int height, Same same) : regionOf(static_cast<std::size_t>(width) * height, -1) {
        std::vector<int> stack;
        for (int seed = 0; seed < width * height; ++seed) {
            if (regionOf[seed] >= 0) continue;
            const int id = static_cast<int>(start.size());
            start.push_back(static_cast<int>(cells.size()));
            // A cell is marked when pushed, not when popped, so it cannot enter the stack twice
            // and appears once in cells.
            regionOf[seed] = id;
            stack.push_back(seed);
            while (!stack.empty()) {
                const int c = stack.back();
                stack.pop_back();
                cells.push_back(c);
                const int x = c % width, y = c / width;
                // -1 stands for a neighbour off the grid. The column tests stop a row's last cell
                // from joining the first cell of the next row.
                const int next[4] = {x > 0 ? c - 1 : -1, x + 1 < width ? c + 1 : -1, y > 0 ? c - width : -1,
                                     y + 1 < height ? c + width : -1};
                for (int n : next)
                    if (n >= 0 && regionOf[n] < 0 && same(c, n)) regionOf[n] = id, stack.push_back(n);
            }
        }
        // A closing entry, so that size() works for the last region too. An empty grid has this
        // entry alone and counts 0 regions.
        start.push_back(static_cast<int>(cells.size()));
    }
    int count() const { return static_cast<int>(start.size()) - 1; }
    int size(int r) const { return start[r + 1] - start[r]; }
};

template <typename Same>
Regions(int, int, Same) -> Regions<Same>;

// One pass over the regions found at its start; true when any region changed colour.
bool mergePass(QuantizedImage& image, const std::vector<LabColor>& cells, int width, int height,
               const SmallRegionRules& rules, const std::vector<LabColor>& palette,
               const std::vector<float>& difference) {
    std::vector<int>& label = image.labels;
    const Regions regions(width, height, [&](int a, int b) { return label[a] == label[b]; });
    std::vector<int> small;
    for (int r = 0; r < regions.count(); ++r)
        if (regions.size(r) < rules.minRegion) small.push_back(r);
    // Smallest first, and equal sizes keep region order, so the same input gives the same merges.
    std::stable_sort(small.begin(), small.end(),
                     [&](int a, int b) { return regions.size(a) < regions.size(b); });
    std::vector<int> cellsOf(image.palette.size(), 0);
    for (int l : label) ++cellsOf[l];
    bool changed = false;
    for (int r : small) {
        const int* first = &regions.cells[regions.start[r]];
        const int* last = first + regions.size(r);
        const int own = label[*first];
        // A region holding the last cells of its colour stays, so no colour in use disappears.
        // With minRegion 4 and a colour in regions of 2 and 3 cells, once the 2 have merged, the
        // count is 3 and the other region stays.
        if (std::find(first, last, rules.pinnedCell) != last || cellsOf[own] <= regions.size(r)) continue;
        std::vector<int> around;
        bool grown = false;  // a neighbour took this colour earlier in the pass: looked at again next pass
        for (const int* c = first; c != last; ++c) {
            const int x = *c % width, y = *c / width;
            const int next[4] = {x > 0 ? *c - 1 : -1, x + 1 < width ? *c + 1 : -1, y > 0 ? *c - width : -1,
                                 y + 1 < height ? *c + width : -1};
            for (int n : next) {
                if (n < 0 || regions.regionOf[n] == r) continue;
                // At the start of the pass an outside neighbour could not have this label, or it
                // would be in this region; a match means a merge put it there, and this region is
                // now larger than its recorded size.
                grown = grown || label[n] == own;
                if (label[n] != own && std::find(around.begin(), around.end(), label[n]) == around.end())
                    around.push_back(label[n]);
            }
        }
        if (grown) continue;
        // The neighbouring colour nearest to the region's own cells, so the merge costs least.
        int into = -1;
        float cost = std::numeric_limits<float>::max();
        for (int candidate : around) {
            float sum = 0;
            for (const int* c = first; c != last; ++c)
                sum += std::sqrt(labDistance2(cells[*c], palette[candidate]));
            // On a tie the neighbour found first wins.
            if (sum < cost) cost = sum, into = candidate;
        }
        // The cost is measured from the region's source cells, but the contrast limit compares
        // palette entries, and for the chosen colour alone. into is still -1 when nothing was
        // chosen.
        if (into < 0 || difference[own * palette.size() + into] > rules.keepContrast) continue;
        for (const int* c = first; c != last; ++c) label[*c] = into;
        // The counts must follow each merge, since later regions in this pass are tested against
        // them for the last-cells rule.
        cellsOf[own] -= regions.size(r), cellsOf[into] += regions.size(r);
        changed = true;
    }
    return changed;
}

}  // namespace

void mergeSmallRegions(QuantizedImage& image, const PixelImage& cells, const SmallRegionRules& rules) {
    // No region has fewer than 1 cell, so a minimum of 1 or less leaves nothing to merge. Labels
    // and cells are indexed together and must match in number.
    if (rules.minRegion <= 1 || cells.empty() || image.labels.size() != cells.pixels().size()) return;
    const std::size_t n = image.palette.size();
    std::vector<LabColor> palette, lab;
    for (const Color32& c : image.palette) palette.push_back(toLab(c));
    for (const Color32& c : cells.pixels()) lab.push_back(toLab(c));
    // Worked out once for all passes, since merging changes labels and not the palette.
    std::vector<float> difference(n * n, 0.f);  // entry a·n + b: how far apart entries a and b look
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = 0; b < n; ++b) difference[a * n + b] = ciede2000(palette[a], palette[b]);
    for (int pass = 0; pass < kMaxPasses; ++pass)
        if (!mergePass(image, lab, cells.width(), cells.height(), rules, palette, difference)) break;
}

int cellsInSmallRegions(const PixelImage& picture, int minRegion) {
    const auto& px = picture.pixels();
    const Regions regions(picture.width(), picture.height(), [&](int a, int b) { return px[a] == px[b]; });
    int cells = 0;
    // Adds cells, not regions: sizes 1, 2 and 5 with minRegion 3 give 3.
    for (int r = 0; r < regions.count(); ++r) cells += regions.size(r) < minRegion ? regions.size(r) : 0;
    return cells;
}

}  // namespace hueworks
