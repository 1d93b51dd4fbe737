/*
 * Opens pictures by category and name and checks the files, the manager's fields and the scene
 * that result. SetUp lays out a small shipped category, points Resources at it and makes the
 * manager whose fields an open fills in. A successful open copies the category into the user's
 * folder and starts the scene load, which frames(2) lets finish; a refused one leaves the
 * manager's category empty.
 */
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/render/PngCodec.h"
#include "engine/resources/Resources.h"
#include "game/storage/LoadingScreen.h"
#include "game/storage/PictureOpener.h"
#include "tests/game/support/GameFixture.h"

using hueworks::GameManager;
using hueworks::PictureOpener;
using hueworks_test::TempFolder;

class PictureOpenerTest : public hueworks_test::GameTest {
protected:
    // Plays the part of the shipped files, apart from GameTest's data folder, so that a copy can
    // be told from its source.
    TempFolder assets;
    void SetUp() override {
        const std::vector<engine::Color32> px(4, engine::Color32{255, 255, 255, 255});
        const auto png = engine::PngCodec::encode(2, 2, px.data());
        TempFolder::write(assets / "pictures/Animal/1_1.png", std::string(png.begin(), png.end()));
        TempFolder::write(assets / "pictures/Animal/2_1.png", std::string(png.begin(), png.end()));
        TempFolder::write(assets / "pictures/Animal/3_1.png", std::string(png.begin(), png.end()));
        TempFolder::write(assets / "pictures/Animal/Locked", "2_1\n3_1\n");
        engine::Resources::setRoot(assets.path());
        // An empty scene is enough, as the tests check just which scene is active.
        engine.scenes().registerScene("GameScene", 2, [](engine::Scene&) {});
        makeManager(false);
    }
};

TEST_F(PictureOpenerTest, OpensLikeALibraryTileAndCopiesTheCategoryFirst) {
    ASSERT_TRUE(PictureOpener::open("Animal", "1_1"));
    EXPECT_EQ(TempFolder::read(user("DefaultArts/Animal/1_1.png")),
              TempFolder::read(assets / "pictures/Animal/1_1.png"));
    EXPECT_FALSE(std::filesystem::exists(user("DefaultArts/Animal/Locked")));
    // The lock list lands in the progress folder instead of beside the pictures, and the copy ends
    // with one newline more than the shipped text.
    EXPECT_EQ(TempFolder::read(user("ProgressArts/Animal/RewardPicture/Locked")), "2_1\n3_1\n\n");
    const GameManager& gm = *GameManager::instance;
    EXPECT_EQ(gm.category, "Animal");
    EXPECT_EQ(gm.pictureName, "1_1");
    EXPECT_EQ(gm.pathFolderColoredData, user("ProgressArts/Animal/ColoredData/"));
    frames(2);  // loaded in the background, as from a tile
    EXPECT_EQ(engine.scenes().activeScene()->name(), "GameScene");
}

TEST_F(PictureOpenerTest, RefusesNamesThatLeaveTheirFolderAndMissingPictures) {
    // The first three would step out of their folder through the category or the name; the rest
    // have an empty category, a picture that is not shipped and a category that is not.
    for (const auto& [category, name] :
         std::vector<std::pair<std::string, std::string>>{{"..", "Version"},
                                                          {"Animal", "../../Version"},
                                                          {"Animal/..", "1_1"},
                                                          {"", "1_1"},
                                                          {"Animal", "9_9"},
                                                          {"Nothing", "1_1"}}) {
        EXPECT_FALSE(PictureOpener::open(category, name)) << category << "/" << name;
    }
    EXPECT_TRUE(GameManager::instance->category.empty());
}

TEST_F(PictureOpenerTest, GoesThroughTheLoadingScreenWhichStepsAsideWhenNoSceneCanLoad) {
    auto* menu = engine::GameObject::create("MenuCanvas");
    auto* loading = engine::GameObject::create("LoadingScreen")->addComponent<hueworks::LoadingScreen>();
    loading->menuCanvas = menu;
    ASSERT_TRUE(PictureOpener::open("Animal", "1_1"));
    EXPECT_TRUE(loading->gameObject()->activeSelf());
    EXPECT_FALSE(menu->activeSelf());
    frames(2);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "GameScene");

    // A coloring scene that is not there: the cover goes away again and the home screen stays usable.
    menu = engine::GameObject::create("MenuCanvas");
    loading->menuCanvas = menu;
    loading->gameObject()->setActive(false);
    // The fixture registers its coloring scene under 2, so 99 finds none; loading reports false
    // and leaves the cover off and the menu on.
    EXPECT_FALSE(loading->loading(99));
    EXPECT_FALSE(loading->gameObject()->activeSelf());
    EXPECT_TRUE(menu->activeSelf());
}

TEST_F(PictureOpenerTest, ADaysLockedPictureOpensFreeAndIsRecordedAsARewardedUnlockIs) {
    TempFolder::write(user("ProgressArts/Animal/RewardPicture/Locked"), "2_1\n3_1\n");
    // An entry from before shows that an unlock is added after it and does not replace the file.
    TempFolder::write(user("ProgressArts/Animal/RewardPicture/Unlocked"), "9_9\n");
    const std::string unlocked = user("ProgressArts/Animal/RewardPicture/Unlocked");
    ASSERT_TRUE(PictureOpener::open("Animal", "3_1"));  // a tile settles the lock itself
    EXPECT_EQ(TempFolder::read(unlocked), "9_9\n");
    ASSERT_TRUE(PictureOpener::open("Animal", "2_1", PictureOpener::Lock::UnlockFree));
    EXPECT_EQ(GameManager::instance->pictureName, "2_1");
    EXPECT_EQ(TempFolder::read(unlocked), "9_9\n2_1\n");
    ASSERT_TRUE(PictureOpener::open("Animal", "2_1", PictureOpener::Lock::UnlockFree));  // once is enough
    ASSERT_TRUE(PictureOpener::open("Animal", "1_1", PictureOpener::Lock::UnlockFree));  // never locked
    // Neither call adds a line: 2_1 is already listed and 1_1 is not in Locked.
    EXPECT_EQ(TempFolder::read(unlocked), "9_9\n2_1\n");
}
