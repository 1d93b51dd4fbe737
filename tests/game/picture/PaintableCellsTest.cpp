/*
 * Checks tidy, which repairs a picture so that its colours can be painted, against checkPaintable,
 * which lists what is wrong as text. The tests build 40 × 40 pictures by hand, plant rare colours,
 * specks or thin lines in them, run tidy, and then look at single cells, the set of colours and
 * the remaining problems.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/picture/PaintableCells.h"

using namespace hueworks;

namespace {

constexpr Color32 kRed{204, 0, 0, 255}, kDarkRed{153, 0, 0, 255}, kBlue{0, 102, 204, 255},
    kGreen{0, 153, 0, 255}, kBlack{0, 0, 0, 255};

// A 40×40 picture (1600 cells, so a colour needs 4 cells) with three large blocks of colour.
PixelImage threeBlocks() {
    PixelImage p(40, 40, kWhite);
    // Each block is 12 columns by 36 rows, 432 cells, far above the 4 needed, inside a white
    // margin two cells wide.
    for (int y = 2; y < 38; ++y)
        for (int x = 2; x < 38; ++x) p.set(x, y, x < 14 ? kRed : x < 26 ? kBlue : kGreen);
    return p;
}

std::set<std::uint32_t> colorsOf(const PixelImage& p) {
    std::set<std::uint32_t> out;
    for (const Color32& c : p.pixels()) out.insert((std::uint32_t{c.r} << 16) | (c.g << 8) | c.b);
    return out;
}

// Looks for a part of the message only, so a test does not depend on its full wording.
bool mentions(const std::vector<std::string>& problems, const std::string& what) {
    for (const std::string& p : problems)
        if (p.find(what) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(PaintableCells, RareColoursMergeIntoTheNearestAndSpecksTakeTheirNeighbours) {
    PixelImage p = threeBlocks();
    p.set(5, 5, kDarkRed), p.set(6, 5, kDarkRed), p.set(5, 6, kDarkRed);  // 3 cells < 4: rare
    p.set(30, 30, kRed);                                                  // a red speck among green
    ASSERT_TRUE(mentions(checkPaintable(p), "colour 990000 has 3 cells"));
    ASSERT_TRUE(mentions(checkPaintable(p), "1 lone cells"));
    const PixelImage out = tidy(p);
    EXPECT_EQ(out.at(5, 5), kRed) << "dark red goes into red, its nearest colour";
    EXPECT_EQ(out.at(30, 30), kGreen) << "the speck takes the colour around it";
    EXPECT_EQ(out.at(0, 0), kWhite);
    EXPECT_TRUE(checkPaintable(out).empty());
}

TEST(PaintableCells, ThinDiagonalLinesAndWhiteHighlightsStay) {
    PixelImage p = threeBlocks();
    // These cells touch only at their corners, with blue on all four sides, yet they count as
    // connected and must not be treated as specks. Ten cells are also enough for a colour.
    for (int i = 0; i < 10; ++i) p.set(15 + i, 5 + i, kBlack);  // one cell wide, diagonal
    p.set(20, 30, kWhite);                                      // a highlight inside blue
    const PixelImage out = tidy(p);
    EXPECT_EQ(out.pixels(), p.pixels());
    EXPECT_TRUE(checkPaintable(out).empty());
}

TEST(PaintableCells, NeverTakesAPictureBelowThreeColours) {
    PixelImage p(40, 40, kWhite);
    for (int y = 2; y < 38; ++y)
        for (int x = 2; x < 20; ++x) p.set(x, y, kRed);
    p.set(30, 10, kBlue), p.set(31, 11, kBlue);  // rare, but one of only three colours
    p.set(30, 30, kGreen);
    const PixelImage out = tidy(p);
    // White is counted here, so all three paint colours survived, even green with its single cell.
    // Merging the rare ones would have left only red.
    EXPECT_EQ(colorsOf(out).size(), 4u);
    // Keeping the colours comes first, so a tidied picture can still have problems to report.
    EXPECT_TRUE(mentions(checkPaintable(out), "has 2 cells"));

    PixelImage two(40, 40, kWhite);
    for (int y = 2; y < 38; ++y)
        for (int x = 2; x < 38; ++x) two.set(x, y, x < 20 ? kRed : kBlue);
    EXPECT_TRUE(mentions(checkPaintable(two), "2 colours to paint, at least 3"));
}
