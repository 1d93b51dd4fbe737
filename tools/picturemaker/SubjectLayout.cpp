#include "tools/picturemaker/SubjectLayout.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace hueworks::picturemaker {

struct SubjectLayout::Attempt {
    double mainScale, sideFloor, sway;  // sway: how far off the middle the main subject may stand
};

namespace {

constexpr std::uint8_t kOpaque = 128;
constexpr double kTouch = 0.015;  // share of a silhouette that may lie on another: a touch, not a cover
// Each attempt shrinks the main subject and lets the others shrink further below their wished size
// (never below the readable minimum), so a big main subject does not crowd the others small.
constexpr SubjectLayout::Attempt kAttempts[] = {{1.0, 0.8, 1},    {0.92, 0.8, 1},   {0.85, 0.75, 0.6},
                                                {0.78, 0.7, 0.4}, {0.72, 0.6, 0.2}, {0.66, 0, 0.1},
                                                {0.6, 0, 0},      {0.5, 0, 0}};
constexpr int kSkyAir = 2;  // cells of air, beyond the others' own, round a subject in the sky

bool isLetter(const std::string& source) {
    return source.rfind("letter:", 0) == 0;
}

}  // namespace

SubjectLayout::SubjectLayout(const Stage& stage, double width, double height, const ArtPainter& painter)
    : stage_(stage), w_(width), h_(height), painter_(painter) {}

double SubjectLayout::minimumSide(double width, double height) {
    return std::max(12.0, 0.25 * std::min(width, height));
}

std::optional<SubjectLayout::Mask> SubjectLayout::maskOf(const SceneLayer& l, std::string& error) {
    const double aspect = std::max(painter_.aspect(l.source), 0.05);
    const int w = std::max(1, static_cast<int>(std::lround(l.w))),
              h = std::max(1, static_cast<int>(std::lround(l.w / aspect)));
    const std::string key = fmt::format("{} {}x{}{}", l.source, w, h, l.mirror ? " mirror" : "");
    if (const auto it = masks_.find(key); it != masks_.end()) return it->second;
    auto art = painter_.paint(l.source, w, h, error);
    if (!art) return std::nullopt;
    if (art->width() != w || art->height() != h) *art = resampleNearest(*art, w, h);
    if (l.mirror) *art = art->mirrored();
    Mask m;
    m.width = w, m.height = h, m.x0 = w, m.y0 = h;
    m.cells.assign(static_cast<std::size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (art->at(x, y).a >= kOpaque) {
                m.cells[static_cast<std::size_t>(y) * w + x] = 1, ++m.area;
                m.x0 = std::min(m.x0, x), m.y0 = std::min(m.y0, y);
                m.x1 = std::max(m.x1, x + 1), m.y1 = std::max(m.y1, y + 1);
            }
    if (m.area == 0) m.x0 = 0, m.y0 = 0, m.x1 = w, m.y1 = h;
    return masks_[key] = std::move(m);
}

SubjectLayout::Mask SubjectLayout::grown(const Mask& m, int by) {
    Mask out = m;
    out.width = m.width + 2 * by, out.height = m.height + 2 * by, out.margin = by;
    out.cells.assign(static_cast<std::size_t>(out.width) * out.height, 0);
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x)
            if (m.cells[static_cast<std::size_t>(y) * m.width + x])
                for (int dy = 0; dy <= 2 * by; ++dy)
                    for (int dx = 0; dx <= 2 * by; ++dx)
                        out.cells[static_cast<std::size_t>(y + dy) * out.width + x + dx] = 1;
    return out;
}

int SubjectLayout::sharedWith(const Mask& m, int x0, int y0, bool inSky) const {
    const int W = static_cast<int>(w_), H = static_cast<int>(h_);
    int shared = 0;
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x) {
            if (!m.cells[static_cast<std::size_t>(y) * m.width + x]) continue;
            const int cx = x0 + x - m.margin, cy = y0 + y - m.margin;
            if (cx < 0 || cy < 0 || cx >= W || cy >= H) continue;
            const std::size_t at = static_cast<std::size_t>(cy) * W + cx;
            if (taken_[at] == 1 || (inSky && taken_[at] == 2)) ++shared;
        }
    return shared;
}

void SubjectLayout::occupy(const Mask& m, int x0, int y0, int grow) {
    const int W = static_cast<int>(w_), H = static_cast<int>(h_);
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x) {
            if (!m.cells[static_cast<std::size_t>(y) * m.width + x]) continue;
            for (int dy = -grow; dy <= grow; ++dy)
                for (int dx = -grow; dx <= grow; ++dx) {
                    const int cx = x0 + x + dx, cy = y0 + y + dy;
                    if (cx >= 0 && cy >= 0 && cx < W && cy < H)
                        taken_[static_cast<std::size_t>(cy) * W + cx] = 1;
                }
        }
}

bool SubjectLayout::placeMain(const Subject& s, const Draws& d, double scale, double sway,
                              std::string& error) {
    const double a = std::max(painter_.aspect(s.source), 0.2);
    SceneLayer l;
    l.kind = SceneLayer::Art;
    l.source = s.source;
    l.mirror = d.mirror && !isLetter(s.source);
    l.outline = true;
    // Sized by its silhouette: pixel art pads its box.
    const double wide = w_ * stage_.mainWidth * (0.9 + 0.2 * d.a) * scale, tall = h_ * 0.7 * scale;
    l.w = std::min(wide, tall * a);
    auto mask = maskOf(l, error);
    if (!mask) return false;
    l.w *= std::min(wide / std::max(1, mask->x1 - mask->x0), tall / std::max(1, mask->y1 - mask->y0));
    mask = maskOf(l, error);
    if (!mask) return false;
    const Mask& m = *mask;
    const double x = (w_ - (m.x0 + m.x1)) / 2 + w_ * (d.b - 0.5) * 0.24 * sway;
    // Standing on the ground line with its lowest cell; floating ones somewhere above it.
    const double y =
        stage_.floating ? (h_ * stage_.standAt - m.y1) * (0.5 + 0.3 * d.c) : h_ * stage_.standAt - m.y1;
    l.x = std::clamp(std::round(x), 1.0 - m.x0, std::max(1.0 - m.x0, w_ - 1 - m.x1));
    l.y = std::clamp(std::round(y), 1.0 - m.y0, std::max(1.0 - m.y0, h_ - 1 - m.y1));
    // Its outline is part of it, and a cell of air keeps the others from leaning on it.
    occupy(m, static_cast<int>(l.x), static_cast<int>(l.y), 2);
    main_ = {l.x + m.x0, l.y + m.y0, double(m.x1 - m.x0), double(m.y1 - m.y0)};
    layers_.push_back(std::move(l));
    return true;
}

// The layer's box sized so that its silhouette (not its box, which pixel art pads) has the long
// side given, within the share of the picture a subject beside the main one may take.
std::optional<SubjectLayout::Mask> SubjectLayout::sized(SceneLayer& l, double side, std::string& error) {
    const double a = std::max(painter_.aspect(l.source), 0.2);
    l.w = a >= 1 ? side : side * a;
    for (int pass = 0;; ++pass) {
        const auto mask = maskOf(l, error);
        if (!mask) return std::nullopt;
        const double sw = std::max(1, mask->x1 - mask->x0), sh = std::max(1, mask->y1 - mask->y0);
        const double k = std::min({side / std::max(sw, sh), h_ * 0.5 / sh, w_ * 0.42 / sw});
        if (pass == 3 || std::fabs(k - 1) < 0.02) return mask;
        l.w *= k;
    }
}

// Tries sizes from the wished one down to the readable minimum; at each size every position of the
// subject's band, the one nearest its anchor first. Nullopt on a drawing error, false without room.
std::optional<bool> SubjectLayout::placeOther(const Subject& s, int index, const Draws& d, double sideFloor,
                                              bool lenient, std::string& error) {
    const double mainLong = std::max(main_.w, main_.h);
    const double wished = s.high ? std::max(minimumSide(w_, h_), w_ * (0.14 + 0.06 * d.a))
                                 : std::max(minimumSide(w_, h_), mainLong * (0.55 + 0.15 * d.a));
    const double least = std::max(minimumSide(w_, h_), wished * sideFloor);
    // Beside the main subject, on the side the index gives; up in one of three slots of the sky.
    const bool left = index % 2 == 1;
    const double mainMiddle = main_.x + main_.w / 2;
    const double anchorX = s.high ? w_ * ((index - 1) % 3 + 0.25 + 0.5 * d.b) / 3
                           : left ? main_.x / 2
                                  : (main_.x + main_.w + w_) / 2;
    const double skyBottom = h_ * stage_.groundTop - 1;
    const int W = static_cast<int>(w_), H = static_cast<int>(h_);
    for (double side = wished;; side = std::max(least, side * 0.92)) {
        SceneLayer l;
        l.kind = SceneLayer::Art;
        l.source = s.source;
        l.mirror = d.mirror && !isLetter(s.source);
        const auto mask = sized(l, side, error);
        if (!mask) return std::nullopt;
        const Mask& m = *mask;
        l.outline = true;  // a dark rim keeps it apart from a ground of its own colour
        const Mask probe = grown(m, s.high ? kSkyAir + 1 : 1);
        const int allowed = lenient ? std::numeric_limits<int>::max() : std::max(1, int(m.area * kTouch));
        double bestCost = std::numeric_limits<double>::max();
        int bestShared = std::numeric_limits<int>::max(), bx = 0, by = 0;
        bool found = false;
        const int yLow = 1 - m.y0, yHigh = H - 1 - m.y1;
        for (int y = yLow; y <= yHigh; ++y) {
            double yCost = 0;
            if (s.high) {
                if (y + m.y1 > skyBottom && y > yLow) continue;  // above the horizon, or as high as it goes
                yCost = std::fabs(y + m.y0 - h_ * 0.08) * 0.5;
            } else {
                // Standing on the ground line, a little nearer or farther; floating ones may rise more.
                const double stand = h_ * std::min(0.97, stage_.standAt + 0.04 * d.c) - m.y1;
                const double off = y - stand, reach = h_ * (stage_.floating ? 0.25 : 0.07);
                if (std::fabs(off) > reach && !(y == yHigh && stand > yHigh)) continue;
                yCost = std::fabs(off) * 2;
            }
            for (int x = 1 - m.x0; x + m.x1 <= W - 1; ++x) {
                const double cx = x + (m.x0 + m.x1) / 2.0;
                const bool wrongSide = !s.high && (left ? cx > mainMiddle : cx < mainMiddle);
                // Beside the main subject, not tucked into a hollow of it.
                const double inside =
                    std::min<double>(x + m.x1, main_.x + main_.w) - std::max<double>(x + m.x0, main_.x);
                if (!s.high && !lenient && inside > 0.25 * (m.x1 - m.x0)) continue;
                const double cost = std::fabs(cx - anchorX) + yCost + (wrongSide ? w_ * 0.5 : 0);
                if (cost >= bestCost && !lenient) continue;
                const int shared = sharedWith(probe, x, y, s.high);
                if (shared > allowed) continue;
                if (lenient ? std::pair(shared, cost) < std::pair(bestShared, bestCost) : cost < bestCost)
                    bestCost = cost, bestShared = shared, bx = x, by = y, found = true;
            }
        }
        if (found) {
            occupy(m, bx, by, 2);
            l.x = bx, l.y = by;
            layers_.push_back(std::move(l));
            return true;
        }
        if (side <= least) return false;
    }
}

bool SubjectLayout::layOut(const std::vector<Subject>& subjects, const std::vector<Draws>& draws,
                           const Attempt& attempt, bool lenient, std::string& error) {
    const int W = static_cast<int>(w_), H = static_cast<int>(h_);
    taken_.assign(static_cast<std::size_t>(W) * H, 0);
    for (const StageBox& b : stage_.keepClear)
        for (int y = std::max(0, int(b.y) - 1); y < std::min(H, int(std::ceil(b.y + b.h)) + 1); ++y)
            for (int x = std::max(0, int(b.x) - 1); x < std::min(W, int(std::ceil(b.x + b.w)) + 1); ++x)
                taken_[static_cast<std::size_t>(y) * W + x] = 2;
    layers_.clear();
    if (!placeMain(subjects[0], draws[0], attempt.mainScale, attempt.sway, error)) return false;
    int beside = 0, high = 0;
    for (std::size_t i = 1; i < subjects.size(); ++i) {
        const int index = subjects[i].high ? ++high : ++beside;
        const auto placed = placeOther(subjects[i], index, draws[i], attempt.sideFloor, lenient, error);
        if (!placed || !*placed) return false;
    }
    return true;
}

std::optional<std::vector<SceneLayer>> SubjectLayout::place(const std::vector<Subject>& subjects,
                                                            const Random& random, std::string& error) {
    if (subjects.empty()) return std::vector<SceneLayer>{};
    std::vector<Draws> draws;
    for (std::size_t i = 0; i < subjects.size(); ++i)
        draws.push_back({random(), random(), random(), random() < 1.0 / 3});
    for (const auto& attempt : kAttempts) {
        if (layOut(subjects, draws, attempt, false, error)) return layers_;
        if (!error.empty()) return std::nullopt;
    }
    // Crowded beyond every size tried: the least overlap there is.
    if (layOut(subjects, draws, kAttempts[std::size(kAttempts) - 1], true, error)) return layers_;
    if (error.empty()) error = "no room for the subjects";
    return std::nullopt;
}

}  // namespace hueworks::picturemaker
