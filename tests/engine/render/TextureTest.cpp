/*
 * Checks that a texture keeps its pixels bottom row first while its PNG keeps the top row first,
 * and that the two flips cancel out over a save and a load. The small texture from sample has four
 * different colours, so a flipped or mirrored result shows at once. Further tests cover refused
 * input, the revision counter and the defaults of a new sprite.
 */
#include <gtest/gtest.h>

#include "engine/render/PngCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

using engine::Color32;
using engine::Texture2D;

namespace {

const Color32 red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, white{255, 255, 255};

// 2x2: bottom row red, green; top row blue, white.
Texture2D sample() {
    Texture2D t(2, 2);
    t.setPixel(0, 0, red);
    t.setPixel(1, 0, green);
    t.setPixel(0, 1, blue);
    t.setPixel(1, 1, white);
    return t;
}

TEST(Texture2D, PixelsRunBottomRowFirstEachLeftToRight) {
    auto t = sample();
    EXPECT_EQ(t.getPixels32(), (std::vector<Color32>{red, green, blue, white}));
    EXPECT_EQ(t.getPixel(1, 1), white);
    EXPECT_EQ(t.getPixel(2, 0), Color32(0, 0, 0, 0));  // outside
    t.setPixel(-1, 0, blue);                           // ignored
    EXPECT_EQ(t.getPixels32()[0], red);
}

TEST(Texture2D, PngKeepsTheTopRowFirstInTheFile) {
    auto image = engine::PngCodec::decode(sample().encodeToPNG());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels, (std::vector<Color32>{blue, white, red, green}));
}

TEST(Texture2D, EncodeLoadRoundTrip) {
    Texture2D t(3, 5);
    std::vector<Color32> px;
    // The first pixel has alpha 0 and blue 255, so colour under full transparency has to survive
    // too.
    for (int i = 0; i < 15; ++i) px.emplace_back(i * 10, i, 255 - i, i * 17);
    ASSERT_TRUE(t.setPixels32(px));
    Texture2D loaded;
    ASSERT_TRUE(loaded.loadImage(t.encodeToPNG()));
    EXPECT_EQ(loaded.width(), 3);
    EXPECT_EQ(loaded.height(), 5);
    EXPECT_EQ(loaded.getPixels32(), px);
}

TEST(Texture2D, BadImageLeavesTheTextureUnchanged) {
    auto t = sample();
    auto before = t.revision();
    std::vector<std::uint8_t> junk(64, 0xAB);
    EXPECT_FALSE(t.loadImage(junk));
    auto png = t.encodeToPNG();
    // Half a file still starts like a real PNG, unlike the junk above.
    png.resize(png.size() / 2);
    EXPECT_FALSE(t.loadImage(png));
    // A 2 x 2 texture needs four pixels, so three are refused.
    EXPECT_FALSE(t.setPixels32(std::vector<Color32>(3)));
    EXPECT_EQ(t.width(), 2);
    EXPECT_EQ(t.getPixels32(), sample().getPixels32());
    // Refused input must not look like a change to code that compares revisions.
    EXPECT_EQ(t.revision(), before);
}

TEST(Texture2D, RevisionMovesOnEveryPixelChange) {
    Texture2D t(1, 1);
    auto r0 = t.revision();
    t.setPixel(0, 0, red);
    auto r1 = t.revision();
    t.setPixels32(std::vector<Color32>{green});
    auto r2 = t.revision();
    // Loading swaps the 1 x 1 content for a 2 x 2 image, which has to count as a change as well.
    t.loadImage(sample().encodeToPNG());
    EXPECT_LT(r0, r1);
    EXPECT_LT(r1, r2);
    EXPECT_LT(r2, t.revision());
}

TEST(Sprite, CreateCoversTheTextureAndGuardsPixelsPerUnit) {
    auto tex = std::make_shared<Texture2D>(40, 20);
    auto whole = engine::Sprite::create(tex);
    EXPECT_EQ(whole->rect, engine::Rect(0, 0, 40, 20));
    EXPECT_EQ(whole->pixelsPerUnit, 100.0f);
    // 40 / 100 and 20 / 100 units.
    EXPECT_EQ(whole->worldSize(), engine::Vector2(0.4f, 0.2f));
    // Zero pixels per unit would leave no usable scale from pixels to world units, so 100 takes
    // its place.
    auto part = engine::Sprite::create(tex, {10, 0, 10, 10}, {0, 1}, 0.0f);
    EXPECT_EQ(part->pixelsPerUnit, 100.0f);
    EXPECT_EQ(part->pivot, engine::Vector2(0, 1));
}

}  // namespace
