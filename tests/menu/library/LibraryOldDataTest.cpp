// A data folder left by the last content release, opened by this version: every started picture
// stays with its progress, and the pictures added since are listed.
#include <gtest/gtest.h>

#include "BuildConfig.h"
#include "tests/menu/MenuFixture.h"

using engine::FileSystem;
using hueworks_test::TempFolder;

class LibraryOldDataTest : public menu_test::MenuTest {
protected:
    static std::string shippedBytes(const std::string& rel) {
        const auto bytes =
            FileSystem::readAllBytes(std::string(HUEWORKS_TESTS_DIR) + "/../assets/pictures/" + rel);
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    }
    // A picture the player started: its copy, its progress image and its painting order.
    void started(const std::string& category, const std::string& name, const std::string& copy) {
        TempFolder::write(user("DefaultArts/" + category + "/" + name + ".png"), copy);
        TempFolder::write(user("ProgressArts/" + category + "/" + name + ".png"),
                          png(4, 4, {0, 150, 0, 255}));
        TempFolder::write(user("ProgressArts/" + category + "/ColoredData/" + name), "5\n6\n7\n");
    }
};

TEST_F(LibraryOldDataTest, StartedPicturesStayAndTheNewOnesAreListed) {
    // As the last content release left it: Dinosaur/1_3 shipped then and no longer does; 1_1 still ships.
    TempFolder::write(data / "Version", "1.20\n");
    started("Dinosaur", "1_1", shippedBytes("Dinosaur/1_1.png"));
    started("Dinosaur", "1_3", png(32, 32, {0, 102, 51, 255}));
    TempFolder::write(user("ProgressArts/Dinosaur/RewardPicture/Locked"), "1_3\n");
    TempFolder::write(user("ProgressArts/Dinosaur/RewardPicture/Unlocked"), "1_3\n");
    TempFolder::write(user("ProgressArts/Dinosaur/DoneData/PictureDoneData"), "1_1\n");
    setVersion(HUEWORKS_VERSION);
    loadMenu();

    EXPECT_EQ(TempFolder::read(data / "Version"), std::string(HUEWORKS_VERSION) + "\n");
    const std::vector<std::string> listed = tileNames("Dinosaur");
    auto has = [&](const std::string& name) {
        return std::find(listed.begin(), listed.end(), name) != listed.end();
    };
    // Every picture that ships now is listed (the new ones first), and the old one the player started too.
    int shipped = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(HUEWORKS_TESTS_DIR) +
                                                                 "/../assets/pictures/Dinosaur"))
        if (entry.path().extension() == ".png") {
            ++shipped;
            EXPECT_TRUE(has(entry.path().stem().string())) << entry.path();
        }
    EXPECT_GT(shipped, 40);
    EXPECT_TRUE(has("1_3"));
    EXPECT_EQ(listed.size(), static_cast<std::size_t>(shipped + 1));
    EXPECT_EQ(listed.front().substr(0, 2), "6_");
    // Both started pictures keep their progress and show it; the picture that ships under the same name
    // is the one the player started.
    for (const char* name : {"1_1", "1_3"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(TempFolder::read(user(std::string("ProgressArts/Dinosaur/ColoredData/") + name)),
                  "5\n6\n7\n");
        ASSERT_NE(tile("Dinosaur", name), nullptr);
        EXPECT_EQ(tile("Dinosaur", name)->texture->getPixel(0, 0), (engine::Color32{0, 150, 0, 255}));
    }
    engine::Texture2D copy;
    ASSERT_TRUE(copy.loadImage(*FileSystem::readAllBytes(user("DefaultArts/Dinosaur/1_1.png"))));
    engine::Texture2D now;
    ASSERT_TRUE(now.loadImage(
        *FileSystem::readAllBytes(std::string(HUEWORKS_TESTS_DIR) + "/../assets/pictures/Dinosaur/1_1.png")));
    EXPECT_EQ(copy.getPixels32(), now.getPixels32());
    EXPECT_EQ(TempFolder::read(user("ProgressArts/Dinosaur/RewardPicture/Unlocked")), "1_3\n");
    EXPECT_FALSE(tile("Dinosaur", "1_3")->isLocked);
    EXPECT_EQ(TempFolder::read(user("ProgressArts/Dinosaur/DoneData/PictureDoneData")), "1_1\n");
}
