/*
 * Checks that the rules for pictures, categories, lock lists and the tutorial picture report what
 * is broken. Each checker returns a list of messages, and an empty list means the input passed.
 * The tests pair input that passes with input spoiled in a known way, then look for a fragment of
 * the expected message. Picture names are tested through the parser, which returns a bool and
 * fills two numbers.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/picture/GridColor.h"
#include "game/picture/PictureRules.h"

using namespace hueworks;

namespace {

// One matching message is enough. Further messages do not fail a test, so a case may break a
// second rule by accident.
bool mentions(const std::vector<std::string>& errors, const std::string& what) {
    for (const std::string& e : errors)
        if (e.find(what) != std::string::npos) return true;
    return false;
}

// A red 4x4 square (x and y from 2 to 5) inside a white border two cells wide. It has to pass
// every picture rule, because each case below spoils a fresh copy of it.
PixelImage framedPicture() {
    PixelImage p(8, 8, kWhite);
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 6; ++x) p.set(x, y, Color32{204, 0, 0, 255});
    return p;
}

}  // namespace

TEST(PictureRules, EachBrokenRuleIsReported) {
    struct Case {
        const char* what;
        std::function<void(PixelImage&)> spoil;
    };
    const Case cases[] = {
        {"top-right pixel is not white",
         [](PixelImage& p) {
             p.set(7, 0, Color32{0, 0, 0, 255});
         }},
        {"off the 11-level grid",
         [](PixelImage& p) {
             // 200 lies between the neighbouring grid values 178 and 204, so it is not a level
             // itself.
             p.set(3, 3, Color32{200, 0, 0, 255});
         }},
        {"not fully opaque",
         [](PixelImage& p) {
             // The colour stays on the grid at 204, which leaves alpha as the one thing wrong.
             p.set(3, 3, Color32{204, 0, 0, 128});
         }},
        {"palette entries",
         [](PixelImage& p) {
             // The pair (i % 11, i / 11) differs for each i, giving 30 distinct colours. They fill
             // rows 1 to 4, so the top-right pixel stays white.
             for (int i = 0; i < 30; ++i)
                 p.set(i % 8, 1 + i / 8, Color32{gridValue(i % 11), gridValue(i / 11), 0, 255});
         }},
        {"nothing to paint", [](PixelImage& p) { p = PixelImage(8, 8, kWhite); }},
    };
    EXPECT_TRUE(checkPicture(framedPicture()).empty());
    for (const Case& c : cases) {
        PixelImage p = framedPicture();
        c.spoil(p);
        EXPECT_TRUE(mentions(checkPicture(p), c.what)) << c.what;
    }
}

TEST(PictureRules, CategoryNeedsEnoughPicturesGroupsAndLargeOnes) {
    std::vector<PictureInfo> pics;
    // 24 small pictures, all in group 1, break four category rules at once.
    for (int i = 1; i <= 24; ++i) pics.push_back({"1_" + std::to_string(i), 32, 32});
    const auto errors = checkCategory(pics);
    EXPECT_TRUE(mentions(errors, "two groups"));
    EXPECT_TRUE(mentions(errors, "at least 3"));
    EXPECT_TRUE(mentions(errors, "64x64"));
    EXPECT_TRUE(mentions(errors, "96 or more on the long side, at least 8"));
    // Moves three entries into group 2. Group 1 keeps 1_1 to 1_20 and 1_24, and that gap in the
    // numbers is accepted.
    pics[20] = {"2_1", 64, 64}, pics[21] = {"2_2", 56, 56}, pics[22] = {"2_3", 50, 40};
    // Exactly eight large pictures, the least allowed. 3_1 is 96x120 and 3_8 is 256x96, which sits
    // right on the upper limit.
    for (int i = 1; i <= 8; ++i)
        pics.push_back({"3_" + std::to_string(i), i == 8 ? 256 : 96, i == 1 ? 120 : 96});
    EXPECT_TRUE(checkCategory(pics).empty());
    pics.back() = {"3_8", 257, 96};
    EXPECT_TRUE(mentions(checkCategory(pics), "3_8 is 257x96, longer than 256"));
    // Removes 1_1. The 257-wide picture is still in the list, so its message comes along too.
    pics.erase(pics.begin());
    EXPECT_TRUE(mentions(checkCategory(pics), "no picture 1_1"));
}

TEST(PictureRules, PictureNamesAreGroupUnderscoreNumber) {
    int g = 0, n = 0;
    EXPECT_TRUE(parsePictureName("12_7", g, n));
    EXPECT_EQ(g, 12);
    EXPECT_EQ(n, 7);
    // In order: no underscore, no group, no number, a letter, a second underscore, group zero, and
    // a number of 1000.
    for (const char* bad : {"1", "_1", "1_", "a_1", "1_1_1", "0_1", "1_1000"})
        EXPECT_FALSE(parsePictureName(bad, g, n)) << bad;
}

TEST(PictureRules, LockListNamesAboutAQuarterAndNeverTheFirst) {
    std::vector<PictureInfo> pics;
    for (int i = 1; i <= 8; ++i) pics.push_back({"1_" + std::to_string(i), 32, 32});
    // Two of eight pictures is exactly a quarter. The last bad list below locks four of eight.
    EXPECT_TRUE(checkLockedList("1_3\n1_6\n", pics).empty());
    const std::pair<const char*, const char*> bad[] = {
        {"1_1\n1_6\n", "1_1 is locked"}, {"1_3\n1_9\n", "names no picture"},
        {"1_3\n1_6", "does not end"},    {"1_3\r\n1_6\r\n", "\\r"},
        {"1_3\n1_3\n", "repeats"},       {"1_2\n1_3\n1_4\n1_5\n", "one in four"},
    };
    for (auto [text, what] : bad) EXPECT_TRUE(mentions(checkLockedList(text, pics), what)) << what;
}

TEST(PictureRules, TutorialNeedsColourFiveAtCell734AndABigPatchAt434) {
    PixelImage p(32, 32, kWhite);
    // Listed in the order the palette meets them, so colours[0] becomes colour 1 and colours[4]
    // colour 5.
    const Color32 colours[] = {{153, 204, 255, 255},
                               {255, 204, 51, 255},
                               {204, 51, 51, 255},
                               {255, 204, 153, 255},
                               {102, 204, 76, 255}};
    for (int y = 1; y < 31; ++y)
        for (int x = 1; x < 31; ++x) p.set(x, y, colours[0]);
    // Colours 2..4 appear in rows 2..4 at the right, colour 5 from row 21.
    for (int k = 1; k <= 3; ++k) p.set(29, k + 1, colours[k]);
    // Cell 734 is 22 * 32 + 30, so it lies in row 22, 30 cells left of the right edge: x = 1,
    // inside this band. Cell 434 is x = 13, y = 13, in the large area of colour 1 above it.
    for (int y = 21; y < 31; ++y)
        for (int x = 1; x < 31; ++x) p.set(x, y, colours[4]);
    EXPECT_TRUE(checkTutorialPicture(p).empty());
    p.set(1, 22, colours[2]);
    EXPECT_TRUE(mentions(checkTutorialPicture(p), "cell 734"));
    EXPECT_TRUE(mentions(checkTutorialPicture(PixelImage(24, 40, kWhite)), "narrower than 28"));
}
