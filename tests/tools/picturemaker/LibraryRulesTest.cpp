// Library-wide rules: scenes, repeated shapes, counts and released pictures.
#include <gtest/gtest.h>

#include "tools/picturemaker/LibraryRules.h"

using namespace hueworks;
using namespace hueworks::picturemaker;

namespace {

// A subject of boxes in the given colours on a background.
PixelImage boxes(const std::vector<Color32>& colours, Color32 ground, int side = 32, int shift = 0) {
    // Box i covers rows 4 + 5i to 8 + 5i and columns 6 + 3i to 19 + 2i, before shift and scale.
    // Five boxes fit; a sixth would reach row 33. Keep side a multiple of 32, as k is a whole
    // number: at 64, box 0 covers rows 8 to 17 and columns 12 to 39.
    PixelImage p(side, side, ground);
    const int k = side / 32;
    for (std::size_t i = 0; i < colours.size(); ++i)
        for (int y = (4 + 5 * static_cast<int>(i)) * k; y < (9 + 5 * static_cast<int>(i)) * k; ++y)
            for (int x = (6 + shift + 3 * static_cast<int>(i)) * k;
                 x < (20 + shift + 2 * static_cast<int>(i)) * k; ++x)
                p.set(x, y, colours[i]);
    return p;
}

const Color32 kRed{204, 0, 0, 255}, kBlue{0, 0, 204, 255}, kGreen{0, 153, 0, 255}, kSky{153, 204, 255, 255};

}  // namespace

TEST(LibraryRules, CopiesRecoloursResizesAndMirrorsRepeatADifferentSubjectDoesNot) {
    const PixelImage subject = boxes({kRed, kBlue, kGreen, kRed}, kWhite);
    const ShapePrint print(subject);
    // Each colour is swapped for another one to one, so the borders between boxes stay where they
    // were.
    EXPECT_GE(print.likeness(ShapePrint(boxes({kGreen, kRed, kBlue, kGreen}, kWhite))), 0.99);  // recoloured
    EXPECT_GE(print.likeness(ShapePrint(boxes({kRed, kBlue, kGreen, kRed}, kWhite, 64))), kSameShape);
    EXPECT_GE(print.likeness(ShapePrint(subject.mirrored())), kSameShape);
    // The outlines are the same, but equal colours now touch and two of the inner borders vanish.
    EXPECT_LT(print.likeness(ShapePrint(boxes({kRed, kRed, kBlue, kBlue}, kWhite))), kSameShape);
    // Two subjects on one sky share the background, not the shape.
    PixelImage other(32, 32, kSky);
    // A tapering block: row 6 spans columns 5 to 27 and row 27 spans 12 to 22.
    for (int y = 6; y < 28; ++y)
        for (int x = 3 + y / 3; x < 29 - y / 4; ++x) other.set(x, y, y < 16 ? kRed : kGreen);
    EXPECT_LT(ShapePrint(boxes({kRed, kBlue, kGreen, kRed}, kSky)).likeness(ShapePrint(other)), kSameShape);

    const std::vector<LibraryPicture> library{{"A/1_1", &subject}, {"B/1_1", &other}, {"A/1_2", &subject}};
    const auto found = findRepeatedShapes(library);
    // The later picture is reported against the earlier one, once per pair and not in both
    // directions.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("A/1_2 repeats the shape of A/1_1"), std::string::npos);
}

TEST(LibraryRules, ASceneIsMostlyColouredWithSixColours) {
    const std::vector<Color32> five{kRed, kBlue, kGreen, Color32{255, 204, 0, 255}, Color32{102, 51, 0, 255}};
    EXPECT_TRUE(isScene(boxes(five, kSky)));                          // five colours and the sky
    // On white only the boxes count as coloured: 5 rows each of widths 14 to 10, 300 of 1024
    // pixels.
    EXPECT_FALSE(isScene(boxes(five, kWhite)));                       // the same subject on white
    // Red fills two boxes, so with the sky there are four distinct colours.
    EXPECT_FALSE(isScene(boxes({kRed, kBlue, kGreen, kRed}, kSky)));  // four colours and the sky
}

TEST(LibraryRules, CountsWantHalfScenesAQuarterBigAndTheLibrarySize) {
    // Eight categories of 54 make 432 pictures.
    const std::vector<CategoryCounts> good(8, CategoryCounts{"C", 54, 27, 14, 13});
    EXPECT_TRUE(checkCounts(good).empty());
    std::vector<CategoryCounts> bad = good;
    // Half of 54 is 27, so 26 scenes fall short; a quarter is 13.5, so 14 passes and 13 does not.
    bad[0] = {"C", 54, 26, 13, 13};
    // Its other counts still suffice for 40 pictures, so only the total suffers: 432 - 14 = 418.
    bad[1].pictures = 40;
    const auto errors = checkCounts(bad);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("26 scenes of 54"), std::string::npos);
    EXPECT_NE(errors[1].find("13 of 54"), std::string::npos);
    EXPECT_NE(errors[2].find("418 pictures"), std::string::npos);
}

TEST(LibraryRules, AReleasedNameKeepsItsSizeAndPixels) {
    const PixelImage picture = boxes({kRed}, kWhite);
    std::vector<std::string> errors;
    // Writing and parsing are tested as a round trip. The hash 1 is never compared, as A/1_2 is
    // absent from the libraries below.
    const auto released = parseReleased(formatReleased({"A/1_1", 32, 32, pixelHash(picture)}) + "\n" +
                                            formatReleased({"A/1_2", 32, 32, 1}) + "\nA/1_3 32 x\n",
                                        errors);
    ASSERT_EQ(released.size(), 2u);
    EXPECT_EQ(errors.size(), 1u);                                         // the broken line
    EXPECT_TRUE(checkReleased(released, {{"A/1_1", &picture}}).empty());  // 1_2 no longer ships: fine
    // One keeps the size and alters the pixels, the other keeps the design and alters the size.
    const PixelImage changed = boxes({kBlue}, kWhite), resized = boxes({kRed}, kWhite, 64);
    EXPECT_EQ(checkReleased(released, {{"A/1_1", &changed}}).size(), 1u);
    EXPECT_NE(checkReleased(released, {{"A/1_1", &resized}})[0].find("was released 32x32 and is now 64x64"),
              std::string::npos);
}
