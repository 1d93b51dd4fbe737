#pragma once
// Items wholly under a later opaque rectangle (a panel, a flat board texture) need not be drawn: the
// frame's pixels come out the same, and what lies under the palette bar or under an opaque board
// costs nothing. A one-pixel margin keeps this exact for any rasterisation of the edges.
#include <vector>

#include "engine/render/DrawList.h"

namespace hueworks::host {

class Occlusion {
public:
    // The most opaque rectangles looked at (the largest win); a few cover nearly everything.
    static constexpr std::size_t kMaxOccluders = 16;

    // hidden[i] is set for every item a later opaque quad covers; the result says whether one covers
    // the whole screen (so clearing it first is not needed). cuts[i], when not empty, is a rectangle
    // of a flat quad that a later opaque quad covers: it need not be filled (a pan area under the board).
    static bool find(const engine::DrawList& list, std::vector<char>& hidden,
                     std::vector<engine::Rect>& cuts);
    // A quad that paints every pixel of its rectangle with an opaque colour.
    static bool opaque(const engine::DrawQuad& quad);
};

}  // namespace hueworks::host
