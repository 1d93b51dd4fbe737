#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {
std::uint8_t alphaAt(const std::shared_ptr<Sprite>& s, int x, int y) {
    return s->texture->getPixel(x, y).a;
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
}
