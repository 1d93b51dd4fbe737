/*
 * Checks the path from vector art to a finished picture: documents looked up by kind and name,
 * their raster, scenes composed from text, and pictures built from all of these. The fixture
 * writes its own SVG files and icon set to disk for each test, so the expected colours and sizes
 * can be worked out from the shapes in the strings below. Most checks sample single pixels whose
 * place in the document is known, and the later tests also run the game's own picture rules on
 * what the builder returns.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game/picture/GridColor.h"
#include "game/picture/PaintableCells.h"
#include "game/picture/PictureRules.h"
#include "tools/picturemaker/PictureBuilder.h"
#include "tools/picturemaker/SceneComposer.h"
#include "tools/picturemaker/SvgRaster.h"
#include "tools/picturemaker/VectorArt.h"

using namespace hueworks::picturemaker;
using hueworks::checkPaintable;
using hueworks::checkPicture;
using hueworks::Color32;
using hueworks::kWhite;
using hueworks::PixelImage;
namespace fs = std::filesystem;

namespace {

// A 2:1 document: left half red, right half a blue disc, transparent around the disc.
const char* kRedBlue =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20">)"
    R"(<rect width="20" height="20" fill="#cc0000"/><circle cx="30" cy="10" r="8" fill="#0066cc"/></svg>)";

// A scratch folder with an SVG file and an icon set, removed afterwards.
class VectorArtFolder : public ::testing::Test {
protected:
    // GoogleTest calls this before each test and TearDown after it, so a test starts with fresh
    // files. The process id in the folder name keeps test programs running at the same time out of
    // each other's folder.
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("hueworks-vector-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        write("2764.svg", kRedBlue);
        write("set.json",
              R"({"width":32,"height":32,"icons":{"tree":{"body":"<rect x='8' y='4' width='16' height='24' )"
              R"(fill='#00aa00'/><rect x='14' y='24' width='4' height='6' fill='#664422'/>"},)"
              R"("wide":{"body":"<rect width='64' height='32' fill='#ffcc00'/>","width":64}},)"
              R"("aliases":{"fir":{"parent":"tree"},"flipped":{"parent":"tree","hFlip":true}}})");
        // A document that points at a file beside it: the raster must never read it.
        write("abc.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
              R"(viewBox="0 0 10 10"><image width="10" height="10" xlink:href="secret.svg"/></svg>)");
        // This file holds opaque shapes on purpose: if abc.svg managed to pull it in, cells with
        // alpha above zero would show up in the render.
        write("secret.svg", kRedBlue);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // file is complete before a test reads it.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
    VectorArtInputs inputs() const { return {dir_.string(), (dir_ / "set.json").string()}; }

    fs::path dir_;
};

}  // namespace

TEST_F(VectorArtFolder, SvgFilesAndIconsResolveAndRenderWithTheirAspect) {
    const VectorArt art(inputs());
    std::string error;
    // The 40 by 20 view box gives the aspect of 2. Rendered at 80x40 a document unit is two
    // pixels, so pixel (10, 20) is point (5, 10) in the red half and pixel (60, 20) is (30, 10),
    // the centre of the disc.
    const auto heart = art.document("svg", "2764-fe0f", error);  // found without its -fe0f
    ASSERT_TRUE(heart) << error;
    EXPECT_DOUBLE_EQ(SvgRaster::aspect(*heart), 2.0);
    const auto image = SvgRaster::render(*heart, 80, 40, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->at(10, 20), (Color32{204, 0, 0, 255}));
    EXPECT_EQ(image->at(60, 20), (Color32{0, 102, 204, 255}));
    EXPECT_EQ(image->at(79, 0).a, 0) << "outside the disc stays transparent";

    // An alias leads to its parent's body, so "fir" draws the tree. At 32x32 one unit is one
    // pixel, and (16, 10) lies in the crown, which spans 8 to 24 across and starts at 4, well
    // above the trunk.
    const auto tree = art.document("icon", "fir", error);
    ASSERT_TRUE(tree) << error;
    EXPECT_DOUBLE_EQ(SvgRaster::aspect(*tree), 1.0);
    EXPECT_EQ(SvgRaster::render(*tree, 32, 32, error)->at(16, 10), (Color32{0, 170, 0, 255}));
    // The icon's own width of 64 overrides the set's 32 while the height stays 32, hence the
    // aspect of 2.
    EXPECT_DOUBLE_EQ(SvgRaster::aspect(*art.document("icon", "wide", error)), 2.0);
    EXPECT_FALSE(art.document("icon", "flipped", error)) << "aliases that transform are not taken";
    EXPECT_FALSE(art.document("icon", "oak", error));
    EXPECT_FALSE(SvgRaster::render("not svg at all", 8, 8, error));
}

TEST_F(VectorArtFolder, ADocumentReachesNoOtherFile) {
    const VectorArt art(inputs());
    std::string error;
    const auto peek = art.document("svg", "abc", error);
    ASSERT_TRUE(peek);
    const auto image = SvgRaster::render(*peek, 10, 10, error);
    if (!image) return;  // refusing the whole document is as sound as drawing nothing
    for (const Color32& c : image->pixels()) ASSERT_EQ(c.a, 0);
}

// The text mixes five good layers with three bad lines. A bad line is reported by its number and
// parsing goes on, and the second "scene park" must neither replace the first nor add to it.
TEST_F(VectorArtFolder, ScenesParseByLineAndDrawLayersInOrder) {
    std::vector<std::string> errors;
    const auto scenes = SceneComposer::parse(
        "scene park 40x20   # a comment\n"
        "fill 99CCFF\n"
        "rect 66AA33 0 15 40 5\n"
        "ellipse FFFFFF 35 3 3 2\n"
        "art icon:tree 2 2 16\n"
        "art svg:2764 20 5 20 mirror hue=90\n"
        "bogus 1 2 3\n"
        "scene park 10x10\n"
        "rect 12345 0 0 1 1\n",
        errors);
    ASSERT_EQ(scenes.size(), 1u);
    const Scene& park = scenes.at("park");
    // The fill counts as a layer too, so the mirrored heart is the fifth, at index 4.
    ASSERT_EQ(park.layers.size(), 5u);
    EXPECT_TRUE(park.layers[4].mirror);
    EXPECT_EQ(park.layers[4].hueShift, 90);
    ASSERT_EQ(errors.size(), 3u);
    // Finding the text at position 0 with rfind is a starts-with test, which leaves the rest of
    // the message free to change.
    EXPECT_EQ(errors[0].rfind("line 7:", 0), 0u);
    EXPECT_EQ(errors[1].rfind("line 8: scene park is defined twice", 0), 0u);
    EXPECT_EQ(errors[2].rfind("line 9:", 0), 0u);

    const PictureBuilder builder(BuildInputs{inputs(), "", "", scenes});
    ArtPainter painter;
    painter.aspect = [](const std::string&) { return 1.0; };
    painter.paint = [](const std::string& source, int w, int h, std::string&) {
        return std::optional<PixelImage>(
            PixelImage(w, h, source == "icon:tree" ? Color32{0, 170, 0, 255} : Color32{0, 0, 0, 0}));
    };
    std::string error;
    // Two pixels per scene unit turn 40 units into 80 pixels. Pixel (70, 6) is then scene point
    // (35, 3), the ellipse's centre, (70, 36) is (35, 18) inside the ground strip, and (10, 10) is
    // (5, 5) inside the tree.
    const auto canvas = SceneComposer::render(park, 2.0, 2, painter, error);
    ASSERT_TRUE(canvas) << error;
    ASSERT_EQ(canvas->width(), 80);
    EXPECT_EQ(canvas->at(70, 6), kWhite) << "the cloud";
    EXPECT_EQ(canvas->at(70, 20), (Color32{153, 204, 255, 255})) << "the sky";
    EXPECT_EQ(canvas->at(70, 36), (Color32{102, 170, 51, 255})) << "the ground";
    EXPECT_EQ(canvas->at(10, 10), (Color32{0, 170, 0, 255})) << "the tree over the sky";

    // An outline rings the subject with a dark shade of its colour and leaves the subject as it was.
    const PixelImage ringed = SceneComposer::outlined(PixelImage(4, 4, Color32{200, 100, 50, 255}), 2);
    // A ring of 2 on each side grows 4 to 8 and moves the subject to cells 2 to 5. The ring has
    // 0.4 of the subject's colour: 200, 100, 50 becomes 80, 40, 20.
    ASSERT_EQ(ringed.width(), 8);
    EXPECT_EQ(ringed.at(0, 0), (Color32{80, 40, 20, 255}));
    EXPECT_EQ(ringed.at(7, 4), (Color32{80, 40, 20, 255}));
    EXPECT_EQ(ringed.at(3, 3), (Color32{200, 100, 50, 255}));

    PictureEntry entry;
    entry.source = "scene:park";
    // The size asked for is the scene's 40x20 plus two cells along each axis.
    entry.options.width = 42;
    entry.options.height = 22;
    const auto picture = builder.build(entry, error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->width(), 42);
    EXPECT_TRUE(checkPicture(*picture).empty());
    EXPECT_TRUE(checkPaintable(*picture).empty());
}

// One picture is built from each kind of source with only the width and colour limit set, which
// leaves the height to the builder.
TEST_F(VectorArtFolder, StacksAndSingleSvgsBecomeValidPictures) {
    const PictureBuilder builder(BuildInputs{inputs(), "", "", {}});
    for (const char* source : {"svg:2764", "icon:tree", "stack:2764@0,0,1+2764@10,30,0.5"}) {
        PictureEntry entry;
        entry.source = source;
        entry.options.width = 24;
        entry.options.maxColors = 6;
        std::string error;
        const auto picture = builder.build(entry, error);
        ASSERT_TRUE(picture) << source << ": " << error;
        EXPECT_EQ(picture->width(), 24) << source;
        EXPECT_TRUE(checkPicture(*picture).empty()) << source;
    }
    std::string error;
    // A stack item needs all three numbers after the @, and the third has a limit that 9 exceeds.
    EXPECT_FALSE(SceneComposer::parseStack("2764@0,0", error));
    EXPECT_FALSE(SceneComposer::parseStack("2764@0,0,9", error));
}
