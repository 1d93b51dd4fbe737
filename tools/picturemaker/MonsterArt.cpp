/*
 * Draws a cartoon monster whose traits follow from a seed number. genesOf turns the seed into
 * traits, Painter tells the colour at a point of a square running from -1 to 1, and draw samples
 * it at pixel centres, adds the outline and passes the picture to PictureConverter::finish.
 * Painter works from back to front, later parts overwriting earlier ones, so the order of its
 * tests decides what covers what.
 */
#include "tools/picturemaker/MonsterArt.h"

#include <array>
#include <charconv>
#include <cmath>
#include <random>

#include "game/picture/GridColor.h"

namespace hueworks::picturemaker {

namespace {

// shade also colours the arms, feet, spots and the balls of the antennae.
struct Hue {
    Color32 body, shade, belly, outline;
};

constexpr std::array<Hue, 8> kHues{{
    {{102, 204, 76}, {51, 153, 51}, {204, 255, 153}, {0, 51, 26}},
    {{178, 102, 230}, {128, 51, 178}, {230, 204, 255}, {51, 0, 76}},
    {{76, 178, 255}, {26, 102, 204}, {204, 230, 255}, {0, 26, 76}},
    {{255, 153, 51}, {204, 102, 26}, {255, 230, 178}, {76, 26, 0}},
    {{255, 128, 178}, {204, 76, 128}, {255, 204, 230}, {76, 0, 51}},
    {{51, 204, 178}, {0, 153, 128}, {178, 255, 230}, {0, 51, 51}},
    {{255, 204, 51}, {230, 153, 0}, {255, 255, 178}, {76, 51, 0}},
    {{255, 102, 76}, {204, 51, 51}, {255, 204, 178}, {76, 0, 0}},
}};

constexpr Color32 kPupil{26, 26, 51, 255};
constexpr Color32 kMouth{128, 0, 26, 255};
constexpr Color32 kTongue{255, 102, 128, 255};
constexpr Color32 kHorn{255, 230, 178, 255};
constexpr Color32 kCheek{255, 153, 178, 255};

// body is 0 to 4, eyes 1 to 3, mouth 0 to 2, top 0 to 3 with 0 for a bare head, and hue an index
// into kHues. eyeSize scales the eye radius by 0.85 to 1.15.
struct Genes {
    int body, eyes, mouth, top, hue;
    bool arms, feet, spots, belly, cheeks;
    double eyeSize;
};

Genes genesOf(unsigned seed) {
    // The order of the picks below is part of the result: adding, removing or moving one changes
    // the later traits of existing seeds. The standard fixes the output of mt19937, and the plain
    // remainder in pick keeps the values the same with every standard library.
    std::mt19937 rng(seed * 7919u + 17u);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    Genes g{};
    g.body = pick(5);
    g.eyes = 1 + pick(3);
    g.mouth = pick(3);
    g.top = pick(4);
    // Taken straight from the seed, so consecutive seeds step through the hues; seed 9 gets hue 1.
    g.hue = static_cast<int>(seed % kHues.size());
    g.arms = pick(3) != 0;
    g.feet = pick(4) != 0;
    g.spots = pick(3) == 0;
    g.belly = pick(2) == 0;
    g.cheeks = pick(2) == 0;
    g.eyeSize = 0.85 + 0.1 * pick(4);
    return g;
}

double sq(double v) {
    return v * v;
}
bool inEllipse(double u, double v, double cu, double cv, double ru, double rv) {
    return sq((u - cu) / ru) + sq((v - cv) / rv) <= 1.0;
}

// Body silhouette in the unit frame (u to the right, v downwards, both -1..1).
bool inBody(const Genes& g, double u, double v) {
    switch (g.body) {
        case 0:
            return inEllipse(u, v, 0, 0.15, 0.72, 0.7);
        case 1:
            return inEllipse(u, v, 0, 0.1, 0.56, 0.78);
        case 2:
            return inEllipse(u, v, 0, 0.25, 0.86, 0.58);
        case 3:
            // The fourth power in place of the square turns the ellipse into a box with rounded
            // corners.
            return std::pow(std::fabs(u) / 0.7, 4) + std::pow(std::fabs(v - 0.15) / 0.68, 4) <= 1.0;
        default: {  // a ghostly drop with a wavy hem
            // The upper half is an ellipse that is 0.62 wide to each side at v = 0, where the
            // straight sides take over without a step. The hem below waves between 0.64 and 0.80.
            if (v < 0.0) return inEllipse(u, v, 0, 0.0, 0.62, 0.7);
            const double hem = 0.72 + 0.08 * std::cos(u * 14.0);
            return std::fabs(u) <= 0.62 && v <= hem;
        }
    }
}

// The highest point of each shape in inBody, centre minus radius: 0.15 - 0.7 = -0.55 for the
// first. Horns, antennae and ears hang on this value, so the two functions must change together.
double bodyTop(const Genes& g) {
    switch (g.body) {
        case 0:
            return -0.55;
        case 1:
            return -0.68;
        case 2:
            return -0.33;
        case 3:
            return -0.53;
        default:
            return -0.7;
    }
}

class Painter {
public:
    Painter(const Genes& g, int w, int h, int hueShift) : g_(g) {
        hue_ = kHues[g.hue];
        // Only these four follow the hue shift; mouth, tongue, horns and cheeks keep their
        // colours.
        for (Color32* c : {&hue_.body, &hue_.shade, &hue_.belly, &hue_.outline})
            *c = snapColor(rotateHue(*c, hueShift));
        // Lines sized by this stay about as thick in pixels on any picture: at 50×60 it is 2 / 48,
        // about 0.042. The shorter side must be more than 2.
        px_ = 2.0 / (std::min(w, h) - 2);
    }

    // Colour of the monster at a unit-frame point, alpha 0 where nothing is drawn.
    Color32 at(double u, double v) const {
        // Testing the distance from the middle lets one shape serve both sides.
        const double au = std::fabs(u);
        Color32 c{0, 0, 0, 0};
        if (g_.feet && (inEllipse(au, v, 0.34, 0.82, 0.2, 0.13))) c = hue_.shade;
        if (g_.arms && inEllipse(au, v, 0.7, 0.35, 0.14, 0.22)) c = hue_.shade;
        top(au, v, c);
        // Feet, arms and head parts come before this, so the body hides their inner ends. Mouth
        // and eyes are painted only inside it, which cuts off a large eye at the top of a flat
        // body.
        if (inBody(g_, u, v)) {
            c = hue_.body;
            if (g_.belly && inEllipse(u, v, 0, 0.5, 0.36, 0.26)) c = hue_.belly;
            if (g_.spots &&
                (inEllipse(u, v, -0.45, 0.05, 0.09, 0.09) || inEllipse(u, v, 0.4, 0.45, 0.08, 0.08) ||
                 inEllipse(u, v, 0.2, -0.35, 0.07, 0.07)))
                c = hue_.shade;
            if (g_.cheeks && inEllipse(au, v, 0.38, 0.18, 0.1, 0.06)) c = snapColor(kCheek);
            mouth(u, v, c);
            eyes(u, v, c);
        }
        return c;
    }

    Color32 outline() const { return hue_.outline; }

private:
    void top(double au, double v, Color32& c) const {
        const double t = bodyTop(g_);
        if (g_.top == 1) {  // horns
            // v grows downwards, so tip is the smaller value. The half width grows from 0.02 at
            // the tip to 0.15 at the base, which lies 0.18 below the body's top so that no gap
            // shows.
            const double base = t + 0.18, tip = t - 0.3, cx = 0.32;
            if (v <= base && v >= tip && au >= cx - 0.13 * (v - tip) / (base - tip) - 0.02 &&
                au <= cx + 0.13 * (v - tip) / (base - tip) + 0.02)
                c = snapColor(kHorn);
        } else if (g_.top == 2) {  // antennae with balls
            // The stalk leans outwards, from 0.22 at t + 0.1 to 0.30 at t - 0.2, where it meets
            // the ball centred at 0.3.
            if (inEllipse(au, v, 0.3, t - 0.28, 0.1, 0.1))
                c = hue_.shade;
            else if (std::fabs(au - (0.22 + 0.08 * (t + 0.1 - v) / 0.3)) <= px_ * 0.6 && v < t + 0.15 &&
                     v > t - 0.2)
                c = hue_.outline;
        } else if (g_.top == 3) {  // pointed ears
            const double base = t + 0.25, tip = t - 0.15;
            // k is 0 at the tip and 1 at the base, widening the ear from a point at 0.45 to the
            // span 0.25 to 0.50.
            const double k = (v - tip) / (base - tip);
            if (v <= base && v >= tip && au >= 0.45 - 0.2 * k && au <= 0.45 + 0.05 * k) c = hue_.body;
        }
    }

    void mouth(double u, double v, Color32& c) const {
        const double mv = g_.eyes == 1 ? 0.32 : 0.3;
        if (g_.mouth == 0) {  // a smile: a thick arc
            // r is 1 on an ellipse centred 0.16 above mv. Keeping a thin band inside it, and only
            // its lower part, leaves an arc about 1.6 pixels thick at the bottom.
            const double r = std::hypot(u / 0.34, (v - mv + 0.16) / 0.32);
            if (v > mv - 0.06 && r <= 1.0 && r >= 1.0 - 1.6 * px_ / 0.32) c = hue_.outline;
        } else {  // an open mouth with a tongue, and fangs for the second kind
            // Only the lower half of the ellipse is used, which gives a straight upper lip. The
            // tongue reaches below the mouth and is cut by this test.
            if (v >= mv - 0.04 && inEllipse(u, v, 0, mv - 0.04, 0.3, 0.24)) {
                c = snapColor(kMouth);
                if (inEllipse(u, v, 0, mv + 0.18, 0.17, 0.09)) c = snapColor(kTongue);
                // fangs: two small white triangles hanging from the upper lip
                if (g_.mouth == 2 && v < mv + 0.08 &&
                    std::fabs(std::fabs(u) - 0.13) < 0.05 * (mv + 0.1 - v) / 0.14)
                    c = kWhite;
            }
        }
    }

    // Takes u with its sign, so that every pupil sits off centre to the same side and the eyes
    // look one way.
    void eyes(double u, double v, Color32& c) const {
        const int n = g_.eyes;
        const double r = (n == 1 ? 0.3 : n == 2 ? 0.2 : 0.15) * g_.eyeSize;
        const double ev = n == 1 ? -0.12 : -0.1;
        const double spread = n == 2 ? 0.27 : 0.33;
        for (int i = 0; i < n; ++i) {
            // Two eyes sit at -0.27 and 0.27, three at -0.33, 0 and 0.33.
            const double cu = n == 1 ? 0.0 : (i - (n - 1) / 2.0) * spread * (n == 2 ? 2 : 1);
            const double d = std::hypot(u - cu, v - ev);
            if (d > r) continue;
            // Three small eyes go without a rim, which would close them up on small pictures.
            if (n < 3 && d > r - px_ * 1.1)
                c = hue_.outline;
            else if (std::hypot(u - cu - r * 0.15, v - ev - r * 0.1) <= r * 0.5)
                c = snapColor(kPupil);
            else
                c = kWhite;
        }
    }

    Genes g_;
    Hue hue_;
    double px_;  // one picture pixel in unit-frame length
};

}  // namespace

std::optional<PixelImage> MonsterArt::draw(const std::string& seedText, int width, int height,
                                           const ConvertOptions& o, std::string& error) {
    unsigned seed = 0;
    const auto [end, ec] = std::from_chars(seedText.data(), seedText.data() + seedText.size(), seed);
    // The whole text must be digits that fit an unsigned; empty text, a sign or trailing
    // characters are refused.
    if (ec != std::errc{} || end != seedText.data() + seedText.size()) {
        error = "a monster source is a number";
        return std::nullopt;
    }
    const Genes genes = genesOf(seed);
    const Painter painter(genes, width, height, o.hueShift);
    // Draw inside the margin plus one pixel for the outline, keeping the unit frame square.
    const int side = std::min(width, height) - 4;
    // Centres the square: 50×60 gives side 46, ox 2 and oy 7.
    const int ox = (width - side) / 2, oy = (height - side) / 2;
    PixelImage art(width, height);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // The half steps to the pixel's centre, so with side 46 the columns run from -0.978 to
            // 0.978 and mirrored parts come out equal on both sides.
            const double u = (x + 0.5) / side * 2 - 1, v = (y + 0.5) / side * 2 - 1;
            art.set(ox + x, oy + y, painter.at(u, v));
        }
    PixelImage out(width, height, kWhite);
    // The outline goes into a second image; written into art, its pixels would count as painted
    // and the outline would keep growing. The outermost pixels stay white.
    for (int y = 1; y < height - 1; ++y)
        for (int x = 1; x < width - 1; ++x) {
            if (art.at(x, y).a) {
                out.set(x, y, art.at(x, y));
                continue;
            }
            bool edge = false;
            for (int dy = -1; dy <= 1 && !edge; ++dy)
                for (int dx = -1; dx <= 1 && !edge; ++dx)
                    edge = art.contains(x + dx, y + dy) && art.at(x + dx, y + dy).a;
            if (edge) out.set(x, y, painter.outline());
        }
    return PictureConverter::finish(out);
}

}  // namespace hueworks::picturemaker
