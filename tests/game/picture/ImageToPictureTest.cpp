// Any image becomes a picture that follows the picture rules, at the size and colour count asked for.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "game/picture/GridColor.h"
#include "game/picture/ImageToPicture.h"
#include "game/picture/PictureRules.h"
#include "game/picture/PixelGrid.h"
#include "game/picture/SmallRegions.h"
#include "tests/game/support/SyntheticImages.h"

using namespace hueworks;
using hueworks_test::made;
using hueworks_test::photoLike;

namespace {

// Keeps the low eight bits, so values outside 0 to 255 wrap round instead of stopping at the end:
// 256 becomes 0 and -1 becomes 255. The tall strip below relies on this, as its 900 rows run
// through the red values more than three times.
std::uint8_t byte(int v) {
    return static_cast<std::uint8_t>(v & 255);
}

// Packs red, green and blue into one number per pixel. Alpha is dropped, so two colours that
// differ only in alpha count as one.
std::set<std::uint32_t> coloursOf(const PixelImage& image) {
    std::set<std::uint32_t> out;
    for (const Color32& c : image.pixels())
        out.insert((std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b);
    return out;
}

// Counts the entries the game's own grid would list for the picture, white included, which is why
// the limits below count white as well.
int paletteSize(const PixelImage& picture) {
    return static_cast<int>(PixelGrid::fromImage(picture).listColor.size());
}

}  // namespace

TEST(ImageToPicture, SyntheticImagesStayWholeUseTheAskedColoursAndLeaveFewSpecks) {
    // One generator with a fixed seed feeds two of the cases, and the initializers run in order. A
    // new case that draws from it ahead of the greys changes their pixels too.
    std::mt19937 random(3);
    struct Case {
        const char* what;
        PixelImage source;
        ImportSettings settings;
        int colours;  // palette entries, white counted: exactly, or at most when negative
        // The largest share of the photo's cells that may lie in small regions: 0.01 of a 38 × 28
        // photo is 10 cells.
        double maxSpecks;
    } cases[] = {
        {"a flat field with one-pixel noise",
         made(40, 30,
              [&](int, int) {
                  // About one pixel in twelve gets a shift of -15 to 15. The cast comes before the
                  // subtraction because the generator returns unsigned numbers, which would wrap
                  // below zero.
                  const int n = random() % 12 == 0 ? static_cast<int>(random() % 31) - 15 : 0;
                  return Color32{byte(70 + n), byte(140 + n), byte(90 - n), 255};
              }),
         {40, 8},
         -8,
         0.01},
        {"a two-tone edge",
         made(80, 60,
              [](int x, int) {
                  // Column 37 does not fall on a cell boundary, whether the 80 pixels map to 40
                  // cells (18.5) or to the 38 inside the frame (about 17.6), so one column of
                  // cells can straddle both colours.
                  return x < 37 ? Color32{200, 40, 40, 255} : Color32{40, 60, 180, 255};
              }),
         {40, 6},
         -6,
         0.0},
        {"a gradient",
         made(160, 120,
              [](int x, int y) {
                  return Color32{byte(40 + x), byte(200 - y), byte(60 + (x + y) / 3), 255};
              }),
         {48, 12},
         12,
         0.03},
        {"greys that snap to three levels",
         made(96, 72,
              [&](int x, int y) {
                  // The ramp adds 0 to 70 and the noise -2 to 2, so g runs from 90 to 164. Those
                  // values snap to 102, 128 and 153 only, yet the case demands exactly 8 palette
                  // entries.
                  const int g = 92 + (x + y) * 70 / 166 + static_cast<int>(random() % 5) - 2;
                  return Color32{byte(g), byte(g), byte(g), 255};
              }),
         {48, 8},
         8,
         0.03},
        {"a photo-like image", photoLike(400, 300, 11), {64, 16}, 16, 0.03},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ConvertedPicture out = ImageToPicture::convert(c.source, c.settings);
        ASSERT_TRUE(out.ok());
        const PixelImage& pic = out.picture;
        // None of these has a white corner: the photo sits whole inside a white frame.
        ASSERT_EQ(out.photo.x, 1);
        // The frame takes one cell on each side out of the size asked for, so a picture 40 wide
        // holds a photo 38 wide.
        ASSERT_EQ(out.photo.width, pic.width() - 2);
        ASSERT_EQ(out.photo.height, pic.height() - 2);
        int frameNotWhite = 0, borderWhitened = 0;
        for (int y = 0; y < pic.height(); ++y)
            for (int x = 0; x < pic.width(); ++x) {
                const bool frame = x == 0 || y == 0 || x == pic.width() - 1 || y == pic.height() - 1;
                // The ring of photo cells that touches the frame. It must hold no white, or the
                // frame would have eaten into the photo.
                const bool border =
                    !frame && (x == 1 || y == 1 || x == pic.width() - 2 || y == pic.height() - 2);
                frameNotWhite += frame && pic.at(x, y) != kWhite ? 1 : 0;
                borderWhitened += border && pic.at(x, y) == kWhite ? 1 : 0;
            }
        EXPECT_EQ(frameNotWhite, 0);
        EXPECT_EQ(borderWhitened, 0);
        // The sign picks the check: 12 demands exactly 12 entries, while -8 allows up to 8.
        if (c.colours > 0)
            EXPECT_EQ(paletteSize(pic), c.colours);
        else
            EXPECT_LE(paletteSize(pic), -c.colours);
        // The frame is cut off first, so its white cells neither join regions of the photo nor
        // swell the number the specks are divided by.
        const PixelImage photo = pic.cropped(out.photo.x, out.photo.y, out.photo.width, out.photo.height);
        const double specks =
            static_cast<double>(cellsInSmallRegions(photo, 3)) / (photo.width() * photo.height());
        EXPECT_LE(specks, c.maxSpecks);
    }
}

TEST(ImageToPicture, AFlatFieldStaysFlatAndAnEdgeStaysSharp) {
    std::mt19937 random(5);
    const PixelImage noisy = made(40, 30, [&](int, int) {
        const int n = random() % 12 == 0 ? static_cast<int>(random() % 31) - 15 : 0;
        return Color32{byte(70 + n), byte(140 + n), byte(90 - n), 255};
    });
    const PixelImage flat = ImageToPicture::convert(noisy, {40, 8}).picture;
    std::map<std::uint32_t, int> counts;
    // Cropping to a single cell lets coloursOf supply the map key. The loops start at 1 and stop
    // one short so that the white frame is not counted.
    for (int y = 1; y < flat.height() - 1; ++y)
        for (int x = 1; x < flat.width() - 1; ++x) ++counts[*coloursOf(flat.cropped(x, y, 1, 1)).begin()];
    int most = 0;
    for (const auto& [colour, n] : counts) most = std::max(most, n);
    // The photo inside the frame has 38 × 28 = 1064 cells, and whole-number division makes the
    // limit 957.
    EXPECT_GE(most, 38 * 28 * 9 / 10) << "the field's grain melts into one colour";

    const PixelImage edge =
        ImageToPicture::convert(
            made(80, 60,
                 [](int x, int) {
                     return x < 37 ? Color32{200, 40, 40, 255} : Color32{40, 60, 180, 255};
                 }),
            {40, 6})
            .picture;
    for (int y = 1; y < edge.height() - 1; ++y) {
        int changes = 0;
        for (int x = 2; x < edge.width() - 1; ++x) changes += edge.at(x, y) != edge.at(x - 1, y) ? 1 : 0;
        // Two changes leave room for one column of a mixed colour between red and blue; a blurred
        // edge would need more.
        EXPECT_LE(changes, 2) << "row " << y;
        // Ties each row's first cell to that of the first row, so the left side is one colour from
        // top to bottom.
        EXPECT_EQ(edge.at(1, y), edge.at(1, 1));
        EXPECT_GT(edge.at(1, y).r, edge.at(1, y).b);
        EXPECT_GT(edge.at(edge.width() - 2, y).b, edge.at(edge.width() - 2, y).r);
    }
}

TEST(ImageToPicture, EveryKindOfImageBecomesAPictureOfTheAskedSize) {
    // With a fixed seed the noise is the same on each run; the braces in the colour below also fix
    // the order in which its channels are drawn.
    std::mt19937 random(7);
    struct Case {
        const char* what;
        PixelImage source;
        ImportSettings settings;
        // The longer side takes the size asked for and the other follows the proportions: 300 ×
        // 200 at 48 gives 48 × 32. The limits show in the odd cases: 3 × 900 at 100 would be a
        // third of a cell wide and becomes 4, and a size of 5 is raised to 16.
        int width, height;
    } cases[] = {
        {"gradient",
         made(300, 200,
              [](int x, int y) {
                  return Color32{byte(x * 255 / 299), byte(y), 128, 255};
              }),
         {48, 12},
         48,
         32},
        {"photo-like noise",
         made(256, 256,
              [&](int, int) {
                  return Color32{byte(random()), byte(random()), byte(random()), 255};
              }),
         {64, 24},
         64,
         64},
        {"one pixel",
         made(1, 1,
              [](int, int) {
                  return Color32{200, 30, 30, 255};
              }),
         {16, 2},
         16,
         16},
        {"a big photo",
         made(4000, 3000,
              [](int x, int y) {
                  return Color32{byte(x / 16), byte(y / 12), byte((x + y) / 28), 255};
              }),
         {48, 12},
         48,
         36},
        {"a tall strip",
         made(3, 900,
              [](int, int y) {
                  return Color32{byte(y), 40, 90, 255};
              }),
         {100, 6},
         4,
         100},
        {"settings out of range",
         made(50, 50,
              [](int x, int) {
                  return Color32{byte(x * 5), 0, 0, 255};
              }),
         {5, 99},
         16,
         16},
    };
    for (const Case& c : cases) {
        const ConvertedPicture out = ImageToPicture::convert(c.source, c.settings);
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(out.ok());
        for (const std::string& e : out.errors) ADD_FAILURE() << e;
        EXPECT_EQ(out.picture.width(), c.width);
        EXPECT_EQ(out.picture.height(), c.height);
        // The limit comes from the clamped settings, since the last case asks for 99 colours.
        EXPECT_LE(coloursOf(out.picture).size(), static_cast<std::size_t>(c.settings.clamped().colours));
        // The top right corner is where the game's cells start, so it has to be white in each
        // picture, framed or not.
        EXPECT_TRUE(isGridWhite(out.picture.at(out.picture.width() - 1, 0)));
    }
}

TEST(ImageToPicture, TransparencyBecomesWhiteAndAWhiteCornerNeedsNoFrame) {
    // A dark disc touching the edges on a transparent background, with a soft half-transparent rim.
    const PixelImage source = made(64, 64, [](int x, int y) {
        // Squared distance from (32, 32). The middle of the top edge has 1024, inside the disc's
        // 1089, so the disc reaches the border; the top right corner has 1985, beyond the rim's
        // 1225, so it is transparent and turns white.
        const int d2 = (x - 32) * (x - 32) + (y - 32) * (y - 32);
        if (d2 < 33 * 33) return Color32{20, 30, 120, 255};
        if (d2 < 35 * 35) return Color32{20, 30, 120, 100};
        return Color32{0, 0, 0, 0};  // stored black: the alpha decides
    });
    const PixelImage pic = ImageToPicture::convert(source, {32, 4}).picture;
    ASSERT_EQ(pic.width(), 32);
    EXPECT_EQ(pic.at(0, 0), kWhite);
    EXPECT_EQ(pic.at(31, 31), kWhite);
    EXPECT_NE(pic.at(16, 16), kWhite);
    EXPECT_NE(pic.at(16, 0), kWhite) << "no frame painted over the disc's top: the corner was white already";
    // A photo whose corner is not white gets a white frame.
    const PixelImage photo = ImageToPicture::convert(made(40, 40,
                                                          [](int, int) {
                                                              return Color32{30, 120, 40, 255};
                                                          }),
                                                     {20, 4})
                                 .picture;
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(photo.at(i, 0), kWhite);
        EXPECT_EQ(photo.at(19, i), kWhite);
    }
    EXPECT_NE(photo.at(10, 10), kWhite);
}

TEST(ImageToPicture, ColoursAreGroupedAsTheEyeSeesThem) {
    // Many near greys, a small red eye and a small dark-blue detail: with four colours (white counted) the
    // greys share one, and both details keep their own although they cover few pixels.
    const PixelImage source = made(60, 60, [](int x, int y) {
        // Each detail is 4 × 4, 16 of 3600 pixels, so a palette chosen by pixel count alone would
        // give its entries to the greys.
        if (x >= 10 && x < 14 && y >= 10 && y < 14) return Color32{220, 20, 30, 255};
        if (x >= 40 && x < 44 && y >= 40 && y < 44) return Color32{20, 20, 110, 255};
        return Color32{byte(150 + (x * 7 + y * 3) % 30), byte(150 + (x * 7 + y * 3) % 30),
                       byte(155 + (x + y) % 20), 255};
    });
    const PixelImage pic = ImageToPicture::convert(source, {60, 4}).picture;
    const PixelGrid grid = PixelGrid::fromImage(pic);
    EXPECT_EQ(grid.listColor.size(), 4u);  // white (the frame), grey, red, blue
    // The photo shrinks from 60 to 58 cells inside the frame, so these points lie well inside each
    // detail and do not depend on its exact edge.
    const Color32 eye = pic.at(11, 11), blue = pic.at(41, 41), grey = pic.at(30, 20);
    EXPECT_GT(eye.r, 150);
    EXPECT_LT(eye.g, 80);
    EXPECT_GT(blue.b, blue.r);
    // Two distant grey cells must match exactly, which shows that the greys really share one
    // entry.
    EXPECT_EQ(pic.at(25, 50), grey);
    // The same image always gives the same picture.
    EXPECT_EQ(ImageToPicture::convert(source, {60, 4}).picture.pixels(), pic.pixels());
}

TEST(ImageToPicture, AnAllWhiteImageLeavesNothingToPaint) {
    // The settings are left at their defaults; a failed conversion must also give at least one
    // reason.
    const ConvertedPicture out = ImageToPicture::convert(made(30, 30, [](int, int) { return kWhite; }), {});
    EXPECT_FALSE(out.ok());
    EXPECT_FALSE(out.errors.empty());
}
