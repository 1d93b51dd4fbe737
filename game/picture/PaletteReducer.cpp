/*
 * Snaps and counts the colours, then repeatedly folds one entry into another until few enough
 * remain. Merged entries stay in the list and point to their target, so each original colour can
 * be traced to its representative at the end. No colour is averaged: a representative is one of
 * the image's own snapped colours.
 */
#include "game/picture/PaletteReducer.h"

#include <limits>
#include <vector>

#include "game/picture/GridColor.h"

namespace hueworks {

namespace {

struct Entry {
    Color32 color;
    long count = 0;
    // A value of -1 marks a live entry; otherwise it is the index of the entry that absorbed this
    // one.
    int mergedInto = -1;
};

// Follows the chain to a live entry. It ends because only live entries are merged, and only into
// other live ones.
int resolve(const std::vector<Entry>& entries, int i) {
    while (entries[i].mergedInto >= 0) i = entries[i].mergedInto;
    return i;
}

// Finds the live pair whose merge loses least; the smaller colour goes into the larger one.
bool cheapestMerge(const std::vector<Entry>& entries, int& from, int& into) {
    double best = std::numeric_limits<double>::max();
    for (std::size_t a = 0; a < entries.size(); ++a) {
        if (entries[a].mergedInto >= 0 || isGridWhite(entries[a].color)) continue;
        for (std::size_t b = 0; b < entries.size(); ++b) {
            if (a == b || entries[b].mergedInto >= 0) continue;
            // A smaller colour is no target for a larger one, except white, which can absorb a
            // colour of any size.
            if (entries[b].count < entries[a].count && !isGridWhite(entries[b].color)) continue;
            const double cost =
                static_cast<double>(entries[a].count) * colorDistance(entries[a].color, entries[b].color);
            if (cost < best) best = cost, from = static_cast<int>(a), into = static_cast<int>(b);
        }
    }
    return best < std::numeric_limits<double>::max();
}

}  // namespace

std::map<ColorKey, Color32> PaletteReducer::mapping(const PixelImage& opaque, int maxColors) {
    std::map<ColorKey, int> slot;
    std::vector<Entry> entries;
    for (const Color32& px : opaque.pixels()) {
        const Color32 c = snapColor(px);
        auto [it, added] = slot.emplace(ColorKey(c), static_cast<int>(entries.size()));
        if (added) entries.push_back(Entry{c});
        ++entries[it->second].count;
    }
    auto liveColors = [&] {
        int n = 0;
        for (const Entry& e : entries) n += e.mergedInto < 0 && !isGridWhite(e.color) ? 1 : 0;
        return n;
    };
    int live = liveColors();
    while (live > maxColors) {
        int from = -1, into = -1;
        // With a single colour, no white and a limit of 0 there is no pair left, so the result may
        // exceed the limit.
        if (!cheapestMerge(entries, from, into)) break;
        // The target takes over the pixels, which makes moving it later cost more.
        entries[into].count += entries[from].count;
        entries[from].mergedInto = into;
        --live;
    }
    std::map<ColorKey, Color32> out;
    for (const auto& [key, index] : slot) out.emplace(key, entries[resolve(entries, index)].color);
    return out;
}

PixelImage PaletteReducer::reduce(const PixelImage& opaque, int maxColors) {
    const auto map = mapping(opaque, maxColors);
    PixelImage out(opaque.width(), opaque.height());
    for (int y = 0; y < opaque.height(); ++y)
        for (int x = 0; x < opaque.width(); ++x) out.set(x, y, map.at(ColorKey(snapColor(opaque.at(x, y)))));
    return out;
}

}  // namespace hueworks
