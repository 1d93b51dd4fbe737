/*
 * Draws dinosaurs from lists of simple shapes, so they can be made at different sizes and in
 * several colour sets. drawDinosaur parses the request, picks a shape list and a palette and
 * adjusts the colours; ShapeArt::render fits the drawing to the picture, samples it per pixel and
 * adds an outline. Shapes live in a space from -1 to 1 with y pointing down, and their order
 * matters: the last one covering a point gives its colour.
 */
#include "tools/picturemaker/ShapeArt.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>

#include "game/picture/GridColor.h"

namespace hueworks::picturemaker {

namespace {

double sq(double v) {
    return v * v;
}

// The meaning of v depends on the kind: an ellipse holds centre and radii, a box its left, top,
// right and bottom edges, a triangle three corners. Points on the border count as inside.
bool inside(const Shape& s, double x, double y) {
    const auto& v = s.v;
    switch (s.kind) {
        case Shape::Ellipse:
            return sq((x - v[0]) / v[2]) + sq((y - v[1]) / v[3]) <= 1.0;
        case Shape::Box:
            return x >= v[0] && x <= v[2] && y >= v[1] && y <= v[3];
        case Shape::Triangle: {
            auto side = [&](double ax, double ay, double bx, double by) {
                return (bx - ax) * (y - ay) - (by - ay) * (x - ax);
            };
            const double d1 = side(v[0], v[1], v[2], v[3]), d2 = side(v[2], v[3], v[4], v[5]),
                         d3 = side(v[4], v[5], v[0], v[1]);
            // Either winding is accepted, so the shape lists need not keep a corner order.
            return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
        }
        case Shape::Stroke:  // points (x, y, r): segments whose radius changes along them
            // Neighbouring segments share a point: nine numbers give two segments, starting at 0
            // and 3. A single point draws nothing.
            for (std::size_t i = 0; i + 5 < v.size(); i += 3) {
                const double ax = v[i], ay = v[i + 1], ar = v[i + 2], bx = v[i + 3], by = v[i + 4],
                             br = v[i + 5];
                const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
                // The nearest position along the segment, from 0 at its start to 1 at its end.
                // Clamping rounds the ends, and two equal points avoid the division by using 0.
                const double t =
                    len2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / len2, 0.0, 1.0) : 0.0;
                // The radius changes evenly along the segment: from 0.03 to 0.13 it is 0.08
                // halfway.
                if (std::hypot(x - ax - t * dx, y - ay - t * dy) <= ar + t * (br - ar)) return true;
            }
            return false;
    }
    return false;
}

Color32 colourOf(Role r, const Palette& p) {
    switch (r) {
        case Role::Body:
            return p.body;
        case Role::Shade:
            return p.shade;
        case Role::Belly:
            return p.belly;
        case Role::Accent:
            return p.accent;
        case Role::Horn:
            return p.horn;
        case Role::Eye:
            // Eyes have no palette entry of their own and share the outline's dark colour.
            return p.outline;
        default:
            return kWhite;
    }
}

using S = Shape;

// Listed back to front: plates, spikes and the far legs come before the body, the near legs and
// the eye after it. The plates' tips drop with distance from x = -0.1, so the one at 0 reaches
// -0.465 and the one at -0.55 only about -0.34.
std::vector<Shape> stegosaurus() {
    std::vector<Shape> s;
    for (double x : {-0.55, -0.28, 0.0, 0.27})  // back plates, behind the body
        s.push_back({S::Triangle,
                     Role::Accent,
                     {x - 0.15, -0.05, x + 0.15, -0.05, x, -0.5 + std::fabs(x + 0.1) * 0.35}});
    s.push_back({S::Triangle, Role::Horn, {-0.92, 0.12, -0.86, 0.1, -0.98, -0.08}});
    s.push_back({S::Triangle, Role::Horn, {-0.82, 0.1, -0.76, 0.08, -0.8, -0.1}});
    s.push_back({S::Box, Role::Shade, {-0.32, 0.2, -0.16, 0.62}});
    s.push_back({S::Box, Role::Shade, {0.2, 0.2, 0.34, 0.62}});
    s.push_back({S::Stroke, Role::Body, {-0.95, 0.12, 0.03, -0.55, 0.05, 0.13, -0.25, 0.02, 0.22}});
    s.push_back({S::Ellipse, Role::Body, {-0.05, 0.08, 0.52, 0.33}});
    s.push_back({S::Stroke, Role::Body, {0.35, 0.05, 0.17, 0.62, 0.16, 0.1, 0.8, 0.16, 0.09}});
    s.push_back({S::Ellipse, Role::Body, {0.8, 0.16, 0.14, 0.1}});
    // The final true limits the shape to points already covered. This belly reaches down to 0.48
    // but the body ellipse only to 0.41, so without the flag it would bulge out below.
    s.push_back({S::Ellipse, Role::Belly, {-0.05, 0.34, 0.42, 0.14}, true});
    s.push_back({S::Box, Role::Body, {-0.42, 0.25, -0.26, 0.66}});
    s.push_back({S::Box, Role::Body, {0.1, 0.25, 0.26, 0.66}});
    s.push_back({S::Ellipse, Role::Eye, {0.84, 0.12, 0.035, 0.035}});
    return s;
}

// The frill goes over the body and the head over the frill, so the frill shows as a collar behind
// the face. Horns follow the head because their bases lie on it.
std::vector<Shape> triceratops() {
    std::vector<Shape> s;
    s.push_back({S::Box, Role::Shade, {-0.36, 0.2, -0.2, 0.64}});
    s.push_back({S::Box, Role::Shade, {0.16, 0.2, 0.3, 0.64}});
    s.push_back({S::Stroke, Role::Body, {-0.98, 0.2, 0.03, -0.6, 0.12, 0.12, -0.3, 0.05, 0.24}});
    s.push_back({S::Ellipse, Role::Body, {-0.12, 0.12, 0.5, 0.34}});
    s.push_back({S::Ellipse, Role::Accent, {0.36, -0.12, 0.2, 0.36}});  // the frill
    s.push_back({S::Ellipse, Role::Shade, {0.36, -0.12, 0.1, 0.22}, true});
    s.push_back({S::Ellipse, Role::Body, {0.6, 0.1, 0.24, 0.18}});
    s.push_back({S::Triangle, Role::Body, {0.72, 0.02, 0.72, 0.28, 0.98, 0.18}});  // beak
    s.push_back({S::Triangle, Role::Horn, {0.55, -0.02, 0.65, -0.04, 0.92, -0.38}});
    s.push_back({S::Triangle, Role::Horn, {0.8, 0.04, 0.86, 0.06, 0.9, -0.1}});
    s.push_back({S::Ellipse, Role::Belly, {-0.12, 0.38, 0.4, 0.14}, true});
    s.push_back({S::Box, Role::Body, {-0.46, 0.25, -0.3, 0.68}});
    s.push_back({S::Box, Role::Body, {0.06, 0.25, 0.22, 0.68}});
    s.push_back({S::Ellipse, Role::Eye, {0.62, 0.04, 0.035, 0.035}});
    return s;
}

// The neck is one stroke whose radius shrinks from 0.17 through 0.11 to 0.08. Its lower end sits
// inside the body ellipse, which hides the join.
std::vector<Shape> longneck() {
    std::vector<Shape> s;
    s.push_back({S::Box, Role::Shade, {-0.4, 0.35, -0.24, 0.9}});
    s.push_back({S::Box, Role::Shade, {0.1, 0.35, 0.24, 0.9}});
    s.push_back({S::Stroke, Role::Body, {-0.98, 0.55, 0.03, -0.62, 0.42, 0.12, -0.35, 0.3, 0.22}});
    s.push_back({S::Ellipse, Role::Body, {-0.12, 0.38, 0.46, 0.3}});
    s.push_back({S::Stroke, Role::Body, {0.15, 0.25, 0.17, 0.38, -0.2, 0.11, 0.48, -0.62, 0.08}});
    s.push_back({S::Ellipse, Role::Body, {0.58, -0.7, 0.16, 0.09}});
    s.push_back({S::Ellipse, Role::Belly, {-0.12, 0.6, 0.38, 0.14}, true});
    for (double x : {-0.4, -0.15, 0.1}) s.push_back({S::Ellipse, Role::Shade, {x, 0.22, 0.07, 0.05}, true});
    s.push_back({S::Box, Role::Body, {-0.5, 0.4, -0.33, 0.94}});
    s.push_back({S::Box, Role::Body, {0.0, 0.4, 0.17, 0.94}});
    s.push_back({S::Ellipse, Role::Eye, {0.62, -0.74, 0.035, 0.035}});
    return s;
}

// The back spikes come before the body, so it covers the bases of the middle ones and leaves their
// tips: it rises to -0.14 and they reach -0.25.
std::vector<Shape> ankylosaurus() {
    std::vector<Shape> s;
    s.push_back({S::Box, Role::Shade, {-0.38, 0.25, -0.22, 0.6}});
    s.push_back({S::Box, Role::Shade, {0.2, 0.25, 0.34, 0.6}});
    s.push_back({S::Ellipse, Role::Horn, {-0.88, 0.1, 0.12, 0.1}});  // tail club
    s.push_back({S::Stroke, Role::Body, {-0.85, 0.1, 0.04, -0.5, 0.12, 0.1, -0.3, 0.15, 0.2}});
    for (double x = -0.5; x <= 0.5; x += 0.2)
        s.push_back({S::Triangle, Role::Horn, {x - 0.07, -0.05, x + 0.07, -0.05, x, -0.25}});
    s.push_back({S::Ellipse, Role::Body, {0.0, 0.16, 0.6, 0.3}});
    // Five spots from -0.42 to 0.42. The limit of 0.45 leaves room for rounding in the repeated
    // addition, so the last spot is not lost.
    for (double x = -0.42; x <= 0.45; x += 0.21)
        s.push_back({S::Ellipse, Role::Accent, {x, 0.02, 0.08, 0.07}, true});
    s.push_back({S::Ellipse, Role::Body, {0.68, 0.2, 0.18, 0.13}});
    s.push_back({S::Ellipse, Role::Belly, {0.0, 0.38, 0.48, 0.1}, true});
    s.push_back({S::Box, Role::Body, {-0.48, 0.3, -0.32, 0.64}});
    s.push_back({S::Box, Role::Body, {0.08, 0.3, 0.24, 0.64}});
    s.push_back({S::Ellipse, Role::Eye, {0.74, 0.16, 0.035, 0.035}});
    return s;
}

// Wings come first so that the body hides their inner ends. The crest likewise precedes the head,
// which covers its base.
std::vector<Shape> pterosaur() {
    std::vector<Shape> s;
    s.push_back({S::Triangle, Role::Accent, {-0.05, -0.05, 0.15, 0.05, -0.95, -0.45}});  // wings
    s.push_back({S::Triangle, Role::Accent, {-0.05, 0.1, 0.2, 0.1, -0.55, 0.45}});
    s.push_back({S::Triangle, Role::Accent, {0.05, -0.05, 0.25, 0.08, 0.95, -0.5}});
    s.push_back({S::Triangle, Role::Shade, {0.1, 0.1, 0.3, 0.1, 0.75, 0.42}});
    s.push_back({S::Ellipse, Role::Body, {0.1, 0.05, 0.16, 0.2}});
    s.push_back({S::Ellipse, Role::Belly, {0.12, 0.12, 0.08, 0.12}, true});
    s.push_back({S::Triangle, Role::Horn, {0.1, -0.28, 0.22, -0.3, -0.12, -0.55}});  // crest
    s.push_back({S::Ellipse, Role::Body, {0.18, -0.28, 0.13, 0.1}});
    s.push_back({S::Triangle, Role::Horn, {0.26, -0.32, 0.26, -0.22, 0.7, -0.2}});  // beak
    s.push_back({S::Box, Role::Shade, {0.02, 0.22, 0.06, 0.42}});
    s.push_back({S::Box, Role::Shade, {0.14, 0.22, 0.18, 0.42}});
    s.push_back({S::Ellipse, Role::Eye, {0.2, -0.31, 0.035, 0.035}});
    return s;
}

// Starting colours only: drawDinosaur rotates their hue and snaps them before drawing. The set
// number wraps round, so 5 picks the same row as 1.
constexpr std::array<Palette, 4> kPalettes{{
    {{102, 204, 76}, {51, 153, 51}, {204, 255, 153}, {255, 153, 51}, {255, 230, 178}, {0, 51, 26}},
    {{76, 178, 255}, {26, 102, 204}, {204, 230, 255}, {255, 204, 51}, {255, 255, 204}, {0, 26, 76}},
    {{255, 153, 51}, {204, 102, 26}, {255, 230, 178}, {153, 51, 178}, {255, 255, 204}, {76, 26, 0}},
    {{178, 102, 230}, {128, 51, 178}, {230, 204, 255}, {51, 204, 178}, {255, 230, 178}, {51, 0, 76}},
}};

}  // namespace

// Samples the shapes twice, first to find the drawing's extent and then once per inner pixel.
// Coverage is told by alpha, so palette colours must not have alpha 0.
PixelImage ShapeArt::render(const std::vector<Shape>& shapes, const Palette& p, int width, int height) {
    auto colourAt = [&](double u, double v) {
        Color32 c{0, 0, 0, 0};
        // Runs through the whole list without stopping early, since a later shape may repaint the
        // point. Shapes limited to the body look at what earlier ones left in c.
        for (const Shape& s : shapes)
            if ((!s.onBodyOnly || c.a) && inside(s, u, v)) c = colourOf(s.role, p);
        return c;
    };
    // Fit the drawing's bounds (found on a fine sampling) inside margin and outline.
    double u0 = 1, u1 = -1, v0 = 1, v1 = -1;
    for (int j = 0; j < 200; ++j)
        for (int i = 0; i < 200; ++i) {
            // Sample centres run from -0.995 to 0.995 in steps of 0.01. Parts of a shape beyond
            // that range do not count towards the fit.
            const double u = (i + 0.5) / 100 - 1, v = (j + 0.5) / 100 - 1;
            if (colourAt(u, v).a)
                u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, v), v1 = std::max(v1, v);
        }
    PixelImage out(width, height, kWhite);
    // The bounds start inverted and stay so when nothing was covered; the picture is then plain
    // white.
    if (u1 < u0) return PictureConverter::finish(out);
    // Two pixels are reserved on each side, one for the outline and one for the margin. The
    // smaller ratio keeps the proportions: a drawing 1.5 by 1 in a 64 by 64 picture gets 60 / 1.5
    // = 40 pixels per unit.
    const double scale = std::min((width - 4) / (u1 - u0), (height - 4) / (v1 - v0));
    // Centres the scaled drawing: in that example ox is 2 and oy is 12.
    const double ox = (width - (u1 - u0) * scale) / 2, oy = (height - (v1 - v0) * scale) / 2;
    PixelImage art(width, height);
    // Goes backwards from each pixel's centre to drawing space, so no gaps appear at any scale.
    // The two outer rings stay transparent.
    for (int y = 2; y < height - 2; ++y)
        for (int x = 2; x < width - 2; ++x)
            art.set(x, y, colourAt(u0 + (x + 0.5 - ox) / scale, v0 + (y + 0.5 - oy) / scale));
    // An eye always keeps at least its centre pixel, however small the picture.
    for (const Shape& s : shapes)
        if (s.role == Role::Eye && s.kind == Shape::Ellipse)
            art.plot(static_cast<int>(ox + (s.v[0] - u0) * scale),
                     static_cast<int>(oy + (s.v[1] - v0) * scale), p.outline);
    // Starts at 1 because the outline may use the ring just outside the art, while the outermost
    // ring stays white.
    for (int y = 1; y < height - 1; ++y)
        for (int x = 1; x < width - 1; ++x) {
            if (art.at(x, y).a) {
                out.set(x, y, art.at(x, y));
                continue;
            }
            bool edge = false;
            // Diagonal neighbours count too, which closes the outline at corners. It reads art but
            // writes to out, so the line stays one pixel wide and does not grow from itself.
            for (int dy = -1; dy <= 1 && !edge; ++dy)
                for (int dx = -1; dx <= 1 && !edge; ++dx)
                    edge = art.contains(x + dx, y + dy) && art.at(x + dx, y + dy).a;
            if (edge) out.set(x, y, p.outline);
        }
    return PictureConverter::finish(out);
}

// The request is a name, or a name and a colour set such as longneck:2. Without a colon the set is
// 0.
std::optional<PixelImage> ShapeArt::drawDinosaur(const std::string& request, int width, int height,
                                                 const ConvertOptions& o, std::string& error) {
    const auto colon = request.find(':');
    const std::string name = request.substr(0, colon);
    unsigned set = 0;
    if (colon != std::string::npos) {
        const char* first = request.data() + colon + 1;
        const auto [end, ec] = std::from_chars(first, request.data() + request.size(), set);
        // The number must fill the rest of the text, so longneck: and longneck:2x are both
        // refused.
        if (ec != std::errc{} || end != request.data() + request.size()) {
            error = "bad colour set in '" + request + "'";
            return std::nullopt;
        }
    }
    // Maps names to functions, so a shape list is built only for the dinosaur asked for.
    static const std::map<std::string, std::vector<Shape> (*)()> kinds{{"stegosaurus", stegosaurus},
                                                                       {"triceratops", triceratops},
                                                                       {"longneck", longneck},
                                                                       {"ankylosaurus", ankylosaurus},
                                                                       {"pterosaur", pterosaur}};
    const auto it = kinds.find(name);
    if (it == kinds.end()) {
        error = "no dinosaur named '" + name + "'";
        return std::nullopt;
    }
    Palette p = kPalettes[set % kPalettes.size()];
    // Snapping comes after the rotation, which could otherwise move a colour off the grid again.
    for (Color32* c : {&p.body, &p.shade, &p.belly, &p.accent, &p.horn, &p.outline})
        *c = snapColor(rotateHue(*c, o.hueShift));
    PixelImage out = render(it->second(), p, width, height);
    return o.mirror ? PictureConverter::finish(out.mirrored()) : out;
}

}  // namespace hueworks::picturemaker
