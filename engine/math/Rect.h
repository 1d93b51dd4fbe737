/*
 * A corner and a size are stored, and the far edges are computed from them on demand. The tests
 * assume width and height are not negative, which nothing here enforces.
 */
#pragma once
// An axis-aligned rectangle: position is the bottom-left corner, y up.
#include "engine/math/Vector2.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    friend constexpr bool operator==(const Rect&, const Rect&) = default;

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vector2 size() const { return {width, height}; }
    // The low edges belong to the rectangle and the high edges do not, so a point on the border of
    // two adjoining tiles falls in just one.
    constexpr bool contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    // Strict comparisons mean that rectangles which merely share an edge do not overlap.
    constexpr bool overlaps(const Rect& o) const {
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
    // hi should not be below lo on either axis, or the size comes out negative and contains()
    // rejects every point.
    static constexpr Rect minMax(Vector2 lo, Vector2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
};

}  // namespace engine
