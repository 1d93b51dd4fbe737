/*
 * Composes a scene as a list of flat coloured layers, painted in the order they are added. A World
 * holds the random generator and the growing scene; drawSetting calls its shape helpers from the
 * far background forward and returns a Stage that says where the ground is, where subjects stand
 * and which boxes to leave free. compose then lets SubjectLayout place the subjects on that stage,
 * with the same generator, and adds their layers on top. Sizes are mostly fractions of the
 * picture's width and height, so a setting scales with the picture.
 */
#include "tools/picturemaker/WorldArt.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "tools/picturemaker/SubjectLayout.h"

namespace hueworks::picturemaker {

namespace {

// Takes 0xRRGGBB, each cast keeping only the low byte: 0xCC8033 becomes 204, 128, 51. Alpha is
// always opaque.
Color32 hex(unsigned v) {
    return Color32{static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
                   static_cast<std::uint8_t>(v), 255};
}

// t runs from 0 (all a) to 1 (all b); outside that range a channel could leave 0 to 255 and not
// fit its byte. Mixing 204 with 255 at 0.5 gives 229.5, rounded to 230.
Color32 mix(Color32 a, Color32 b, double t) {
    auto m = [t](int x, int y) { return static_cast<std::uint8_t>(std::lround(x + (y - x) * t)); };
    return Color32{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), 255};
}

// Draws a setting layer by layer; every choice comes from the seed, so a recipe always gives the
// same picture.
class World {
public:
    // The same width and height serve as the drawing coordinates and as the scene's size, with y
    // growing downwards.
    World(unsigned seed, double w, double h) : rng_(seed), w_(w), h_(h) {
        scene_.width = w, scene_.height = h;
    }

    // Uses the upper 24 of the generator's 32 bits, divided by 2 to the 24th, so the result can be
    // 0 but never 1.
    double rnd() { return static_cast<double>(rng_() >> 8) / static_cast<double>(1u << 24); }
    double between(double a, double b) { return a + (b - a) * rnd(); }
    // Gives 0 to n - 1; n must be above 0, as the remainder by zero is undefined.
    int pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
    template <class T>
    const T& pickOf(const std::vector<T>& v) {
        // The list must not be empty. The reference points into it, so when a braced list is
        // passed the value has to be used within the same expression, as the callers below do.
        return v[static_cast<std::size_t>(pick(static_cast<int>(v.size())))];
    }

    // The meaning of the numbers depends on the kind: for a rectangle x, y is the top left corner
    // and w, h the size, while for an ellipse x, y is the centre and w, h are the radii.
    static SceneLayer shape(SceneLayer::Kind kind, Color32 c, double x, double y, double w, double h) {
        SceneLayer l;
        l.kind = kind, l.color = c, l.x = x, l.y = y, l.w = w, l.h = h;
        return l;
    }
    void rect(Color32 c, double x, double y, double w, double h) {
        add(shape(SceneLayer::Rect, c, x, y, w, h));
    }
    void ellipse(Color32 c, double x, double y, double rx, double ry) {
        add(shape(SceneLayer::Ellipse, c, x, y, rx, ry));
    }
    // The first corner travels in x, y and the others in x2 to y3. Width and height stay 0, so
    // lastBox after a triangle gives an empty box.
    void tri(Color32 c, double x1, double y1, double x2, double y2, double x3, double y3) {
        SceneLayer l = shape(SceneLayer::Triangle, c, x1, y1, 0, 0);
        l.x2 = x2, l.y2 = y2, l.x3 = x3, l.y3 = y3;
        add(l);
    }
    void pattern(Color32 c, SceneLayer::Motif m, double x, double y, double w, double h, double spacing,
                 double size) {
        // A pattern has no corners, so x2 and y2 carry its spacing and motif size instead.
        SceneLayer l = shape(SceneLayer::Pattern, c, x, y, w, h);
        l.motif = m, l.x2 = spacing, l.y2 = size;
        add(l);
    }
    // Horizontal bands from `top` to `bottom` between y0 and y1: a banded sky or sea.
    void bands(Color32 top, Color32 bottom, int n, double y0, double y1) {
        // The last band gets exactly the bottom colour: five bands mix at 0, 0.25, 0.5, 0.75 and
        // 1. A single band would divide by zero, hence the test on n. The extra 0.5 of height
        // makes neighbours overlap so no gap shows between them. Bands always span the whole
        // width.
        for (int i = 0; i < n; ++i)
            rect(mix(top, bottom, n > 1 ? static_cast<double>(i) / (n - 1) : 0), 0, y0 + (y1 - y0) * i / n,
                 w_, (y1 - y0) / n + 0.5);
    }
    // One ellipse per equal slot of the width, shifted at random inside it. With a width of 100
    // and three hills a slot is 33.3 wide and the radius 23.3 to 40, so they run together into a
    // ridge. The ellipses are centred on baseY, so callers usually draw the ground afterwards to
    // hide the lower halves.
    void hills(Color32 c, double baseY, int count, double height) {
        for (int i = 0; i < count; ++i) {
            const double x = w_ * (i + between(0.1, 0.9)) / count, rx = w_ * between(0.35, 0.6) / count * 2;
            ellipse(c, x, baseY, rx, height * between(0.6, 1.0));
        }
    }
    // Each cloud is a wide ellipse with a smaller one low on its left and another high on its
    // right, all in one colour so that they merge. Slots spread the clouds over the width.
    void clouds(int n, double y0, double y1, Color32 c) {
        for (int i = 0; i < n; ++i) {
            const double x = w_ * (i + between(0.15, 0.85)) / n, y = between(y0, y1),
                         r = w_ * between(0.05, 0.08);
            ellipse(c, x, y, r * 1.6, r * 0.7);
            ellipse(c, x - r * 0.6, y + r * 0.1, r * 0.8, r * 0.6);
            ellipse(c, x + r * 0.3, y - r * 0.35, r * 0.8, r * 0.7);
        }
    }
    void stars(int n, double y1, Color32 c) {
        for (int i = 0; i < n; ++i) {
            // The floor of 0.7 keeps stars visible in small pictures: at a width of 64 the random
            // radius would be only 0.38 to 0.77.
            const double r = std::max(0.7, w_ * between(0.006, 0.012));
            ellipse(c, between(2, w_ - 2), between(2, y1), r, r);
        }
    }
    // groundY is the foot of the trunk. The trunk rises to 0.9 of size and the crown spans 0.6 to
    // 1.5, so the crown, drawn later, hides the trunk's upper end.
    void roundTree(double x, double groundY, double size, Color32 crown, Color32 shade) {
        rect(hex(0x8C5A2B), x - size * 0.08, groundY - size * 0.9, size * 0.16, size * 0.9);
        ellipse(crown, x, groundY - size * 1.05, size * 0.5, size * 0.45);
        ellipse(shade, x + size * 0.18, groundY - size * 0.9, size * 0.28, size * 0.24);
    }
    void pineTree(double x, double groundY, double size, Color32 green, Color32 snow, bool snowy) {
        rect(hex(0x66401A), x - size * 0.07, groundY - size * 0.35, size * 0.14, size * 0.35);
        // Tiers go from top to bottom, each wider and painted over the foot of the one above.
        // Their tips lie 1.3, 1.0 and 0.7 of size above the ground and their bases 0.8, 0.5 and
        // 0.2, so the lowest base covers the top of the trunk, which ends at 0.35. A snow cap is
        // 0.35 of the half width where the green is 0.36, just inside its edge.
        for (int i = 0; i < 3; ++i) {
            const double top = groundY - size * (1.3 - i * 0.3), half = size * (0.28 + i * 0.1);
            tri(green, x, top, x - half, top + size * 0.5, x + half, top + size * 0.5);
            if (snowy)
                tri(snow, x, top, x - half * 0.35, top + size * 0.18, x + half * 0.35, top + size * 0.18);
        }
    }
    // x is the left wall and groundY the foot. The roof's base lies at 0.68 of size, slightly
    // below the wall's top at 0.7, so no sky shows between them; the eaves stick out by 0.12 on
    // both sides.
    void house(double x, double groundY, double size, Color32 wall, Color32 roof) {
        rect(wall, x, groundY - size * 0.7, size, size * 0.7);
        tri(roof, x - size * 0.12, groundY - size * 0.68, x + size * 0.5, groundY - size * 1.15,
            x + size * 1.12, groundY - size * 0.68);
        rect(hex(0x804D26), x + size * 0.4, groundY - size * 0.38, size * 0.2, size * 0.38);
        rect(hex(0x99CCFF), x + size * 0.1, groundY - size * 0.55, size * 0.2, size * 0.18);
        rect(hex(0x99CCFF), x + size * 0.7, groundY - size * 0.55, size * 0.2, size * 0.18);
    }
    void flowers(int n, double y0, double y1, const std::vector<unsigned>& colours) {
        for (int i = 0; i < n; ++i) {
            // Like the stars, flowers have a least radius, here 0.9, which takes over below a
            // width of 75.
            const double x = between(2, w_ - 2), y = between(y0, y1), r = std::max(0.9, w_ * 0.012);
            ellipse(hex(pickOf(colours)), x, y, r, r);
        }
    }

    // The box of the last shape drawn (an ellipse's is round its radii).
    StageBox lastBox() const {
        // Needs at least one layer, since back() on an empty list is undefined. A circle of radius
        // 7 at (50, 20) gives the box 43, 13, 14, 14.
        const SceneLayer& l = scene_.layers.back();
        return l.kind == SceneLayer::Ellipse ? StageBox{l.x - l.w, l.y - l.h, 2 * l.w, 2 * l.h}
                                             : StageBox{l.x, l.y, l.w, l.h};
    }
    double w() const { return w_; }
    double h() const { return h_; }
    // Moves the scene out, so it has to be the last call on this World.
    Scene take() { return std::move(scene_); }
    void add(SceneLayer l) { scene_.layers.push_back(std::move(l)); }

private:
    // Each random choice advances this one generator. Adding, removing or reordering a draw
    // changes every later choice, and so the picture an existing seed gives.
    std::mt19937 rng_;
    double w_, h_;
    Scene scene_;
};

// Draws the named setting and describes its stage. bare means that no subjects will follow; many
// settings then add trees, a house or other props to fill the scene. Names are not checked here:
// one without a branch ends in the final else and becomes a pattern.
Stage drawSetting(World& s, const std::string& name, bool bare) {
    const double W = s.w(), H = s.h();
    Stage st;
    // Drawn before the branches, so it uses up a random number even in settings that set their own
    // floor. y grows downwards: the horizon lies 55 to 70 percent down the picture.
    const double g = H * s.between(0.55, 0.7);  // horizon
    st.groundTop = g / H;
    // Stage heights are fractions of the picture's height. With H 100, g 60 and a draw of 0.7 the
    // subjects stand at 88, stored as 0.88. The lowest horizon with the largest draw would give
    // 0.94, which the cap brings to 0.93.
    st.standAt = std::min(0.93, (g + (H - g) * s.between(0.55, 0.8)) / H);
    if (name == "meadow" || name == "spring" || name == "farm" || name == "pond") {
        const bool spring = name == "spring";
        s.bands(hex(s.pickOf<unsigned>({0x66B2FF, 0x4C99E6, 0x80CCFF})), hex(spring ? 0xE6F2FF : 0xCCE6FF), 5,
                0, g);
        s.ellipse(hex(0xFFE64C), W * s.between(0.1, 0.9), H * s.between(0.1, 0.2), W * 0.07, W * 0.07);
        // Reads the layer added last, so it has to follow the sun directly; after the clouds it
        // would report part of a cloud.
        st.keepClear.push_back(s.lastBox());
        s.clouds(s.pick(2) + 2, H * 0.08, g * 0.5, hex(0xF2F2F2));
        s.hills(hex(0x99D966), g + H * 0.06, s.pick(2) + 2, H * s.between(0.12, 0.2));
        s.rect(hex(spring ? 0x80CC4C : 0x66B233), 0, g, W, H - g);
        s.rect(hex(0x4C9933), 0, H - H * 0.08, W, H * 0.08);
        if (name == "farm") {
            // The barn stands left or right, leaving the middle open. At 0.62 it ends at 0.92 of
            // the width, and its roof at 0.944, still inside the picture.
            const double bx = s.pickOf<double>({0.05, 0.62}) * W, size = W * 0.3;
            s.rect(hex(0xCC3333), bx, g - size * 0.55, size, size * 0.75);
            s.tri(hex(0x802626), bx - size * 0.08, g - size * 0.53, bx + size * 0.5, g - size * 0.95,
                  bx + size * 1.08, g - size * 0.53);
            s.rect(hex(0xF2E6CC), bx + size * 0.35, g - size * 0.3, size * 0.3, size * 0.5);
            // The fence is a strip of columns for the posts, crossed by a thin rail that starts 2
            // percent of the height below their tops.
            s.pattern(hex(0xB28059), SceneLayer::Columns, 0, g + H * 0.1, W, H * 0.07, W * 0.06, W * 0.015);
            s.rect(hex(0xB28059), 0, g + H * 0.12, W, H * 0.015);
        }
        if (name == "pond") {
            const double px = W * s.between(0.3, 0.7);
            // The lighter ellipse lies wholly inside the darker one, covering 24 to 60 percent of
            // the ground's depth against 17 to 73, which leaves a dark rim of water.
            s.ellipse(hex(0x4C99CC), px, g + (H - g) * 0.45, W * 0.38, (H - g) * 0.28);
            s.ellipse(hex(0x66B2E6), px, g + (H - g) * 0.42, W * 0.3, (H - g) * 0.18);
            for (int i = 0; i < 3; ++i)
                s.ellipse(hex(0x33994C), px + W * s.between(-0.25, 0.25), g + (H - g) * s.between(0.35, 0.6),
                          W * 0.04, W * 0.018);
        }
        s.flowers(bare ? 26 : 12, g + 2, H - 2, {0xFF6680, 0xFFE64C, 0xE6B2FF, 0xFF9933});
        if (bare) {
            for (int i = 0; i < 3; ++i) {
                // Tree centres start from 0.12, 0.5 and 0.88 of the width, each moved by up to
                // 0.05.
                const double x = W * (0.12 + i * 0.38 + s.between(-0.05, 0.05));
                s.roundTree(x, g + H * s.between(0.05, 0.15), H * s.between(0.25, 0.35), hex(0x4CB233),
                            hex(0x339926));
            }
            s.house(W * s.between(0.3, 0.5), g + H * 0.12, W * 0.22, hex(0xFFE6B2), hex(0xCC4C33));
        }
        // The first stand line lies at least 55 percent down the ground, so this picks the height
        // of the pond's centre: with H 100 and g 60 it is 0.78.
        if (name == "pond") st.standAt = std::min(st.standAt, (g + (H - g) * 0.45) / H);
    } else if (name == "autumn") {
        s.bands(hex(0xFFB266), hex(0xFFE6B2), 5, 0, g);
        s.ellipse(hex(0xFF8033), W * s.between(0.15, 0.85), H * 0.18, W * 0.08, W * 0.08);
        st.keepClear.push_back(s.lastBox());
        s.hills(hex(0xCC8033), g + H * 0.05, 3, H * 0.15);
        s.rect(hex(0xB2802B), 0, g, W, H - g);
        s.pattern(hex(0x996626), SceneLayer::Stripes, 0, g + 2, W, H - g, H * 0.09, H * 0.025);
        const std::vector<unsigned> crowns{0xE6661A, 0xCC3319, 0xF2B233, 0xB24C1A};
        for (int i = 0; i < (bare ? 4 : 2); ++i) {
            // Without subjects four trees spread evenly from 0.1 to 0.91 of the width. With
            // subjects two trees each pick an edge, possibly the same one, and the middle stays
            // free. The final shift is in picture units, not a fraction of the width.
            const double x = W * (bare ? 0.1 + i * 0.27 : s.pickOf<double>({0.1, 0.9})) + s.between(-3, 3);
            s.roundTree(x, g + H * s.between(0.04, 0.12), H * s.between(0.25, 0.38), hex(s.pickOf(crowns)),
                        hex(s.pickOf(crowns)));
        }
        s.flowers(16, g + 2, H - 2, {0xE6661A, 0xCC3319, 0xF2B233});
    } else if (name == "winter" || name == "fireside-out") {
        // Half of the draws give a dusk sky, and only that one gets stars.
        const bool dusk = s.pick(2) == 0;
        s.bands(hex(dusk ? 0x334C99 : 0x80B2E6), hex(dusk ? 0xE699B2 : 0xE6F2FF), 6, 0, g);
        if (dusk) s.stars(10, g * 0.5, hex(0xFFFFB2));
        s.tri(hex(0x99B2CC), W * 0.05, g, W * 0.3, g - H * 0.3, W * 0.6, g);
        // The cap shares the mountain's tip and stays within its slopes: a tenth of the height
        // down, the left slope is at 0.217 of the width and the cap starts at 0.22.
        s.tri(hex(0xCCE6FF), W * 0.22, g - H * 0.2, W * 0.3, g - H * 0.3, W * 0.38, g - H * 0.2);
        s.tri(hex(0x8099B2), W * 0.45, g, W * 0.75, g - H * 0.38, W * 1.05, g);
        s.tri(hex(0xCCE6FF), W * 0.65, g - H * 0.27, W * 0.75, g - H * 0.38, W * 0.85, g - H * 0.27);
        s.hills(hex(0xE6F2FF), g + H * 0.05, 3, H * 0.1);
        s.rect(hex(0xCCE6FF), 0, g, W, H - g);
        s.rect(hex(0xB2CCE6), 0, H - H * 0.07, W, H * 0.07);
        for (int i = 0; i < (bare ? 5 : 2); ++i)
            s.pineTree(W * (bare ? 0.08 + i * 0.21 : s.pickOf<double>({0.08, 0.92})),
                       g + H * s.between(0.04, 0.14), H * s.between(0.22, 0.32), hex(0x1A6640), hex(0xF2F2F2),
                       true);
        if (bare) s.house(W * s.between(0.35, 0.5), g + H * 0.16, W * 0.2, hex(0xCC804C), hex(0x80334C));
        // The falling snow comes last so that it also lies over mountains and trees, but its area
        // ends at the horizon.
        s.pattern(hex(0xF2F2F2), SceneLayer::Dots, 0, 0, W, g, W * 0.09, W * 0.012);
    } else if (name == "night") {
        s.bands(hex(0x0D1A40), hex(0x334C80), 5, 0, g);
        s.stars(18, g * 0.8, hex(0xFFFF99));
        // The moon follows the stars so that it covers those behind it.
        s.ellipse(hex(0xFFF2B2), W * s.between(0.15, 0.85), H * 0.17, W * 0.08, W * 0.08);
        st.keepClear.push_back(s.lastBox());
        s.hills(hex(0x264026), g + H * 0.06, 3, H * 0.16);
        s.rect(hex(0x1A331A), 0, g, W, H - g);
        if (bare) {
            for (int i = 0; i < 4; ++i)
                s.pineTree(W * (0.1 + i * 0.27), g + H * s.between(0.04, 0.1), H * s.between(0.25, 0.35),
                           hex(0x0D2619), hex(0), false);
            s.house(W * s.between(0.3, 0.5), g + H * 0.14, W * 0.22, hex(0x4C4C66), hex(0x332633));
        }
        s.flowers(10, g + 3, H - 2, {0xFFFF99, 0xCCFF66});
    } else if (name == "sunset") {
        s.bands(hex(0x663399), hex(0xFFB24C), 6, 0, g);
        // The sun is centred on the horizon, so the hills and ground drawn next hide its lower
        // half. The box kept clear still covers the whole disc.
        s.ellipse(hex(0xFF664C), W * s.between(0.3, 0.7), g, W * 0.16, W * 0.16);
        st.keepClear.push_back(s.lastBox());
        s.hills(hex(0x4C1A4C), g + H * 0.04, 3, H * 0.14);
        s.rect(hex(0x331A33), 0, g, W, H - g);
        // Repaints the lower 70 percent of the ground with bands that darken towards the viewer;
        // the plain strip above them stays as a dark shore.
        s.bands(hex(0xCC4C4C), hex(0x4C1A4C), 4, g + (H - g) * 0.3, H);
        if (bare) {
            for (int i = 0; i < 3; ++i)
                s.roundTree(W * (0.1 + i * 0.4), g + H * 0.08, H * s.between(0.25, 0.35), hex(0x1A0D1A),
                            hex(0x26131A));
        }
    } else if (name == "beach") {
        // The shoreline, 30 to 45 percent of the way from the horizon to the bottom edge: sea lies
        // above it and sand below.
        const double sea = g + (H - g) * s.between(0.3, 0.45);
        s.bands(hex(0x4CB2FF), hex(0xCCF2FF), 4, 0, g);
        s.ellipse(hex(0xFFE633), W * s.between(0.1, 0.9), H * 0.15, W * 0.08, W * 0.08);
        st.keepClear.push_back(s.lastBox());
        s.clouds(2, H * 0.08, g * 0.45, hex(0xF2F2F2));
        s.bands(hex(0x1A80CC), hex(0x4CCCE6), 3, g, sea);
        s.rect(hex(0xF2D999), 0, sea, W, H - sea);
        s.pattern(hex(0xE6C080), SceneLayer::Dots, 0, sea + 2, W, H - sea, W * 0.08, W * 0.015);
        // Foam is centred on the shoreline and drawn after the sand, so it lies half on the water
        // and half on the beach.
        for (int i = 0; i < 3; ++i) s.ellipse(hex(0xE6F2FF), W * (0.2 + 0.3 * i), sea, W * 0.08, H * 0.012);
        if (bare) {
            s.rect(hex(0x996633), W * 0.78, sea - H * 0.35, W * 0.03, H * 0.4);
            s.ellipse(hex(0x33B233), W * 0.795, sea - H * 0.36, W * 0.12, H * 0.05);
            // The sail and the hull meet 2 percent of the height above the horizon, and the hull
            // reaches 1 percent below it, so the boat sits in the water.
            s.tri(hex(0xFFFFFF), W * 0.3, g - H * 0.02, W * 0.3, g - H * 0.2, W * 0.42, g - H * 0.02);
            s.rect(hex(0x804D26), W * 0.24, g - H * 0.02, W * 0.2, H * 0.03);
        }
        // Measured from the shoreline instead of the horizon, so subjects stand on sand: with H
        // 100 and sea 75 the result is 0.925.
        st.standAt = std::min(0.93, (sea + (H - sea) * 0.7) / H);
    } else if (name == "underwater") {
        s.bands(hex(0x66CCFF), hex(0x0D4C99), 6, 0, H);
        const double sand = H * s.between(0.8, 0.88);
        s.hills(hex(0xE6CC80), sand + H * 0.05, 3, H * 0.08);
        s.rect(hex(0xE6CC80), 0, sand, W, H - sand);
        for (int i = 0; i < 6; ++i) {
            const double x = s.between(3, W - 3), hh = H * s.between(0.15, 0.35);
            // Each weed is a thin upright ellipse whose foot reaches 0.05 of its length below the
            // sand line, so it looks rooted.
            s.ellipse(hex(s.pickOf<unsigned>({0x33B24C, 0x1A8033, 0x66CC33})), x, sand - hh * 0.45, W * 0.02,
                      hh * 0.5);
        }
        for (int i = 0; i < 8; ++i) {
            const double r = W * s.between(0.01, 0.02);
            s.ellipse(hex(0xB2E6FF), s.between(3, W - 3), s.between(3, sand - 3), r, r);
        }
        st.floating = true;
        // The stand line is the top of the sand here, not a point part way down the ground.
        st.standAt = sand / H;
    } else if (name == "desert") {
        s.bands(hex(0xFF9933), hex(0xFFE6B2), 5, 0, g);
        s.ellipse(hex(0xFFF266), W * s.between(0.15, 0.85), H * 0.16, W * 0.09, W * 0.09);
        st.keepClear.push_back(s.lastBox());
        s.hills(hex(0xE6A64C), g + H * 0.06, 3, H * 0.16);
        s.rect(hex(0xF2CC80), 0, g, W, H - g);
        // These dunes are centred on the bottom edge, so only their upper halves show. They come
        // after the sand because they lie in front of it.
        s.hills(hex(0xE6B266), H, 2, (H - g) * 0.5);
        if (bare)
            for (int i = 0; i < 3; ++i) {
                const double x = W * (0.15 + i * 0.33), y = g + (H - g) * s.between(0.2, 0.5), hh = H * 0.2;
                s.rect(hex(0x4C9933), x - W * 0.02, y - hh, W * 0.04, hh);
                s.rect(hex(0x4C9933), x - W * 0.07, y - hh * 0.7, W * 0.02, hh * 0.35);
                s.rect(hex(0x4C9933), x + W * 0.05, y - hh * 0.8, W * 0.02, hh * 0.35);
            }
    } else if (name == "jungle" || name == "volcano") {
        s.bands(hex(name == "volcano" ? 0xE6804C : 0x80D9B2), hex(0xF2F2B2), 5, 0, g);
        if (name == "volcano") {
            const double vx = W * s.between(0.3, 0.7), top = g - H * 0.42;
            s.tri(hex(0x664033), vx - W * 0.35, g + 2, vx - W * 0.06, top, vx + W * 0.06, top);
            s.tri(hex(0x664033), vx + W * 0.35, g + 2, vx - W * 0.06 + 0.01, g + 2, vx + W * 0.06, top);
            s.rect(hex(0x664033), vx - W * 0.06, top, W * 0.12, g - top);
            // The lava fills the crater's full width and narrows to a point 14 percent of the
            // height below the rim.
            s.tri(hex(0xFF4C1A), vx - W * 0.06, top, vx, top + H * 0.14, vx + W * 0.06, top);
            // Grey clouds serve as smoke, their centres kept in a strip 4 to 12 percent of the
            // height above the crater.
            s.clouds(2, top - H * 0.12, top - H * 0.04, hex(0x999999));
        }
        s.hills(hex(0x339933), g + H * 0.04, 4, H * 0.14);
        s.rect(hex(0x4CA633), 0, g, W, H - g);
        for (int i = 0; i < 7; ++i)
            s.ellipse(hex(s.pickOf<unsigned>({0x267F26, 0x1A661A, 0x4CB233})), s.between(0, W),
                      H - s.between(0, H * 0.08), W * s.between(0.06, 0.12), H * 0.06);
        if (name == "jungle")
            for (int i = 0; i < 2; ++i) {
                const double x = W * s.pickOf<double>({0.06, 0.94}) + s.between(-2, 2);
                // The height is counted from 0.15 of H, so the trunk ends 5 percent of the height
                // below the horizon and stands in the grass.
                s.rect(hex(0x8C5A2B), x - W * 0.015, H * 0.15, W * 0.03, g - H * 0.1);
                s.ellipse(hex(0x267F26), x, H * 0.16, W * 0.14, H * 0.06);
            }
    } else if (name == "mountains" || name == "lake") {
        s.bands(hex(0x3380E6), hex(0xE6F2FF), 6, 0, g);
        s.clouds(2, H * 0.06, H * 0.25, hex(0xF2F2F2));
        // Three or four peaks, one per slot of the width. A later peak overlaps the earlier one,
        // and the alternating shades keep the two apart.
        const int n = 3 + s.pick(2);
        for (int i = 0; i < n; ++i) {
            const double cx = W * (i + 0.5) / n + s.between(-4, 4), top = g - H * s.between(0.28, 0.45),
                         half = W * 0.3;
            s.tri(hex(i % 2 ? 0x667F99 : 0x4C6680), cx - half, g, cx, top, cx + half, g);
            // The cap is the mountain scaled by 0.3 about its tip, so its lower corners lie
            // exactly on the slopes.
            s.tri(hex(0xE6F2FF), cx - half * 0.3, top + (g - top) * 0.3, cx, top, cx + half * 0.3,
                  top + (g - top) * 0.3);
        }
        s.rect(hex(0x66B24C), 0, g, W, H - g);
        if (name == "lake") {
            s.bands(hex(0x4C99E6), hex(0x1A66B2), 3, g + 1, g + (H - g) * 0.6);
            s.pattern(hex(0x99CCFF), SceneLayer::Stripes, W * 0.1, g + 3, W * 0.8, (H - g) * 0.5, H * 0.07,
                      H * 0.012);
            // Puts subjects on the near shore, below the water that ends 60 percent down the
            // ground. With H 100 and g 60 the water ends near 84, while the stand line of 94 is
            // capped to 0.93.
            st.standAt = std::min(0.93, (g + (H - g) * 0.85) / H);
        }
        for (int i = 0; i < (bare ? 6 : 2); ++i)
            s.pineTree(W * (bare ? 0.05 + i * 0.18 : s.pickOf<double>({0.06, 0.94})),
                       H - H * s.between(0.02, 0.08), H * s.between(0.18, 0.28), hex(0x1A6633), hex(0),
                       false);
    } else if (name == "room" || name == "table" || name == "fireside") {
        // Indoors the floor line takes the place of the horizon, and groundTop is set from it at
        // the end of the branch.
        const double floor = H * s.between(0.68, 0.78);
        const std::vector<unsigned> walls{0xFFE6CC, 0xE6F2FF, 0xF2E6FF, 0xE6FFE6, 0xFFF2CC, 0xFFE6E6};
        // The fireside wall is fixed and so uses no random number; the other rooms draw one.
        const Color32 wall = hex(name == "fireside" ? 0x993333 : s.pickOf(walls));
        s.rect(wall, 0, 0, W, floor);
        // Kept in a variable because the same motif has to be drawn again beside the window.
        const int motif = s.pick(4);
        // Only 35 percent of the strong colour goes into the ink, so the wallpaper stays quiet
        // behind the subjects.
        const Color32 ink =
            mix(wall, hex(s.pickOf<unsigned>({0xCC6633, 0x3366CC, 0x993399, 0x339966})), 0.35);
        if (motif == 0) s.pattern(ink, SceneLayer::Columns, 0, 0, W, floor, W * 0.08, W * 0.03);
        if (motif == 1) s.pattern(ink, SceneLayer::Dots, 0, 0, W, floor, W * 0.08, W * 0.025);
        if (motif == 2) s.pattern(ink, SceneLayer::Diamonds, 0, 0, W, floor, W * 0.1, W * 0.05);
        if (motif == 3) s.pattern(ink, SceneLayer::Checks, 0, 0, W, floor, W * 0.1, 0);
        // A window onto the day or the night.
        const double wx = W * s.between(0.06, 0.6), ww = W * 0.3, wy = H * 0.1, wh = floor * 0.45;
        s.rect(hex(0xB27F4C), wx - 1.5, wy - 1.5, ww + 3, wh + 3);
        // The fireside always looks out on the night, without a draw; in the other rooms one
        // window in three does.
        const bool nightWindow = name == "fireside" || s.pick(3) == 0;
        s.bands(hex(nightWindow ? 0x1A2666 : 0x66B2FF), hex(nightWindow ? 0x4C4C99 : 0xCCE6FF), 3, wy,
                wy + wh);
        s.rect(wall, 0, wy, wx, wh);  // the bands span the width: give the wall back
        s.rect(wall, wx + ww, wy, W - wx - ww, wh);
        // The strips beside the window have just been repainted plain, so the wallpaper goes on
        // again with the spacing and size used above. A change to one of the four motifs has to be
        // made in both places.
        if (motif == 0) s.pattern(ink, SceneLayer::Columns, 0, wy, wx, wh, W * 0.08, W * 0.03);
        if (motif == 0) s.pattern(ink, SceneLayer::Columns, wx + ww, wy, W - wx - ww, wh, W * 0.08, W * 0.03);
        if (motif == 1) s.pattern(ink, SceneLayer::Dots, 0, wy, wx, wh, W * 0.08, W * 0.025);
        if (motif == 1) s.pattern(ink, SceneLayer::Dots, wx + ww, wy, W - wx - ww, wh, W * 0.08, W * 0.025);
        if (motif == 2) s.pattern(ink, SceneLayer::Diamonds, 0, wy, wx, wh, W * 0.1, W * 0.05);
        if (motif == 2) s.pattern(ink, SceneLayer::Diamonds, wx + ww, wy, W - wx - ww, wh, W * 0.1, W * 0.05);
        if (motif == 3) s.pattern(ink, SceneLayer::Checks, 0, wy, wx, wh, W * 0.1, 0);
        if (motif == 3) s.pattern(ink, SceneLayer::Checks, wx + ww, wy, W - wx - ww, wh, W * 0.1, 0);
        if (nightWindow) s.ellipse(hex(0xFFF2B2), wx + ww * 0.7, wy + wh * 0.3, ww * 0.1, ww * 0.1);
        // The glazing bars are 1.5 thick, so half of that is taken off to centre them in the
        // window.
        s.rect(hex(0xB27F4C), wx + ww / 2 - 0.75, wy, 1.5, wh);
        s.rect(hex(0xB27F4C), wx, wy + wh / 2 - 0.75, ww, 1.5);
        const Color32 boards = hex(s.pickOf<unsigned>({0xB2804C, 0xCC9966, 0x996633}));
        s.rect(boards, 0, floor, W, H - floor);
        s.pattern(mix(boards, hex(0x4C331A), 0.4), SceneLayer::Stripes, 0, floor + 2, W, H - floor, H * 0.07,
                  0.8);
        // A thin darker strip covers the line where wall and floor meet.
        s.rect(mix(wall, hex(0x4C331A), 0.5), 0, floor - 1.5, W, 1.5);
        if (name == "fireside") {
            // The fireplace goes to the side the window leaves open. A window starting at 0.5 of
            // the width sends it to 0.08, where it ends at 0.40.
            const double fx = W * (wx > W * 0.4 ? 0.08 : 0.6), fw = W * 0.32;
            s.rect(hex(0xB2B2B2), fx, floor - H * 0.32, fw, H * 0.32);
            s.rect(hex(0x999999), fx - 2, floor - H * 0.34, fw + 4, H * 0.04);
            s.rect(hex(0x331A1A), fx + fw * 0.2, floor - H * 0.22, fw * 0.6, H * 0.22);
            s.tri(hex(0xFF9933), fx + fw * 0.28, floor, fx + fw * 0.5, floor - H * 0.17, fx + fw * 0.72,
                  floor);
            s.tri(hex(0xFFE64C), fx + fw * 0.38, floor, fx + fw * 0.5, floor - H * 0.1, fx + fw * 0.62,
                  floor);
            s.pattern(hex(0x804C33), SceneLayer::Checks, fx, floor - H * 0.32, fw, H * 0.1, W * 0.04, 0);
        }
        if (name == "table") {
            // The tabletop starts 5 percent of the height above the floor line, and the cloth runs
            // from there to the bottom edge, hiding most of the floor.
            const double top = floor - H * 0.05;
            const Color32 cloth = hex(s.pickOf<unsigned>({0xE64C4C, 0x4C80E6, 0x66B24C, 0xE6B233}));
            s.rect(cloth, W * 0.04, top, W * 0.92, H - top);
            s.pattern(mix(cloth, hex(0xFFFFFF), 0.6), SceneLayer::Checks, W * 0.04, top, W * 0.92, H - top,
                      W * 0.05, 0);
            // Two units below the cloth's edge, so that subjects stand on the table and not on its
            // outline.
            st.standAt = (top + 2) / H;
        } else {
            s.ellipse(hex(s.pickOf<unsigned>({0xCC4C66, 0x4C66CC, 0x66994C})), W * 0.5,
                      floor + (H - floor) * 0.55, W * 0.38, (H - floor) * 0.32);
            // Subjects stand on the rug: it covers 23 to 87 percent of the floor's depth and they
            // stand at 60. With H 100 and floor 70 that is 0.88.
            st.standAt = std::min(0.95, (floor + (H - floor) * 0.6) / H);
        }
        st.groundTop = floor / H;
    } else if (name == "space" || name == "alien") {
        const bool alien = name == "alien";
        // On the alien world the sky stops at the horizon, while open space fills the whole
        // picture.
        s.bands(hex(alien ? 0x4C1A66 : 0x0D0D26), hex(alien ? 0xE666B2 : 0x26264C), 5, 0, alien ? g : H);
        s.stars(24, alien ? g * 0.7 : H - 2, hex(0xFFFFB2));
        const double px = W * s.between(0.15, 0.85), pr = W * s.between(0.08, 0.13);
        s.ellipse(hex(s.pickOf<unsigned>({0xFF9933, 0x66CCFF, 0xCC99FF, 0x99E64C})), px, H * 0.2, pr, pr);
        s.ellipse(hex(0xF2CC80), px, H * 0.2, pr * 1.7, pr * 0.22);
        // Built by hand, since lastBox would give only the flat ring. The width is the ring's, 3.4
        // radii, and the height is the planet's, 2 radii.
        st.keepClear.push_back(StageBox{px - pr * 1.7, H * 0.2 - pr, pr * 3.4, pr * 2});
        // Covers the far side of the ring but leaves its lower edge, so the ring seems to pass in
        // front of the planet. The colour is a fresh draw and can differ from the disc's, which
        // makes it look like a belt.
        s.ellipse(hex(s.pickOf<unsigned>({0xFF9933, 0x66CCFF, 0xCC99FF, 0x99E64C})), px, H * 0.2 - pr * 0.05,
                  pr * 0.95, pr * 0.18);
        if (alien) {
            s.hills(hex(0x33B2A6), g + H * 0.05, 3, H * 0.16);
            s.rect(hex(0x1A8080), 0, g, W, H - g);
            for (int i = 0; i < 5; ++i)
                s.ellipse(hex(0x136666), s.between(4, W - 4), s.between(g + 3, H - 3),
                          W * s.between(0.04, 0.07), H * 0.025);
            for (int i = 0; i < 4; ++i) {
                const double x = s.between(3, W - 3), y = g + s.between(0, H * 0.06),
                             hh = H * s.between(0.1, 0.2);
                s.tri(hex(0xB24CE6), x - W * 0.025, y, x, y - hh, x + W * 0.025, y);
            }
        } else {
            // The centre lies below the picture, so only the top of this large ellipse shows: it
            // rises to 0.83 of the height in the middle and falls to about 0.90 at the sides.
            s.ellipse(hex(0x999999), W * 0.5, H * 1.25, W * 0.9, H * 0.42);
            for (int i = 0; i < 5; ++i)
                s.ellipse(hex(0x7F7F7F), s.between(4, W - 4), H * s.between(0.9, 0.97), W * 0.05, H * 0.02);
            st.standAt = 0.9;
        }
    } else if (name == "cave") {
        s.bands(hex(0x33261A), hex(0x66472E), 5, 0, H);
        // Stone points hang from the top edge, their wide ends at y 0.
        for (int i = 0; i < 8; ++i) {
            const double x = s.between(0, W), hh = H * s.between(0.08, 0.2);
            s.tri(hex(0x4C3826), x - W * 0.04, 0, x, hh, x + W * 0.04, 0);
        }
        s.rect(hex(0x4C3826), 0, g + H * 0.1, W, H - g - H * 0.1);
        for (int i = 0; i < 5; ++i) {
            // The crystals' feet lie 2 percent of the height below the cave floor's upper edge, so
            // they stand on the rock.
            const double x = s.between(3, W - 3), y = g + H * 0.12, hh = H * s.between(0.07, 0.14);
            s.tri(hex(s.pickOf<unsigned>({0x66E6FF, 0xCC80FF, 0x80FFB2})), x - W * 0.025, y, x, y - hh,
                  x + W * 0.025, y);
        }
        st.standAt = std::min(0.93, (g + H * 0.2) / H);
    } else if (name == "candy") {
        s.bands(hex(0xFFB2E6), hex(0xFFF2CC), 5, 0, g);
        s.clouds(3, H * 0.06, g * 0.5, hex(0xFFE6F2));
        for (int i = 0; i < 3; ++i) {
            const double x = W * (0.15 + 0.35 * i) + s.between(-3, 3), y = g - H * s.between(0.1, 0.25),
                         r = W * 0.07;
            // The stick runs 2 units past the horizon and is drawn before the sweet, the hills and
            // the ground, so that both of its ends are hidden.
            s.rect(hex(0xF2F2F2), x - 0.8, y, 1.6, g - y + 2);
            s.ellipse(hex(s.pickOf<unsigned>({0xFF4C80, 0x66CCFF, 0xFFCC33})), x, y, r, r);
            s.ellipse(hex(0xFFE6F2), x, y, r * 0.55, r * 0.55);
        }
        s.hills(hex(0xFF99CC), g + H * 0.05, 3, H * 0.12);
        s.rect(hex(0xCC80FF), 0, g, W, H - g);
        s.pattern(hex(0xE6B2FF), SceneLayer::Stripes, 0, g, W, H - g, H * 0.08, H * 0.035);
    } else if (name == "city") {
        s.bands(hex(0xFF9966), hex(0xFFE6B2), 5, 0, g);
        for (int i = 0; i < 7; ++i) {
            // A slot is 0.143 of the width and a building 0.11 to 0.16, so neighbours overlap in
            // some places and leave sky between them in others.
            const double x = W * i / 7.0 + s.between(-1, 1), bw = W * s.between(0.11, 0.16),
                         top = g - H * s.between(0.2, 0.45);
            const Color32 c = hex(s.pickOf<unsigned>({0x4C6680, 0x66667F, 0x805966, 0x597F80}));
            s.rect(c, x, top, bw, g - top);
            // The lit windows keep a margin of 1 at the sides, 2 at the top and 1 at the bottom,
            // so that the wall frames them.
            s.pattern(hex(0xFFE680), SceneLayer::Checks, x + 1, top + 2, bw - 2, g - top - 3, W * 0.025, 0);
        }
        s.rect(hex(0x666666), 0, g, W, H - g);
        s.rect(hex(0xB2B2B2), 0, g, W, H * 0.04);
        // Columns half as wide as their spacing, in a very low strip, make the dashed line of the
        // road.
        s.pattern(hex(0xFFE64C), SceneLayer::Columns, 0, g + (H - g) * 0.55, W, H * 0.02, W * 0.14, W * 0.07);
    } else {  // pattern: a two-tone pattern behind the subject
        const std::vector<unsigned> tones{0xFFCCE6, 0xCCE6FF, 0xE6FFCC, 0xFFE6B2, 0xE6CCFF, 0xB2F2E6};
        // Base and ink may come from any pair of tones; mixing 45 percent of the strong colour
        // into the base keeps the two related.
        const Color32 base = hex(s.pickOf(tones)),
                      ink =
                          mix(base, hex(s.pickOf<unsigned>({0xFF3366, 0x3366FF, 0x33B24C, 0xFF9900})), 0.45);
        s.rect(base, 0, 0, W, H);
        const SceneLayer::Motif m = std::vector<SceneLayer::Motif>{
            SceneLayer::Dots, SceneLayer::Diamonds, SceneLayer::Checks, SceneLayer::Stripes}[s.pick(4)];
        s.pattern(ink, m, 0, 0, W, H, W * s.between(0.08, 0.12), W * 0.04);
        // A paler oval, halfway between the base and white, calms the pattern where the subjects
        // go.
        s.ellipse(mix(base, hex(0xFFFFFF), 0.5), W / 2, H * 0.55, W * 0.4, H * 0.4);
        st.floating = true;
        st.standAt = 0.9;
    }
    return st;
}

}  // namespace

// The names compose accepts. A new setting needs an entry here and a branch in drawSetting;
// without the branch it would be drawn as a pattern. The list is built once and shared, so the
// reference stays valid.
const std::vector<std::string>& WorldArt::settings() {
    static const std::vector<std::string> names{
        "meadow", "spring", "autumn",  "winter",    "night", "sunset", "beach",    "underwater",
        "desert", "jungle", "volcano", "mountains", "lake",  "room",   "table",    "space",
        "alien",  "cave",   "candy",   "city",      "farm",  "pond",   "fireside", "pattern"};
    return names;
}

// The setting is checked first, because drawSetting would accept an unknown name. On failure
// nothing of the half-built scene is returned.
std::optional<Scene> WorldArt::compose(const std::string& setting, unsigned seed,
                                       const std::vector<std::string>& subjects, int width, int height,
                                       const ArtPainter& painter, std::string& error) {
    const auto& known = settings();
    if (std::find(known.begin(), known.end(), setting) == known.end()) {
        error = "no setting '" + setting + "'";
        return std::nullopt;
    }
    World s(seed, width, height);
    const Stage st = drawSetting(s, setting, subjects.empty());
    std::vector<Subject> cast;
    // Each source is copied because it is edited: ^sun becomes emoji:sun with the high mark set,
    // while svg:2600 already has a kind and passes unchanged.
    for (std::string source : subjects) {
        const bool high = !source.empty() && source[0] == '^';
        if (high) source.erase(0, 1);
        if (source.find(':') == std::string::npos) source = "emoji:" + source;
        cast.push_back({source, high});
    }
    SubjectLayout layout(st, width, height, painter);
    // Placement draws its random numbers from where the setting stopped, so the seed decides both.
    const auto layers = layout.place(
        cast, [&s] { return s.rnd(); }, error);
    if (!layers) return std::nullopt;
    // Added after the whole setting, so the subjects lie in front of it.
    for (const SceneLayer& l : *layers) s.add(l);
    Scene scene = s.take();
    // The name records setting and seed, for example beach:42, but not the subjects or the size.
    scene.name = setting + ":" + std::to_string(seed);
    return scene;
}

}  // namespace hueworks::picturemaker
