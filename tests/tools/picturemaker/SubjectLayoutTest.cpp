#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "tools/picturemaker/SubjectLayout.h"

using namespace hueworks::picturemaker;
using hueworks::Color32;
using hueworks::PixelImage;

namespace {

// Shapes of known silhouettes: a disc, a wide oval, a thin post, an arch with a hollow under it (a
// neighbour could hide in it without covering a cell) and a small disc padded inside its box, as
// pixel art pads its box.
double layoutAspect(const std::string& source) {
    if (source == "shape:wide") return 2.5;
    if (source == "shape:post") return 0.4;
    if (source == "shape:arch") return 1.3;
    return 1.0;
}

bool layoutInside(const std::string& source, double u, double v) {  // u, v in [0, 1) across the box
    const double du = u - 0.5, dv = v - 0.5;
    if (source == "shape:arch") return v < 0.35 || u < 0.2 || u > 0.8;
    if (source == "shape:padded") return du * du + dv * dv < 0.2 * 0.2;
    if (source == "shape:post") return std::fabs(du) < 0.4;
    return du * du + dv * dv < 0.25;
}

ArtPainter layoutPainter() {
    ArtPainter p;
    p.aspect = layoutAspect;
    p.paint = [](const std::string& source, int w, int h, std::string&) -> std::optional<PixelImage> {
        PixelImage art(w, h, Color32{0, 0, 0, 0});
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (layoutInside(source, (x + 0.5) / w, (y + 0.5) / h))
                    art.set(x, y, Color32{200, 40, 40, 255});
        return art;
    };
    return p;
}

// A layer's silhouette as canvas cells, drawn the way the scene draws it.
std::vector<std::pair<int, int>> cellsOf(const SceneLayer& l) {
    const int w = static_cast<int>(std::lround(l.w)),
              h = static_cast<int>(std::lround(l.w / layoutAspect(l.source)));
    std::vector<std::pair<int, int>> cells;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int sx = l.mirror ? w - 1 - x : x;
            if (layoutInside(l.source, (sx + 0.5) / w, (y + 0.5) / h))
                cells.emplace_back(static_cast<int>(l.x) + x, static_cast<int>(l.y) + y);
        }
    return cells;
}

}  // namespace

// Every layout of a table of settings, picture sizes and casts: silhouettes (with the outline each
// gets) stay apart and inside the frame, the subjects beside the main one are readable, stand on the
// ground, and keep clear of the sun.
TEST(SubjectLayout, SubjectsStayApartInsideTheFrameAndReadable) {
    Stage ground;
    ground.keepClear = {StageBox{10, 4, 12, 12}};
    Stage table;
    table.groundTop = 0.75, table.standAt = 0.72;
    Stage floating;
    floating.floating = true, floating.standAt = 0.9;
    const std::pair<int, int> sizes[] = {{64, 64}, {72, 54}, {80, 60}, {112, 112}, {128, 104}};
    const std::vector<std::vector<Subject>> casts{
        {{"shape:arch"}, {"shape:disc"}, {"shape:padded"}},
        {{"shape:disc"}, {"shape:wide"}, {"shape:disc", true}},
        {{"shape:wide"}, {"shape:post"}, {"shape:padded"}, {"shape:padded", true}},
        {{"shape:padded"}, {"shape:arch"}},
    };
    const ArtPainter painter = layoutPainter();
    for (const Stage* stage : {&ground, &table, &floating}) {
        const int stageIndex = stage == &ground ? 0 : stage == &table ? 1 : 2;
        for (const auto& [W, H] : sizes)
            for (std::size_t c = 0; c < casts.size(); ++c)
                for (unsigned seed = 0; seed < 4; ++seed) {
                    SCOPED_TRACE(testing::Message() << "stage " << stageIndex << ", " << W << "x" << H
                                                    << ", cast " << c << ", seed " << seed);
                    std::mt19937 rng(seed);
                    std::string error;
                    SubjectLayout layout(*stage, W, H, painter);
                    const auto layers = layout.place(
                        casts[c], [&rng] { return std::uniform_real_distribution<double>(0, 1)(rng); },
                        error);
                    ASSERT_TRUE(layers) << error;
                    ASSERT_EQ(layers->size(), casts[c].size());
                    // Each outline ring is a cell wide: two rings may touch, not cross.
                    std::vector<int> owner(static_cast<std::size_t>(W) * H, -1);
                    for (std::size_t i = 0; i < layers->size(); ++i) {
                        const auto cells = cellsOf((*layers)[i]);
                        int x0 = W, y0 = H, x1 = 0, y1 = 0, shared = 0;
                        std::vector<char> ring(owner.size(), 0);
                        for (const auto& [x, y] : cells) {
                            ASSERT_TRUE(x >= 1 && y >= 1 && x < W - 1 && y < H - 1)
                                << "subject " << i << " cut";
                            x0 = std::min(x0, x), y0 = std::min(y0, y);
                            x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
                            for (int dy = -1; dy <= 1; ++dy)
                                for (int dx = -1; dx <= 1; ++dx)
                                    ring[static_cast<std::size_t>(y + dy) * W + x + dx] = 1;
                        }
                        for (std::size_t at = 0; at < ring.size(); ++at)
                            if (ring[at]) shared += owner[at] >= 0, owner[at] = static_cast<int>(i);
                        EXPECT_LE(shared, std::max<int>(2, static_cast<int>(cells.size()) / 50))
                            << "subject " << i << " covers another";
                        if (i == 0) continue;
                        EXPECT_GE(std::max(x1 - x0, y1 - y0), SubjectLayout::minimumSide(W, H) - 1.5)
                            << "subject " << i << " too small";
                        if (casts[c][i].high) {
                            for (const StageBox& b : stage->keepClear)
                                EXPECT_TRUE(x1 <= b.x || x0 >= b.x + b.w || y1 <= b.y || y0 >= b.y + b.h)
                                    << "subject " << i << " on the sun";
                        } else if (!stage->floating) {
                            EXPECT_NEAR(y1, H * stage->standAt, H * 0.12)
                                << "subject " << i << " off the ground";
                        }
                    }
                }
    }
}
