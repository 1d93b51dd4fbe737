#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/io/FileSystem.h"
#include "engine/render/Texture2D.h"
#include "game/picture/PixelGrid.h"
#include "tools/picturemaker/PngFiles.h"
#include "tools/picturemaker/ShippedPictures.h"
#include "tools/picturemaker/SvgRaster.h"
#include "tools/picturemaker/ToolIcons.h"
#include "tools/picturemaker/sound/AudioFiles.h"

using namespace hueworks;
using namespace hueworks::picturemaker;
namespace fs = std::filesystem;

namespace {

// The build supplies the tests folder as a string literal, so the tests do not depend on the
// working directory.
const std::string kAssets = std::string(HUEWORKS_TESTS_DIR) + "/../assets";

std::vector<std::uint8_t> bytesOf(const std::string& path) {
    return engine::FileSystem::readAllBytes(path).value_or(std::vector<std::uint8_t>{});
}

}  // namespace

// Every shipped picture, each category's set and lock list, and the guided first picture.
TEST(ShippedAssets, EveryPictureFollowsTheGameRules) {
    const auto problems =
        checkShippedPictures(kAssets + "/pictures", kAssets + "/../tools/picturemaker/released.list");
    for (const std::string& p : problems) ADD_FAILURE() << p;
}

// The game's own path (texture decode, then the importer's grid) sees what the tool checked.
TEST(ShippedAssets, GameImportAgreesWithTheToolOnEveryPicture) {
    int pictures = 0;
    for (const std::string& category : kCategories) {
        for (const std::string& file : listCategory(kAssets + "/pictures", category).files) {
            const auto bytes = bytesOf(file);
            // Stored with a palette: the first run copies every picture, so their size matters.
            ASSERT_GT(bytes.size(), 25u) << file;
            EXPECT_EQ(bytes[25], 3) << file << " is not a palette PNG";
            engine::Texture2D texture;
            ASSERT_TRUE(texture.loadImage(bytes)) << file;
            const auto game = hueworks::PixelGrid::fromTexturePixels(texture.getPixels32(), texture.width(),
                                                                     texture.height());
            // The tool reads the file as an image (rows top to bottom), the game as a texture.
            const PixelGrid tool = PixelGrid::fromImage(*readPng(file));
            EXPECT_EQ(game.listColor, tool.listColor) << file;
            EXPECT_EQ(game.colorIds, tool.colorIds) << file;
            EXPECT_LE(game.listColor.size(), 24u) << file;
            EXPECT_TRUE(hueworks::PixelGrid::isWhite(game.listColor[0])) << file;
            EXPECT_FALSE(game.listPixelColor.empty()) << file;
            for (const engine::Color32& c : texture.getPixels32()) {
                ASSERT_EQ(hueworks::PixelGrid::quantize(c), (engine::Color32{c.r, c.g, c.b, 255})) << file;
                ASSERT_EQ(c.a, 255) << file;
            }
            ++pictures;
        }
    }
    EXPECT_GE(pictures, 8 * 24 + 1);
}

TEST(ShippedAssets, TutorialPictureGuidesAsDesigned) {
    engine::Texture2D texture;
    ASSERT_TRUE(texture.loadImage(bytesOf(kAssets + "/pictures/Tutorial/1_1.png")));
    EXPECT_EQ(texture.width(), 32);
    EXPECT_EQ(texture.height(), 32);
    const auto game = hueworks::PixelGrid::fromTexturePixels(texture.getPixels32(), 32, 32);
    EXPECT_EQ(game.colorIds[734], 5);
    EXPECT_GE(game.listColor.size(), 6u);
    EXPECT_GE(game.listColorRemaining[game.colorIds[434]], 100);
    EXPECT_GE(game.patchSize(434), 100);
}

TEST(ShippedAssets, SoundEffectsAreShortAndMusicLoopsCleanly) {
    for (const char* name : {"color_done", "picture_done", "celebrate", "bomb", "paint_bucket", "click"}) {
        auto sound = decodeWav(bytesOf(kAssets + "/sounds/" + name + ".wav"));
        ASSERT_TRUE(sound) << name;
        const double seconds = static_cast<double>(sound->samples.size()) / sound->rate;
        // The lower bound catches files that decode to almost nothing.
        EXPECT_GT(seconds, 0.02) << name;
        EXPECT_LT(seconds, 3.0) << name;
    }
    for (const char* name : {"music_1", "music_2", "music_3"}) {
        auto music = decodeOgg(bytesOf(kAssets + "/sounds/" + name + ".ogg"));
        ASSERT_TRUE(music) << name;
        const double seconds = static_cast<double>(music->samples.size()) / music->rate;
        EXPECT_GE(seconds, 30.0) << name;
        EXPECT_LE(seconds, 90.0) << name;
        // The loop point joins: the last and the first samples sit close together.
        EXPECT_LT(std::fabs(music->samples.back() - music->samples.front()), 0.15f) << name;
    }
}

TEST(ShippedAssets, FontsAndIconsArePresentWithTheirLicences) {
    for (const char* file : {"fonts/Comfortaa-Bold.ttf", "fonts/Comfortaa-Regular.ttf",
                             "fonts/MaterialIcons-Regular.ttf", "fonts/Comfortaa-LICENSE.txt",
                             "fonts/MaterialIcons-LICENSE.txt", "licenses/FluentEmoji-LICENSE.txt"})
        EXPECT_TRUE(fs::is_regular_file(kAssets + "/" + file)) << file;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        auto icon = readPng(kAssets + "/icons/hueworks-" + std::to_string(size) + ".png");
        ASSERT_TRUE(icon) << size;
        EXPECT_EQ(icon->width(), size);
    }
}

// The booster icons are what the tool draws from their vector art today, and the armed ones are lit.
TEST(ShippedAssets, BoosterIconsMatchTheirDrawingsAndTheArmedOnesAreLit) {
    for (const char* name : {"bomb", "bucket"})
        for (bool armed : {false, true}) {
            const std::string file = std::string("booster-") + name + (armed ? "-armed" : "") + ".png";
            auto shipped = readPng(kAssets + "/icons/" + file);
            ASSERT_TRUE(shipped) << file;
            std::string error;
            auto drawn =
                SvgRaster::render(toolIconSvg(name, armed), shipped->width(), shipped->height(), error);
            ASSERT_TRUE(drawn) << error;
            EXPECT_TRUE(drawn->pixels() == shipped->pixels()) << file << " is stale: run picturemaker icons";
            // The disc behind an armed icon reaches its edge; a plain icon leaves the corner clear.
            const auto edge = shipped->at(shipped->width() / 2, shipped->height() / 24);
            EXPECT_EQ(edge.a > 200, armed) << file;
        }
}
