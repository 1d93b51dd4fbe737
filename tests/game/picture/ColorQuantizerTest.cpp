// The quantizer's palette: distinct grid colours, white first, none without pixels, white pixels on
// white; and the colour count it recommends grows with what the image holds.
#include <gtest/gtest.h>

#include <set>

#include "game/picture/ColorQuantizer.h"
#include "game/picture/GridColor.h"
#include "tests/game/support/SyntheticImages.h"

using namespace hueworks;

namespace {

// Three flat bands and a white one.
PixelImage threeBands() {
    // Each band is 15 columns of 40 rows, 600 pixels. The last one is not pure white, but all its
    // channels are 243 or more, so it counts as grid white.
    return hueworks_test::made(60, 40, [](int x, int) {
        if (x < 15) return Color32{200, 40, 40, 255};
        if (x < 30) return Color32{40, 160, 60, 255};
        if (x < 45) return Color32{40, 60, 180, 255};
        return Color32{250, 248, 252, 255};
    });
}

}  // namespace

TEST(ColorQuantizer, EntriesAreDistinctGridColoursWithPixelsAndWhiteTakesTheWhitePixels) {
    // The expected count includes white: the bands hold three colours and white, so asking for 8
    // still yields 4.
    struct Case {
        const char* what;
        PixelImage image;
        int colours, expected;
    } cases[] = {
        {"a photo", hueworks_test::photoLike(64, 48, 2), 16, 16},
        {"fewer colours than asked", threeBands(), 8, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QuantizedImage q = ColorQuantizer::quantize(c.image, c.colours);
        ASSERT_EQ(static_cast<int>(q.palette.size()), c.expected);
        EXPECT_EQ(q.palette[0], kWhite);
        std::set<std::uint32_t> distinct;
        for (const Color32& p : q.palette) {
            EXPECT_TRUE(isOnGrid(p));
            // Red, green and blue are packed into one number so that a set can count them; a set
            // as large as the palette means no entry repeats.
            distinct.insert((std::uint32_t{p.r} << 16) | (std::uint32_t{p.g} << 8) | p.b);
        }
        EXPECT_EQ(distinct.size(), q.palette.size());
        std::vector<int> cells(q.palette.size(), 0);
        for (std::size_t i = 0; i < q.labels.size(); ++i) {
            ++cells[q.labels[i]];
            if (isGridWhite(c.image.pixels()[i])) {
                EXPECT_EQ(q.labels[i], 0);
            }
        }
        // Entry 0 is left out because white leads the palette whatever its cell count; the other
        // entries must each own a pixel.
        for (std::size_t e = 1; e < cells.size(); ++e) EXPECT_GT(cells[e], 0) << "entry " << e;
    }
}

TEST(ColorQuantizer, TheRecommendedCountGrowsWithWhatTheImageHolds) {
    // The flat image lands on the lower bound of 4, the photo somewhere above it.
    const int flat = ColorQuantizer::recommendedColours(threeBands(), 4, 24);
    const int photo = ColorQuantizer::recommendedColours(hueworks_test::photoLike(64, 48, 2), 4, 24);
    EXPECT_EQ(flat, 4) << "white and three colours say it all";
    EXPECT_GT(photo, flat);
    EXPECT_LE(photo, 24);
}
