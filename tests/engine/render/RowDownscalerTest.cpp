// Shrinking an image while its rows arrive gives the exact area average of the whole image (each output
// pixel the alpha-weighted mean of the source area it covers), whatever the ratio, and passes an
// unscaled side through untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/render/RowDownscaler.h"
#include "game/picture/PixelImage.h"

namespace {

// Every output pixel worked out alone, from the overlap of each source pixel with its area.
hueworks::PixelImage areaAverage(const hueworks::PixelImage& src, int w, int h) {
    hueworks::PixelImage out(w, h);
    const double sx = static_cast<double>(src.width()) / w, sy = static_cast<double>(src.height()) / h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double r = 0, g = 0, b = 0, a = 0, area = 0;
            for (int py = 0; py < src.height(); ++py)
                for (int px = 0; px < src.width(); ++px) {
                    const double ox = std::min(px + 1.0, (x + 1) * sx) - std::max<double>(px, x * sx);
                    const double oy = std::min(py + 1.0, (y + 1) * sy) - std::max<double>(py, y * sy);
                    if (ox <= 0 || oy <= 0) continue;
                    const engine::Color32 c = src.at(px, py);
                    const double wa = ox * oy * c.a;
                    r += wa * c.r, g += wa * c.g, b += wa * c.b, a += wa, area += ox * oy;
                }
            if (a <= 0) continue;
            auto byte = [](double v) { return static_cast<std::uint8_t>(std::lround(v)); };
            out.set(x, y, {byte(r / a), byte(g / a), byte(b / a), byte(a / area)});
        }
    return out;
}

}  // namespace

TEST(RowDownscaler, GivesTheExactAreaAverageAtEveryRatio) {
    std::mt19937 random(7);
    struct Case {
        int srcW, srcH, dstW, dstH;
    } cases[] = {{97, 61, 13, 7}, {200, 10, 200, 3},  {64, 64, 64, 64},
                 {33, 50, 1, 1},  {160, 120, 48, 36}, {5, 300, 4, 37}};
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
        const hueworks::PixelImage want = areaAverage(source, c.dstW, c.dstH);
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
