/*
 * Tidies a finished picture by two alternating steps, merging rare colours and recolouring lone
 * cells, and reports what still breaks the limits. Both steps count colours anew from the picture,
 * and both hold back when they would leave fewer than three colours besides white. For that reason
 * a rare colour or a speck can remain after tidying, and the check may still list it.
 */
#include "game/picture/PaintableCells.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

#include "game/picture/GridColor.h"
#include "game/picture/PaletteReducer.h"

namespace hueworks {

namespace {

// Recolouring specks can make a colour rare, and merging can change which cells stand alone, so
// the two steps repeat; this bounds the repeats.
constexpr int kMaxPasses = 6;

std::map<ColorKey, int> countColors(const PixelImage& picture) {
    std::map<ColorKey, int> counts;
    for (const Color32& c : picture.pixels()) ++counts[ColorKey(c)];
    return counts;
}

int paintColors(const std::map<ColorKey, int>& counts) {
    int n = 0;
    // Only exact white is left out, so the colours are expected to be on the grid already.
    for (const auto& [key, count] : counts) n += key.value == 0xFFFFFFu ? 0 : 1;
    return n;
}

Color32 colorOf(ColorKey key) {
    return Color32{static_cast<std::uint8_t>(key.value >> 16), static_cast<std::uint8_t>(key.value >> 8),
                   static_cast<std::uint8_t>(key.value), 255};
}

bool isSpeck(const PixelImage& p, int x, int y) {
    const Color32 c = p.at(x, y);
    // White needs no painting, so a lone white cell is not a speck.
    if (isGridWhite(c)) return false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if ((dx || dy) && p.contains(x + dx, y + dy) && p.at(x + dx, y + dy) == c) return false;
    return true;
}

// The rarest colour under the limit goes into the colour nearest to it; false when none is left.
bool mergeRarest(PixelImage& p, int rareCells) {
    const auto counts = countColors(p);
    // Checked before each merge, as one merge removes one colour: four may become three, but three
    // stay three.
    if (paintColors(counts) <= kMinPaintColors) return false;
    const ColorKey* rarest = nullptr;
    int fewest = rareCells;
    // The comparison is strict, so a colour with exactly rareCells cells is not rare, and on a tie
    // the lowest key wins.
    for (const auto& [key, count] : counts)
        if (key.value != 0xFFFFFFu && count < fewest) rarest = &key, fewest = count;
    if (!rarest) return false;
    const Color32 from = colorOf(*rarest);
    Color32 into = kWhite;
    int best = -1;
    // White may be the target as well; only the rare colour itself is passed over.
    for (const auto& [key, count] : counts) {
        if (key.value == rarest->value) continue;
        const int d = colorDistance(from, colorOf(key));
        if (best < 0 || d < best) best = d, into = colorOf(key);
    }
    for (Color32& c : p.pixels())
        if (c == from) c = into;
    return true;
}

// Every speck takes the colour most of its eight neighbours share (ties: the nearest colour).
bool clearSpecks(PixelImage& p) {
    auto counts = countColors(p);
    // Specks are found and their neighbours counted in p while results go to out, so the scan
    // order does not affect which colours a cell sees around it.
    PixelImage out = p;
    bool changed = false;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            if (!isSpeck(p, x, y)) continue;
            const Color32 c = p.at(x, y);
            // The reference stays valid while other keys are added to the map, and is not used
            // after its entry is erased below.
            int& own = counts[ColorKey(c)];
            // The last cells of a colour stay when taking them would leave too few colours.
            if (own == 1 && paintColors(counts) <= kMinPaintColors) continue;
            std::map<ColorKey, int> around;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if ((dx || dy) && p.contains(x + dx, y + dy)) ++around[ColorKey(p.at(x + dx, y + dy))];
            Color32 pick = kWhite;
            int most = 0, nearest = 0;
            for (const auto& [key, n] : around) {
                const int d = colorDistance(c, colorOf(key));
                // With four red and four blue neighbours the count is a tie, and the one nearer to
                // c wins. A speck has no neighbour of its own colour, so its own colour is never
                // picked.
                if (n > most || (n == most && d < nearest)) most = n, nearest = d, pick = colorOf(key);
            }
            out.set(x, y, pick);
            // The counts follow the changes cell by cell, so the limit above holds for specks
            // later in the same pass too.
            if (--own == 0) counts.erase(ColorKey(c));
            ++counts[ColorKey(pick)];
            changed = true;
        }
    p = std::move(out);
    return changed;
}

}  // namespace

int rareColorCells(int cellCount) {
    // A 48 x 48 picture has 2304 cells, and 0.002 of that is 4.6, rounded up to 5: colours with 4
    // cells or fewer are rare.
    return static_cast<int>(std::ceil(kRareColorShare * cellCount));
}

PixelImage tidy(const PixelImage& picture) {
    PixelImage p = picture;
    const int rare = rareColorCells(p.width() * p.height());
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        bool changed = false;
        while (mergeRarest(p, rare)) changed = true;
        // clearSpecks stands first because || would skip it whenever a merge had already set
        // changed.
        changed = clearSpecks(p) || changed;
        if (!changed) break;
    }
    return p;
}

// Each kind of problem is tested on its own, so one call lists them together; an empty picture
// fails on the number of colours.
std::vector<std::string> checkPaintable(const PixelImage& picture) {
    std::vector<std::string> problems;
    const auto counts = countColors(picture);
    const int rare = rareColorCells(picture.width() * picture.height());
    for (const auto& [key, count] : counts)
        if (key.value != 0xFFFFFFu && count < rare)
            problems.push_back(
                fmt::format("colour {:06X} has {} cells, fewer than {}", key.value, count, rare));
    int specks = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) specks += isSpeck(picture, x, y) ? 1 : 0;
    if (specks) problems.push_back(fmt::format("{} lone cells with no neighbour of their colour", specks));
    if (paintColors(counts) < kMinPaintColors)
        problems.push_back(
            fmt::format("{} colours to paint, at least {}", paintColors(counts), kMinPaintColors));
    return problems;
}

}  // namespace hueworks
