/*
 * Checks how a source image becomes a palette-limited picture and how the list that drives this is
 * read. The conversion is tested as a whole on a synthetic disc, then its reducing, downscaling
 * and rim steps are tested alone on images small enough to work out by hand. Further tests cover
 * list parsing, the art drawn from a seed or a shape name, and the refusal of malformed source
 * names. No test needs a file on disk.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/picture/GridColor.h"
#include "game/picture/PaletteReducer.h"
#include "game/picture/PictureRules.h"
#include "game/picture/PixelGrid.h"
#include "tools/picturemaker/MonsterArt.h"
#include "tools/picturemaker/PictureBuilder.h"
#include "tools/picturemaker/PictureConverter.h"
#include "tools/picturemaker/PictureList.h"
#include "tools/picturemaker/ShapeArt.h"

using namespace hueworks;
using namespace hueworks::picturemaker;

namespace {

// The set drops duplicates, so its size is the number of distinct colour keys in the image.
std::set<std::uint32_t> coloursOf(const PixelImage& image) {
    std::set<std::uint32_t> out;
    for (const Color32& c : image.pixels()) out.insert(ColorKey(c).value);
    return out;
}

// A red disc with anti-aliased shades and a small black eye, on a transparent background.
PixelImage emojiLikeSource() {
    PixelImage src(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Squared distance from the centre (32, 32). At (32, 6) it is 26 * 26 = 676, which
            // fails the first test and falls in the soft edge; the corner (0, 0) gives 2048 and
            // stays unset.
            const int d2 = (x - 32) * (x - 32) + (y - 32) * (y - 32);
            if (d2 < 26 * 26)
                src.set(x, y, Color32{static_cast<std::uint8_t>(200 + (x + y) % 40), 30, 40, 255});
            else if (d2 < 28 * 28)
                src.set(x, y, Color32{220, 60, 60, 90});  // soft edge
        }
    // Drawn after the disc so that it replaces the red there. The 5x5 block lies wholly inside the
    // disc: its farthest pixel, (44, 26), is at squared distance 180.
    for (int y = 26; y < 31; ++y)
        for (int x = 40; x < 45; ++x) src.set(x, y, Color32{10, 10, 10, 255});
    return src;
}

}  // namespace

TEST(PicturemakerConvert, SourceBecomesAValidPictureOfTheRequestedSize) {
    ConvertOptions o;
    o.width = 24;
    o.maxColors = 4;
    const PixelImage pic = PictureConverter::convert(emojiLikeSource(), o);
    EXPECT_EQ(pic.width(), 24);
    EXPECT_EQ(pic.height(), 24);
    EXPECT_TRUE(checkPicture(pic).empty());
    for (int i = 0; i < 24; ++i) {  // the white frame
        EXPECT_EQ(pic.at(i, 0), kWhite);
        EXPECT_EQ(pic.at(0, i), kWhite);
        EXPECT_EQ(pic.at(i, 23), kWhite);
        EXPECT_EQ(pic.at(23, i), kWhite);
    }
    const auto colours = coloursOf(pic);
    // Four colours from maxColors plus the white of the frame.
    EXPECT_LE(colours.size(), 5u);
    // The eye was drawn as 10, 10, 10 but is looked up under the key of pure black, so conversion
    // has to bring it there as well as keep it.
    EXPECT_TRUE(colours.count(ColorKey(Color32{0, 0, 0, 255}).value)) << "the eye survives";
}

// The image has 200 pixels: 159 of the base red, 20 of each other shade and a single black one.
// Dropping the rarest colours would lose the black, so this passes only if the reds merge by
// closeness.
TEST(PicturemakerConvert, ReducerMergesShadesBeforeDistinctDetails) {
    PixelImage img(20, 10, Color32{204, 0, 0, 255});
    for (int x = 0; x < 20; ++x) img.set(x, 0, Color32{230, 0, 0, 255});  // a near shade, many pixels
    for (int x = 0; x < 20; ++x) img.set(x, 1, Color32{178, 26, 0, 255});
    img.set(5, 5, Color32{0, 0, 0, 255});  // one distinct pixel
    const PixelImage out = PaletteReducer::reduce(img, 2);
    const auto colours = coloursOf(out);
    EXPECT_EQ(colours.size(), 2u);
    EXPECT_TRUE(colours.count(ColorKey(Color32{0, 0, 0, 255}).value));
}

TEST(PicturemakerConvert, DownscaleKeepsThinDarkLinesAndMirrorFlips) {
    PixelImage src(64, 64, kWhite);
    // Going from 64 to 16 makes each target pixel cover 4 source columns. Columns 20 and 21 fill
    // half of target column 20 / 4 = 5, and plain averaging would turn them grey instead of the
    // exact black counted below.
    for (int y = 0; y < 64; ++y) src.set(20, y, Color32{0, 0, 0, 255}), src.set(21, y, Color32{0, 0, 0, 255});
    const PixelImage small = PictureConverter::downscale(src, 16, 16);
    int dark = 0;
    for (int y = 0; y < 16; ++y) dark += small.at(5, y) == Color32{0, 0, 0, 255} ? 1 : 0;
    EXPECT_EQ(dark, 16);
    // Mirroring sends column x to 63 - x, so the line at 20 shows up at 43.
    EXPECT_EQ(src.mirrored().at(43, 7), (Color32{0, 0, 0, 255}));
}

TEST(PicturemakerConvert, RimDarkeningShadesOnlyPixelsTouchingWhite) {
    PixelImage p(7, 7, kWhite);
    for (int y = 1; y < 6; ++y)
        for (int x = 1; x < 6; ++x) p.set(x, y, Color32{255, 102, 102, 255});
    // The 5x5 block spans 1 to 5 on both axes. Pixel (1, 3) has white beside it at (0, 3) and is
    // darkened, while (3, 3) has only block pixels around it and keeps its colour.
    const PixelImage out = PictureConverter::darkenRims(p);
    EXPECT_EQ(out.at(3, 3), (Color32{255, 102, 102, 255}));
    EXPECT_EQ(out.at(1, 3), (Color32{153, 51, 51, 255}));
    EXPECT_EQ(out.at(0, 0), kWhite);
}

TEST(PicturemakerList, ParsesEntriesAndReportsBadLinesByNumber) {
    std::vector<std::string> errors;
    const auto entries = parsePictureList(
        "# comment\n"
        "Animal/1_1 32 14 svg:1f436 mirror hue=30 locked\n"
        "Animal/2_1 64x48 20 stack:1f436@0,0,1+1f431@10,10,0.5 bg=CCE6FF outline\n"
        "Animal/1_1 32 14 svg:1f436\n"
        "Animal/x 32 14 svg:1f436\n"
        "Animal/1_2 300 14 svg:1f436\n"
        "Animal/1_3 32 14 svg:1f436 sparkle\n"
        "../1_4 32 14 svg:1f436\n",
        errors);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].category, "Animal");
    EXPECT_EQ(entries[0].name, "1_1");
    EXPECT_TRUE(entries[0].options.mirror);
    EXPECT_TRUE(entries[0].locked);
    EXPECT_EQ(entries[0].options.hueShift, 30);
    EXPECT_EQ(entries[0].kind(), "svg");
    EXPECT_EQ(entries[0].argument(), "1f436");
    EXPECT_EQ(entries[1].options.height, 48);
    // CC, E6 and FF in hex are 204, 230 and 255.
    EXPECT_EQ(entries[1].options.background, (Color32{204, 230, 255, 255}));
    EXPECT_TRUE(entries[1].options.outline);
    ASSERT_EQ(errors.size(), 5u);
    // rfind with position 0 matches only at the start of the string, so this is a prefix test.
    EXPECT_EQ(errors[0].rfind("line 4:", 0), 0u);
    EXPECT_EQ(errors[3].rfind("line 7:", 0), 0u);
    EXPECT_EQ(errors[4].rfind("line 8: a category is letters", 0), 0u);
}

TEST(PicturemakerArt, GeneratedArtIsDeterministicAndValid) {
    std::string error;
    const ConvertOptions o;
    // The same seed is drawn twice to show that the text alone decides the result; seed 8 must
    // then differ.
    auto a = MonsterArt::draw("7", 32, 32, o, error), b = MonsterArt::draw("7", 32, 32, o, error);
    auto c = MonsterArt::draw("8", 32, 32, o, error);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->pixels(), b->pixels());
    EXPECT_NE(a->pixels(), c->pixels());
    EXPECT_TRUE(checkPicture(*a).empty());
    EXPECT_FALSE(MonsterArt::draw("x7", 32, 32, o, error));
    for (const char* dino : {"stegosaurus", "triceratops:1", "longneck:2", "ankylosaurus:3", "pterosaur"}) {
        auto d = ShapeArt::drawDinosaur(dino, 32, 32, o, error);
        ASSERT_TRUE(d) << dino;
        EXPECT_TRUE(checkPicture(*d).empty()) << dino;
        EXPECT_GE(PixelGrid::fromImage(*d).listColor.size(), 5u) << dino;
    }
    EXPECT_FALSE(ShapeArt::drawDinosaur("unicorn", 32, 32, o, error));
}

TEST(PicturemakerList, SourceNamesNeverLeaveTheInputFolder) {
    // These paths do not exist, so every build would fail anyway. That is why the message is
    // compared too: it shows that the name itself was refused, not that a file was missing.
    const PictureBuilder builder(BuildInputs{{"/nonexistent-input", "/nonexistent-icons.json"}, "", "", {}});
    const std::pair<const char*, const char*> cases[] = {
        {"svg:../secret", "bad SVG code"},          {"svg:/etc/passwd", "bad SVG code"},
        {"stack:../x@0,0,1", "bad SVG code"},       {"svg:", "bad SVG code"},
        {"icon:../../etc/passwd", "bad icon name"}, {"icon:Dog", "bad icon name"},
        {"scene:nowhere", "no scene 'nowhere'"},
    };
    for (const auto& [source, expected] : cases) {
        PictureEntry e;
        e.source = source;
        std::string error;
        EXPECT_FALSE(builder.build(e, error)) << source;
        EXPECT_NE(error.find(expected), std::string::npos) << source << ": " << error;
    }
}
