// Image files of every format a player drops become pictures of My Pictures; files that are not images,
// or are damaged, get a message a player can read and leave nothing behind.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/io/FileSystem.h"
#include "engine/render/GifEncoder.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/PngCodec.h"
#include "game/picture/ImageToPicture.h"
#include "game/picture/PictureRules.h"
#include "game/picture/PixelGrid.h"
#include "game/storage/ImageImport.h"
#include "game/storage/MyPictures.h"
#include "tests/game/support/GameFixture.h"
#include "tests/support/ImageFiles.h"

using engine::Color32;
using hueworks::ImageImport;
using hueworks::MyPictures;
using hueworks_test::TempFolder;

namespace {

// Blue shading above row 30 and green below, which splits an 80x60 picture in half. The sums stay
// below 256 at that size, so the casts lose nothing.
Color32 sky(int x, int y) {
    return y < 30 ? Color32{static_cast<std::uint8_t>(80 + y), 150, 230, 255}
                  : Color32{40, static_cast<std::uint8_t>(120 + x / 4), 50, 255};
}

void writeGif(const std::string& path) {
    // Two frames: the import takes the first (red), never the second (blue).
    engine::GifEncoder gif(20, 20, {{255, 255, 255, 255}, {210, 20, 20, 255}, {20, 20, 210, 255}});
    // Frames hold one palette index per pixel, 20 * 20 = 400 of them. Index 1 is red and index 2
    // blue.
    std::vector<std::uint8_t> frame(400, 1);
    frame[19] = 0;  // white top-right corner
    gif.addFrame(frame, 10);
    gif.addFrame(std::vector<std::uint8_t>(400, 2), 10);
    const auto bytes = gif.finish();
    TempFolder::write(path, std::string(bytes.begin(), bytes.end()));
}

}  // namespace

class ImageImportTest : public hueworks_test::GameTest {
protected:
    std::string file(const std::string& name) const { return files / name; }
    // Reads an imported picture back from the player's folder. A missing or damaged file gives a
    // 0x0 image, so the caller's size checks fail instead of the test crashing.
    hueworks::PixelImage saved(const std::string& name) const {
        const auto bytes = engine::FileSystem::readAllBytes(user("DefaultArts/MyPictures/" + name + ".png"));
        auto decoded = engine::PngCodec::decode(bytes.value_or(std::vector<std::uint8_t>{}));
        hueworks::PixelImage image(decoded ? decoded->width : 0, decoded ? decoded->height : 0);
        // Copied only after a successful decode, when the image was made with the decoded size and
        // the pixel count fits.
        if (decoded) image.pixels() = decoded->pixels;
        return image;
    }
    // Source files lie in a folder of their own, apart from the game's data folder where the
    // imports end up.
    TempFolder files;
};

TEST_F(ImageImportTest, EachFormatBecomesAPictureThatFollowsTheRules) {
    ASSERT_TRUE(hueworks_test::writeJpeg(file("photo.jpg"), 80, 60, sky));
    ASSERT_TRUE(hueworks_test::writeBmp(file("photo.bmp"), 80, 60, sky));
    ASSERT_TRUE(hueworks_test::writePalettePng(
        file("palette.png"), 16, 16, {{255, 255, 255, 255}, {200, 40, 40, 255}, {40, 40, 200, 255}},
        [](int x, int y) { return x == 15 && y == 0 ? 0 : (x < 8 ? 1 : 2); }));
    // Byte 25 of a PNG is its colour type: 8 bytes of signature, 8 of chunk length and name, 8 of
    // width and height and 1 of bit depth come before it. Type 3 means indexed colour.
    ASSERT_EQ(TempFolder::read(file("palette.png"))[25], 3) << "the fixture is an indexed-colour PNG";
    writeGif(file("anim.gif"));
    struct Case {
        const char* file;
        // The longest side in cells, then the most colours allowed. 80x60 at 40 gives 40x30 and at
        // 48 gives 48x36, while the 16x16 picture is enlarged to 32x32.
        hueworks::ImportSettings settings;
        int width, height;
    } cases[] = {{"photo.jpg", {40, 6}, 40, 30},
                 {"photo.bmp", {48, 12}, 48, 36},
                 {"palette.png", {32, 4}, 32, 32},
                 {"anim.gif", {20, 3}, 20, 20}};
    std::vector<std::string> names;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string error;
        const std::string name = ImageImport::importFile(file(c.file), c.settings, error);
        // Stops the test at the first failed import, since names[2] and names[3] are read further
        // down.
        ASSERT_FALSE(name.empty()) << error;
        names.push_back(name);
        const hueworks::PixelImage pic = saved(name);
        EXPECT_EQ(pic.width(), c.width);
        EXPECT_EQ(pic.height(), c.height);
        EXPECT_TRUE(hueworks::checkPicture(pic).empty());
        // The palette includes white, so white uses up one of the allowed colours.
        EXPECT_LE(hueworks::PixelGrid::fromImage(pic).listColor.size(),
                  static_cast<std::size_t>(c.settings.colours));
    }
    // Each import takes the next number, whatever the format of its file.
    EXPECT_EQ(names, (std::vector<std::string>{"0001_1", "0002_1", "0003_1", "0004_1"}));
    // The palette PNG keeps its two halves; the GIF shows its first frame.
    EXPECT_EQ(saved(names[2]).at(4, 16), (Color32{204, 51, 51, 255}));
    // The picture was doubled in size, so x = 28 comes from source column 14, in the blue half.
    // (40,40,200) snaps to (51,51,204).
    EXPECT_EQ(saved(names[2]).at(28, 16), (Color32{51, 51, 204, 255}));
    // The first frame's (210,20,20) snaps to (204,26,26); the second frame would have given blue
    // here.
    EXPECT_EQ(saved(names[3]).at(10, 10), (Color32{204, 26, 26, 255}));
    // Importing also prepares the progress folders, before any cell has been painted.
    EXPECT_TRUE(engine::FileSystem::isDirectory(user("ProgressArts/MyPictures/RewardPicture")));
}

TEST_F(ImageImportTest, FilesThatAreNoImagesGetAClearMessageAndAddNothing) {
    TempFolder::write(file("notes.png"), "these are words, not pixels");
    TempFolder::write(file("empty.gif"), "");
    // A valid image that decodes well but is white all over, so it fails at the picture stage and
    // not while being read.
    std::vector<Color32> white(100, {255, 255, 255, 255});
    const auto png = engine::PngCodec::encode(10, 10, white.data());
    TempFolder::write(file("white.png"), std::string(png.begin(), png.end()));
    // The signature and the header chunk take 33 bytes. Cutting at 40 leaves a file still
    // recognised as PNG but without pixel data, which must be reported as damaged and not as an
    // unknown type.
    TempFolder::write(file("cut.png"), std::string(png.begin(), png.begin() + 40));
    const std::pair<const char*, const char*> cases[] = {{"notes.png", "not an image file"},
                                                         {"cut.png", "damaged"},
                                                         {"empty.gif", "empty"},
                                                         {"missing.png", "could not be found"},
                                                         {"white.png", "nothing to colour"}};
    for (const auto& [name, message] : cases) {
        std::string error;
        // A failure shows as an empty name, with the reason in error.
        EXPECT_EQ(ImageImport::importFile(file(name), {}, error), "") << name;
        EXPECT_NE(error.find(message), std::string::npos) << name << ": " << error;
    }
    // Checked after all the failures, so one that left a picture behind would show here.
    EXPECT_FALSE(MyPictures::hasPictures());
}

TEST_F(ImageImportTest, NamesStayUniqueWhileProgressOfAnOlderPictureRemains) {
    // A picture whose image is gone but whose progress files remain keeps its name taken.
    TempFolder::write(user("ProgressArts/MyPictures/ColoredData/0007_1"), "3\n");
    hueworks::PixelImage pic(4, 4, {255, 255, 255, 255});
    pic.set(1, 1, {0, 0, 0, 255});
    // Counting goes on from the highest number found, 7, and does not start at 1 although no image
    // exists.
    EXPECT_EQ(MyPictures::add(pic), "0008_1");
    // The same picture added twice gets a second name; equal content is not merged.
    EXPECT_EQ(MyPictures::add(pic), "0009_1");
}

// Reading a large photo at reduced size must not visibly change the result. Both versions are
// compared twice: as plain cell colours, then as finished pictures after the colours are grouped.
TEST_F(ImageImportTest, APhotoReducedWhileItIsReadMakesNearlyTheSamePictureAsTheFullImage) {
    // A scene of a few regions with soft shading, as a photo has: sky, a sun, hills, a house.
    auto photo = [](int x, int y) -> Color32 {
        // The shift may be negative or pass 255, so the sum is clamped before the cast, which
        // would otherwise wrap around.
        auto shade = [](int v, int by) { return static_cast<std::uint8_t>(std::clamp(v + by, 0, 255)); };
        if ((x - 900) * (x - 900) + (y - 200) * (y - 200) < 110 * 110) return {250, 200, 40, 255};
        if (x > 250 && x < 500 && y > 420 && y < 700) return {shade(180, y / 40), 60, 50, 255};
        // The ridge of the hills is a zigzag: the term runs from 0 up to 50 and back every 400
        // pixels, so the line moves between y = 560 and 610.
        if (y > 560 + (x % 400 < 200 ? x % 200 : 200 - x % 200) / 4)
            return {60, shade(150, -y / 30), 70, 255};
        return {shade(90, y / 20), shade(150, y / 20), 230, 255};
    };
    std::vector<Color32> pixels;
    for (int y = 0; y < 900; ++y)
        for (int x = 0; x < 1200; ++x) pixels.push_back(photo(x, y));
    const auto png = engine::PngCodec::encode(1200, 900, pixels.data());
    TempFolder::write(file("photo.png"), std::string(png.begin(), png.end()));
    ASSERT_TRUE(hueworks_test::writeJpeg(file("photo.jpg"), 1200, 900, photo));
    // A PNG is reduced by area averaging alone; a JPEG by the scaled transform first, which moves colour
    // at sharp edges a little more. Either way the grouping gets nearly the same cells.
    struct Case {
        const char* name;
        int maxStep;          // how far a cell's colour may be from the full image's, before grouping
        double maxDifferent;  // the share of the picture's cells that may get another colour
    } cases[] = {{"photo.png", 1, 0.01}, {"photo.jpg", 4, 0.03}};
    for (auto [name, maxStep, maxDifferent] : cases) {
        SCOPED_TRACE(name);
        std::string error;
        hueworks::ImageNeeds needs;
        // Tells the reader how many cells the picture will have, which lets it stop at a smaller
        // size than 1200x900.
        needs.grid = 48;
        const auto reduced = ImageImport::readImage(file(name), error, needs);
        ASSERT_TRUE(reduced) << error;
        EXPECT_EQ(reduced->width(), 48 * ImageImport::kDetail) << "read no bigger than the picture needs";
        // 900 * 48 / 1200 = 36 cells high, each read with kDetail pixels along a side.
        EXPECT_EQ(reduced->height(), 36 * ImageImport::kDetail);
        const auto bytes = engine::FileSystem::readAllBytes(file(name));
        // Decodes at full size, as the reference for the reduced reading.
        const auto full = engine::ImageDecoder::decodeHere(*bytes);
        ASSERT_TRUE(full);
        hueworks::PixelImage fullImage(full->width, full->height);
        fullImage.pixels() = full->pixels;
        // The cells' colours before they are grouped.
        const auto cellsReduced = hueworks::resampleArea(*reduced, 48, 36);
        // Both images go through the same averaging to 48x36, so a difference left over comes from
        // the reduced reading.
        const auto cellsFull = hueworks::resampleArea(fullImage, 48, 36);
        int worst = 0;
        for (std::size_t i = 0; i < cellsFull.pixels().size(); ++i) {
            const Color32 a = cellsReduced.pixels()[i], b = cellsFull.pixels()[i];
            // The channels are promoted to int before the subtraction, so a negative difference is
            // kept and abs gives its true size.
            for (int d : {a.r - b.r, a.g - b.g, a.b - b.b}) worst = std::max(worst, std::abs(d));
        }
        EXPECT_LE(worst, maxStep);
        const auto fromReduced = ImageImport::convert(*reduced, {48, 12}, error);
        const auto fromFull = ImageImport::convert(fullImage, {48, 12}, error);
        // The count below compares by index, which only makes sense when both pictures have the
        // same size.
        EXPECT_EQ(fromReduced.width(), fromFull.width());
        EXPECT_EQ(fromReduced.height(), fromFull.height());
        int differ = 0;
        // The loop stops at the shorter picture, because the size checks above do not end the test
        // when they fail.
        for (std::size_t i = 0; i < fromFull.pixels().size() && i < fromReduced.pixels().size(); ++i)
            differ += fromReduced.pixels()[i] != fromFull.pixels()[i];
        // Of 48 * 36 = 1728 cells, 1 percent allows 17 to differ for the PNG and 3 percent allows
        // 51 for the JPEG.
        EXPECT_LE(differ, maxDifferent * static_cast<double>(fromFull.pixels().size()));
    }
}
