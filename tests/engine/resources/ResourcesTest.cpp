/*
 * Builds a small assets folder on disk, points Resources at it and checks which file a name leads
 * to. SetUp fills one temporary folder with pictures and text, puts another text file in a second
 * folder outside it, and sets the root last; the fixture's tests then just read. The last test
 * runs without the fixture, which would replace the default root it looks at.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/io/FileSystem.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/Resources.h"
#include "tests/engine/io/TempFolder.h"

using engine::FileSystem;
using engine::Resources;
using engine::Texture2D;
using testing_support::TempFolder;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* d : {"pictures/Animal", "pictures/Empty", "TamberSdk", "misc"})
            ASSERT_TRUE(FileSystem::createDirectory(assets / d));
        // Written out of order, with 1_10 to tell text order from number order: the listing must
        // give 1_1, 1_10, 1_2.
        for (const char* name : {"1_2", "1_10", "1_1"})
            writeTexture("pictures/Animal/" + std::string(name) + ".png", 2);
        writeTexture("misc/logo.png", 3);
        // Two files a picture listing must pass over: one without an ending that still loads as
        // text, and one with a picture's ending that does not decode.
        ASSERT_TRUE(FileSystem::writeAllText(assets / "pictures/Animal/Locked", "locked"));
        ASSERT_TRUE(FileSystem::writeAllText(assets / "pictures/Animal/broken.png", "not a png"));
        ASSERT_TRUE(FileSystem::writeAllText(assets / "TamberSdk/tamber-service", "service"));
        ASSERT_TRUE(FileSystem::writeAllText(assets / "misc/notes.txt", "notes"));
        ASSERT_TRUE(FileSystem::writeAllText(assets / "misc/conf.json", "{}"));
        ASSERT_TRUE(FileSystem::writeAllText(outside / "secret.txt", "secret"));
        Resources::setRoot(assets.path());
    }
    // A failed assertion leaves this helper but not SetUp, which runs on; googletest then skips
    // the test body, since a fatal failure was recorded.
    void writeTexture(const std::string& path, int size) {
        Texture2D t(size, size);
        ASSERT_TRUE(FileSystem::writeAllBytes(assets / path, t.encodeToPNG()));
    }

    engine::Engine engine;
    TempFolder assets, outside;
};

TEST_F(ResourcesTest, TexturesResolveUnderPicturesOrTheRootAndAreShared) {
    auto tile = Resources::loadTexture("Animal/1_1");
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->name, "1_1");
    EXPECT_EQ(tile->width(), 2);
    EXPECT_EQ(Resources::loadTexture("Animal/1_1"), tile);
    EXPECT_EQ(Resources::loadTexture("pictures/Animal/1_1.png"), tile);
    auto logo = Resources::loadTexture("misc/logo");
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->width(), 3);
    EXPECT_FALSE(Resources::loadTexture("Animal/missing"));
    EXPECT_FALSE(Resources::loadTexture("Animal/broken"));
}

TEST_F(ResourcesTest, LoadAllTexturesInNameOrderSkippingOthers) {
    std::vector<std::string> names;
    for (const auto& t : Resources::loadAllTextures("Animal")) names.push_back(t->name);
    EXPECT_EQ(names, (std::vector<std::string>{"1_1", "1_10", "1_2"}));
    EXPECT_EQ(Resources::loadAllTextures("Animal")[0], Resources::loadTexture("Animal/1_1"));
    EXPECT_TRUE(Resources::loadAllTextures("Empty").empty());
    EXPECT_TRUE(Resources::loadAllTextures("Nowhere").empty());
    // Of logo.png, notes.txt and conf.json one is a picture; with no pictures/misc folder, the
    // name must resolve to misc under the root.
    EXPECT_EQ(Resources::loadAllTextures("misc").size(), 1u);
}

TEST_F(ResourcesTest, TextTriedAsIsThenTxtThenJson) {
    EXPECT_EQ(Resources::loadText("TamberSdk/tamber-service"), "service");
    EXPECT_EQ(Resources::loadText("misc/notes"), "notes");
    EXPECT_EQ(Resources::loadText("misc/conf"), "{}");
    EXPECT_EQ(Resources::loadText("pictures/Animal/Locked"), "locked");
    EXPECT_FALSE(Resources::loadText("misc/none"));
    EXPECT_FALSE(Resources::loadText("misc"));  // a folder is not a text asset
    EXPECT_TRUE(Resources::exists("Animal/1_2"));
    EXPECT_TRUE(Resources::exists("misc/notes"));
    EXPECT_FALSE(Resources::exists("misc/none"));
}

TEST_F(ResourcesTest, PathsLeavingTheAssetsFolderAreRefused) {
    // One step up plus the last part of the outer folder's path, which reaches that folder when
    // both share a parent. The names leave off .txt because loadText tries that ending itself.
    const std::string climb = "../" + outside.path().substr(outside.path().find_last_of('/') + 1) + "/secret";
    for (const std::string& path : {climb, outside / "secret", std::string("misc/../../x"), std::string()}) {
        EXPECT_FALSE(Resources::loadText(path)) << path;
        EXPECT_FALSE(Resources::loadTexture(path)) << path;
        EXPECT_FALSE(Resources::exists(path)) << path;
    }
    EXPECT_TRUE(Resources::loadAllTextures("..").empty());
    // Two dots that begin a longer name are no step up, so looking for the dots alone would refuse
    // too much.
    EXPECT_TRUE(engine::ResourceStore::isSafePath("a/..b/c"));
}

TEST(ResourcesRoot, DefaultsToTheAssetsFolder) {
    engine::Engine engine;
    EXPECT_TRUE(Resources::root().ends_with("/assets"));
}

}  // namespace
