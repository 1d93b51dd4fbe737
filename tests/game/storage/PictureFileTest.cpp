/*
 * Writes small PNG and text files into a temporary folder, runs each through PictureFile::load,
 * and checks either the texture it hands back or the reason it writes when it returns null.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/io/FileSystem.h"
#include "engine/render/PngCodec.h"
#include "game/storage/PictureFile.h"
#include "tests/engine/io/TempFolder.h"

using hueworks::PictureFile;

namespace {

void writePng(const std::string& path, int w, int h) {
    const std::vector<engine::Color32> pixels(static_cast<std::size_t>(w) * h, {10, 20, 30, 255});
    ASSERT_TRUE(engine::FileSystem::writeAllBytes(path, engine::PngCodec::encode(w, h, pixels.data())));
}

TEST(PictureFile, PicturesLargerThanTheGamePlaysAreRefusedFromTheHeader) {
    testing_support::TempFolder dir;
    // Exactly 512 on both sides still loads; the next two break the limit on one side each, so
    // width and height are both tested.
    writePng(dir / "ok.png", 512, 512);
    writePng(dir / "wide.png", 513, 1);
    writePng(dir / "tall.png", 1, 4096);
    engine::FileSystem::writeAllText(dir / "text.png", "not a picture");
    const struct {
        const char* file;
        const char* why;  // empty: loads
    } cases[] = {{"ok.png", ""},
                 {"wide.png", "It is 513×1; pictures go up to 512×512."},
                 {"tall.png", "1×4096"},
                 {"text.png", "It is not a PNG image"},
                 {"absent.png", "The file is missing."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::string why;
        const auto texture = PictureFile::load(dir / c.file, "p", &why);
        EXPECT_EQ(texture != nullptr, *c.why == '\0');
        if (texture) {
            EXPECT_EQ(texture->width(), 512);
            EXPECT_EQ(texture->name, "p");
            EXPECT_EQ(texture->filterMode, engine::FilterMode::Point);
        } else {
            // A substring match, so a case may give just part of the message, as 1×4096 does for
            // the tall picture.
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
        }
    }
}

}  // namespace
