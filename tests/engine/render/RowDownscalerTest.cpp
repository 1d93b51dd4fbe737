// Shrinking an image while its rows arrive gives the same pixels as the conversion's whole-image area
// average, whatever the ratio, and passes an unscaled side through untouched.
#include <gtest/gtest.h>

#include <random>

#include "engine/render/RowDownscaler.h"
#include "game/picture/PixelImage.h"

TEST(RowDownscaler, GivesTheWholeImageAreaAverageAtEveryRatio) {
    std::mt19937 random(7);
    struct Case {
        int srcW, srcH, dstW, dstH;
    } cases[] = {{97, 61, 13, 7}, {200, 10, 200, 3},    {64, 64, 64, 64},
                 {33, 50, 1, 1},  {400, 300, 192, 144}, {5, 900, 4, 37}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.srcW) + "x" + std::to_string(c.srcH) + " to " + std::to_string(c.dstW) +
                     "x" + std::to_string(c.dstH));
        hueworks::PixelImage source(c.srcW, c.srcH);
        for (auto& p : source.pixels()) {
            const auto v = random();
            // Some pixels fully transparent: they must lend no colour.
            p = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                 static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v % 5 == 0 ? 0 : v >> 24)};
        }
        engine::RowDownscaler rows(c.srcW, c.srcH, c.dstW, c.dstH);
        for (int y = 0; y < c.srcH; ++y)
            rows.addRow(reinterpret_cast<const std::uint8_t*>(source.pixels().data() +
                                                              static_cast<std::size_t>(y) * c.srcW));
        ASSERT_TRUE(rows.done());
        const std::vector<engine::Color32> got = rows.take();
        const hueworks::PixelImage want = hueworks::resampleArea(source, c.dstW, c.dstH);
        ASSERT_EQ(got.size(), want.pixels().size());
        int worst = 0;
        for (std::size_t i = 0; i < got.size(); ++i) {
            const engine::Color32 a = got[i], b = want.pixels()[i];
            if (a.a == 0 && b.a == 0) continue;  // no colour to compare
            for (int d : {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}) worst = std::max(worst, std::abs(d));
        }
        EXPECT_LE(worst, 1) << "only a rounding step apart";
        if (c.srcW == c.dstW && c.srcH == c.dstH) {
            EXPECT_EQ(got, source.pixels());
        }
    }
}
