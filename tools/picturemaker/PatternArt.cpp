/*
 * Paints two kinds of ornament straight at picture size, working out each pixel from numbers drawn
 * off a seed. Both methods parse the seed, start a generator, draw a twelve-colour scheme and then
 * their layout, and only then loop over the pixels, which draw nothing more. The order and number
 * of draws is part of the result: a draw added, removed or moved can change the picture of every
 * existing seed. Both leave a white frame one pixel wide.
 */
#include "tools/picturemaker/PatternArt.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "game/picture/GridColor.h"

namespace hueworks::picturemaker {

namespace {

// The hue wraps first, so negative and large angles work: -60 becomes 300, sector 5, which gives r
// = v, g = p, b = q. Sector 0 is covered by the starting values of r, g and b.
Color32 hsv(double h, double s, double v) {
    h = std::fmod(std::fmod(h, 360) + 360, 360) / 60;
    const int i = static_cast<int>(h);
    const double f = h - i, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    double r = v, g = t, b = p;
    if (i == 1) r = q, g = v, b = p;
    if (i == 2) r = p, g = v, b = t;
    if (i == 3) r = p, g = q, b = v;
    if (i == 4) r = t, g = p, b = v;
    if (i == 5) r = v, g = p, b = q;
    auto c = [](double x) { return static_cast<std::uint8_t>(std::lround(std::clamp(x, 0.0, 1.0) * 255)); };
    return snapColor(Color32{c(r), c(g), c(b), std::uint8_t{255}});
}

// The whole text must be one unsigned number: empty text, a sign, trailing characters or overflow
// all fail.
bool parseSeed(const std::string& text, unsigned& seed, std::string& error) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (ec == std::errc{} && end == text.data() + text.size()) return true;
    error = "bad seed '" + text + "'";
    return false;
}

// The standard fixes the mt19937 sequence but not the results of its distributions, so working on
// the raw output keeps a seed's draws the same with every library. rnd() lies in [0, 1) and
// pick(n) in 0 to n - 1; n must be above zero.
struct Rng {
    std::mt19937 gen;
    double rnd() { return static_cast<double>(gen() >> 8) / static_cast<double>(1u << 24); }
    int pick(int n) { return static_cast<int>(gen() % static_cast<unsigned>(n)); }
};

// A scheme of harmonious colours around one hue: light, mid and dark tones of three hues.
std::vector<Color32> scheme(Rng& r) {
    const double h0 = r.rnd() * 360, spread = 20 + r.rnd() * 60;
    std::vector<Color32> c;
    // A colour's index is hue * 3 + tone, with tone 0 light, 1 mid and 2 dark. Callers rely on
    // this layout: c[2] is the dark base hue, pick(4) * 3 + 1 a mid tone of some hue.
    for (double dh : {0.0, spread, -spread, 180.0})
        for (double v : {0.95, 0.75, 0.5}) c.push_back(hsv(h0 + dh, v > 0.9 ? 0.35 : 0.75, v));
    return c;  // 12 colours, never white
}

}  // namespace

std::optional<PixelImage> PatternArt::mandala(const std::string& text, int width, int height,
                                              std::string& error) {
    unsigned seed = 0;
    if (!parseSeed(text, seed, error)) return std::nullopt;
    Rng r{std::mt19937(seed)};
    const std::vector<Color32> c = scheme(r);
    struct Ring {
        double r0, r1;
        int folds, motif;
        Color32 a, b, accent;
    };
    std::vector<Ring> rings;
    const int count = 4 + r.pick(3);
    const double R = (std::min(width, height) - 2) / 2.0;
    for (int i = 0; i < count; ++i) {
        // Neighbouring rings share a limit, from 12% of R out to R itself. With R = 15 and four
        // rings the first runs from 1.8 to 5.1.
        const double r0 = R * (0.12 + 0.88 * i / count), r1 = R * (0.12 + 0.88 * (i + 1) / count);
        // Braces evaluate left to right, which fixes the order of these five draws; function
        // arguments would not.
        rings.push_back({r0, r1, std::vector<int>{6, 8, 10, 12, 16}[static_cast<std::size_t>(r.pick(5))],
                         r.pick(5), c[static_cast<std::size_t>(r.pick(12))],
                         c[static_cast<std::size_t>(r.pick(12))], c[static_cast<std::size_t>(r.pick(12))]});
        if (rings.back().a == rings.back().b)
            rings.back().b = c[(static_cast<std::size_t>(r.pick(11)) + 1) % 12];
    }
    const Color32 centre = c[static_cast<std::size_t>(r.pick(12))],
                  ground = c[static_cast<std::size_t>(r.pick(3)) * 3];
    const Color32 groundInk = c[static_cast<std::size_t>(r.pick(4)) * 3 + 1];
    PixelImage out(width, height, kWhite);
    const double cx = width / 2.0, cy = height / 2.0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Measured from pixel centres, so the figure is symmetric at even sizes too: at width
            // 32, pixels 15 and 16 lie at -0.5 and +0.5.
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d = std::hypot(dx, dy);
            const double theta = std::atan2(dy, dx) + std::numbers::pi;
            Color32 col = ((x / 4 + y / 4) % 2) ? ground : groundInk;  // the ground: a fine check
            if (d < R * 0.12) col = d < R * 0.05 ? c[2] : centre;
            for (const Ring& g : rings) {
                if (d < g.r0 || d >= g.r1) continue;
                const double sector = 2 * std::numbers::pi / g.folds;
                // Folding each sector about its middle makes neighbours meet without a seam. With
                // 8 folds a sector is 45 degrees, so 22.5 gives phi 0, and 0 or 45 gives 1.
                const double phi =
                    std::fabs(std::fmod(theta, sector) / sector * 2 - 1);  // 0 mid-sector, 1 at the edges
                const double rn = (d - g.r0) / (g.r1 - g.r0);
                bool inA = false, accent = false;
                switch (g.motif) {
                    case 0:
                        // A petal centred on the sector edge: its width follows a sine, nothing at
                        // both ring limits and widest halfway, with a thin accent vein along its
                        // axis.
                        inA = (1 - phi) < std::sin(std::numbers::pi * rn) * 0.95,
                        accent = (1 - phi) < 0.2 * std::sin(std::numbers::pi * rn);
                        break;
                    case 1:
                        // The scallop reaches 0.9 of the ring's depth at mid-sector and sinks to 0
                        // at the edges.
                        inA = rn < 0.45 + 0.45 * std::cos(phi * std::numbers::pi);
                        break;
                    case 2:
                        inA = std::hypot(rn - 0.5, (1 - phi) * 0.8) < 0.32,
                        accent = std::hypot(rn - 0.5, (1 - phi) * 0.8) < 0.12;
                        break;
                    case 3:
                        inA = rn < 0.3 || rn > 0.7, accent = std::fabs(rn - 0.5) < 0.1 && phi > 0.6;
                        break;
                    default:
                        inA = rn<phi, accent = rn> 0.85;
                        break;
                }
                col = accent ? g.accent : inA ? g.a : g.b;
            }
            if (std::fabs(d - R) < 0.7) col = c[2];
            out.set(x, y, col);
        }
    // Has to come last: the dark outline reaches 0.7 beyond R and so into the outermost pixels.
    for (int x = 0; x < width; ++x) out.set(x, 0, kWhite), out.set(x, height - 1, kWhite);
    for (int y = 0; y < height; ++y) out.set(0, y, kWhite), out.set(width - 1, y, kWhite);
    return out;
}

std::optional<PixelImage> PatternArt::kaleido(const std::string& text, int width, int height,
                                              std::string& error) {
    unsigned seed = 0;
    if (!parseSeed(text, seed, error)) return std::nullopt;
    Rng r{std::mt19937(seed)};
    const std::vector<Color32> c = scheme(r);
    const int half = 5 + r.pick(4), tile = half * 2;
    // A quarter tile, symmetric about its diagonal, then mirrored four ways.
    std::vector<Color32> quarter(static_cast<std::size_t>(half * half),
                                 c[static_cast<std::size_t>(r.pick(12))]);
    for (int shape = 0; shape < 6; ++shape) {
        const Color32 col = c[static_cast<std::size_t>(r.pick(12))];
        const int kind = r.pick(3), a = r.pick(half), b = r.pick(half),
                  size = 1 + r.pick(std::max(1, half / 2));
        // Only the half with x <= y is tested, and each hit is written to both mirrored cells. A
        // shape centred beyond the diagonal shows just the part that reaches this half. Later
        // shapes cover earlier ones.
        for (int y = 0; y < half; ++y)
            for (int x = 0; x <= y; ++x) {
                bool in = false;
                if (kind == 0) in = std::abs(x - a) + std::abs(y - b) < size;
                if (kind == 1) in = std::abs(x - a) < size && std::abs(y - b) < size;
                if (kind == 2) in = x + y == a + b || x + y == a + b + 1;
                if (!in) continue;
                quarter[static_cast<std::size_t>(y * half + x)] = col;
                quarter[static_cast<std::size_t>(x * half + y)] = col;
            }
    }
    // Folds a position back into the quarter: with half 5 and tile 10, tx 7 reads column 2, and 4
    // and 5 both read column 4. Coordinates must not be negative, since % keeps the sign.
    auto at = [&](int x, int y) {
        const int tx = x % tile, ty = y % tile;
        const int qx = tx < half ? tx : tile - 1 - tx, qy = ty < half ? ty : tile - 1 - ty;
        return quarter[static_cast<std::size_t>(qy * half + qx)];
    };
    const int border = std::max(2, std::min(width, height) / 16);
    const Color32 frame = c[static_cast<std::size_t>(r.pick(4)) * 3 + 2],
                  frameInk = c[static_cast<std::size_t>(r.pick(4)) * 3];
    PixelImage out(width, height, kWhite);
    // Half of what is left after whole tiles, so the cut tiles on opposite sides match. Width 32,
    // border 2 and tile 10 leave 8, so ox is 4. Adding tile in the lookup below keeps the index
    // above zero.
    const int ox = (width - 2 * border) % tile / 2, oy = (height - 2 * border) % tile / 2;
    for (int y = 1; y < height - 1; ++y)
        for (int x = 1; x < width - 1; ++x) {
            const bool edge =
                x <= border || y <= border || x >= width - 1 - border || y >= height - 1 - border;
            out.set(x, y,
                    edge ? ((x + y) % 4 < 2 ? frame : frameInk)
                         : at(x - border + tile - ox, y - border + tile - oy));
        }
    return out;
}

}  // namespace hueworks::picturemaker
