// Any image becomes a picture that follows the picture rules, at the size and colour count asked for.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>

#include "game/picture/GridColor.h"
#include "game/picture/ImageToPicture.h"
#include "game/picture/PictureRules.h"
#include "game/picture/PixelGrid.h"

using namespace hueworks;

namespace {

PixelImage made(int w, int h, const std::function<Color32(int, int)>& at) {
    PixelImage image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.set(x, y, at(x, y));
    return image;
}

std::uint8_t byte(int v) {
    return static_cast<std::uint8_t>(v & 255);
}

std::set<std::uint32_t> coloursOf(const PixelImage& image) {
    std::set<std::uint32_t> out;
    for (const Color32& c : image.pixels())
        out.insert((std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b);
    return out;
}

}  // namespace

TEST(ImageToPicture, EveryKindOfImageBecomesAPictureOfTheAskedSize) {
    std::mt19937 random(7);
    struct Case {
        const char* what;
        PixelImage source;
        ImportSettings settings;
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
        EXPECT_LE(coloursOf(out.picture).size(), static_cast<std::size_t>(c.settings.clamped().colours));
        EXPECT_TRUE(isGridWhite(out.picture.at(out.picture.width() - 1, 0)));
    }
}

TEST(ImageToPicture, TransparencyBecomesWhiteAndAWhiteCornerNeedsNoFrame) {
    // A dark disc touching the edges on a transparent background, with a soft half-transparent rim.
    const PixelImage source = made(64, 64, [](int x, int y) {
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
        if (x >= 10 && x < 14 && y >= 10 && y < 14) return Color32{220, 20, 30, 255};
        if (x >= 40 && x < 44 && y >= 40 && y < 44) return Color32{20, 20, 110, 255};
        return Color32{byte(150 + (x * 7 + y * 3) % 30), byte(150 + (x * 7 + y * 3) % 30),
                       byte(155 + (x + y) % 20), 255};
    });
    const PixelImage pic = ImageToPicture::convert(source, {60, 4}).picture;
    const PixelGrid grid = PixelGrid::fromImage(pic);
    EXPECT_EQ(grid.listColor.size(), 4u);  // white (the frame), grey, red, blue
    const Color32 eye = pic.at(11, 11), blue = pic.at(41, 41), grey = pic.at(30, 20);
    EXPECT_GT(eye.r, 150);
    EXPECT_LT(eye.g, 80);
    EXPECT_GT(blue.b, blue.r);
    EXPECT_EQ(pic.at(25, 50), grey);
    // The same image always gives the same picture.
    EXPECT_EQ(ImageToPicture::convert(source, {60, 4}).picture.pixels(), pic.pixels());
}

TEST(ImageToPicture, AnAllWhiteImageLeavesNothingToPaint) {
    const ConvertedPicture out = ImageToPicture::convert(made(30, 30, [](int, int) { return kWhite; }), {});
    EXPECT_FALSE(out.ok());
    EXPECT_FALSE(out.errors.empty());
}
