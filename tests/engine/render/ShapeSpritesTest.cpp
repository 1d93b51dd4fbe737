#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {
std::uint8_t alphaAt(const std::shared_ptr<Sprite>& s, int x, int y) {
    return s->texture->getPixel(x, y).a;
}

// Every pixel's cover worked out from its own distance to the edge, as the drawing did before it
// mirrored quarters and copied the rows deep inside.
std::uint8_t coverAt(int x, int y, int pad, int w, int h, int r, int thickness, std::uint8_t alpha) {
    const float px = static_cast<float>(x - pad) + 0.5f, py = static_cast<float>(y - pad) + 0.5f;
    const float qx = std::fabs(px - w / 2.f) - (w / 2.f - r), qy = std::fabs(py - h / 2.f) - (h / 2.f - r);
    const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
    const float d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
    float cover = std::clamp(0.5f - d / std::max(1.f, 2.f * pad), 0.f, 1.f);
    if (thickness > 0) cover = std::min(cover, std::clamp(d + thickness + 0.5f, 0.f, 1.f));
    return static_cast<std::uint8_t>(alpha / 255.f * cover * 255.f + 0.5f);
}
}  // namespace

// Where each shape is solid, clear and smoothed; the card's shadow falls below its face.
TEST(ShapeSprites, ShapesCoverWhatTheyShouldAndSmoothTheirEdges) {
    Engine engine;  // keeps the sprites it made
    const Color32 ink{10, 20, 30, 255};
    auto disc = ShapeSprites::disc(40, ink);
    EXPECT_EQ(alphaAt(disc, 20, 20), 255);
    EXPECT_EQ(alphaAt(disc, 0, 0), 0);
    int smoothed = 0;  // rim pixels partly covered
    for (int x = 0; x < 40; ++x) smoothed += alphaAt(disc, x, 1) > 0 && alphaAt(disc, x, 1) < 255;
    EXPECT_GE(smoothed, 2);
    EXPECT_EQ(disc->texture->getPixel(20, 20).r, 10);

    auto ring = ShapeSprites::ring(40, 4, ink);
    EXPECT_EQ(alphaAt(ring, 20, 20), 0);  // hollow
    EXPECT_EQ(alphaAt(ring, 20, 1), 255);

    auto rect = ShapeSprites::roundedRect(60, 20, 10, ink);
    EXPECT_EQ(alphaAt(rect, 30, 10), 255);
    EXPECT_EQ(alphaAt(rect, 0, 0), 0);                            // the corner is round
    EXPECT_EQ(alphaAt(rect, 30, 0), 255);                         // the long side is straight
    EXPECT_EQ(ShapeSprites::roundedRect(60, 20, 10, ink), rect);  // made once

    auto card = ShapeSprites::card(40, 40, 8, 6, 3);
    ASSERT_EQ(card->texture->width(), 52);
    EXPECT_EQ(card->texture->getPixel(26, 26), (Color32{255, 255, 255, 255}));
    // Rows count from the bottom: the shadow shows under the card, not over it.
    EXPECT_GT(alphaAt(card, 26, 3), alphaAt(card, 26, 48));
    EXPECT_LT(card->texture->getPixel(26, 3).r, 128);

    auto cross = ShapeSprites::cross(40, 6, ink);
    EXPECT_EQ(alphaAt(cross, 20, 20), 255);  // where the strokes meet
    EXPECT_EQ(alphaAt(cross, 4, 4), 255);    // along a diagonal, near its end
    EXPECT_EQ(alphaAt(cross, 35, 4), 255);
    EXPECT_EQ(alphaAt(cross, 20, 2), 0);  // between the arms
    EXPECT_EQ(alphaAt(cross, 2, 20), 0);
    EXPECT_EQ(alphaAt(cross, 0, 0), 0);  // the ends are round, inside the square
}

// The quarters mirrored and the deep rows copied give exactly the pixels worked out one by one.
TEST(ShapeSprites, EveryPixelIsTheOneItsDistanceGives) {
    Engine engine;
    const Color32 ink{40, 80, 120, 200};
    for (int w : {1, 2, 7, 40, 61})
        for (int h : {1, 5, 33, 64})
            for (int r : {0, 1, 9, 30})
                for (int blur : {0, 2, 5}) {
                    const auto shape = blur > 0 ? ShapeSprites::softRoundedRect(w, h, r, blur, ink)
                                                : ShapeSprites::roundedRect(w, h, r, ink);
                    const int radius = std::clamp(r, 0, std::min(w, h) / 2);
                    const Texture2D& t = *shape->texture;
                    for (int y = 0; y < t.height(); ++y)
                        for (int x = 0; x < t.width(); ++x)
                            ASSERT_EQ(t.getPixel(x, y).a, coverAt(x, y, blur, w, h, radius, 0, ink.a))
                                << w << "x" << h << " radius " << r << " blur " << blur << " at " << x << ","
                                << y;
                }
    for (int side : {3, 24, 61})
        for (int thickness : {1, 4}) {
            const Texture2D& t = *ShapeSprites::ring(side, thickness, ink)->texture;
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x)
                    ASSERT_EQ(t.getPixel(x, y).a, coverAt(x, y, 0, side, side, side / 2, thickness, ink.a))
                        << "ring " << side << "/" << thickness << " at " << x << "," << y;
        }
}
