// My Work: the two grids, the picture action popup's Restart and Delete and the library tile restore.
#include <gtest/gtest.h>

#include <filesystem>

#include "ads/AdsController.h"
#include "ads/AdsState.h"
#include "engine/core/Engine.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "game/storage/LoadingScreen.h"
#include "menu/library/Library.h"
#include "menu/library/PictureHolderBtn.h"
#include "menu/mywork/DoneController.h"
#include "menu/mywork/InProgressControl.h"
#include "menu/mywork/MyWorkScreen.h"
#include "menu/mywork/selectionPopup.h"
#include "tests/ads/AdsTestSupport.h"
#include "tests/menu/MenuTestSupport.h"

using hueworks::GameManager;
using hueworks_test::TempFolder;
namespace fs = std::filesystem;

namespace {

// A picture file of one solid colour, returned as a string because that is how TempFolder::write
// is given contents. Building it from the two iterators keeps zero bytes, which a C string would
// cut off at.
std::string png(int w, int h, engine::Color32 c) {
    engine::Texture2D t(w, h);
    t.setPixels32(std::vector<engine::Color32>(static_cast<std::size_t>(w * h), c));
    auto bytes = t.encodeToPNG();
    return {bytes.begin(), bytes.end()};
}

// The user folder of a player with pictures in progress and finished, and the library screen's root.
class MyWorkTest : public menu_test::MenuScreenTest {
protected:
    // Makes the manager but not the screen. Tests write their progress and finished files first
    // and then call buildScreen, as the grids read those files when they are built.
    void SetUp() override {
        makeManager(false);
        frames(1);
    }
    // Writes the two records of a started picture: the progress image, which gives it a tile, and
    // its coloured data. The picture counts as in progress until done lists its name.
    void progress(const std::string& category, const std::string& name, int w = 4) {
        TempFolder::write(user("ProgressArts/" + category + "/" + name + ".png"),
                          png(w, w, {200, 30, 30, 255}));
        TempFolder::write(user("ProgressArts/" + category + "/ColoredData/" + name), "3\n1\n");
    }
    // Sets the whole finished list of a category, one name to a line. A second call for the same
    // category replaces the first, so pass all the names at once.
    void done(const std::string& category, const std::string& lines) {
        TempFolder::write(user("ProgressArts/" + category + "/DoneData/PictureDoneData"), lines);
    }
    // LibraryCanvas: [0] background, [1] pages; page / Scroll View / Viewport / Content / tile.
    engine::GameObject* libraryWithTile(const std::string& category, const std::string& name) {
        // Builds the one library tile that Delete may restore. Background is created before
        // PageContainer so that the pages sit at child 1. The nested calls run from the inside
        // out: PageContainer, category, Scroll View, Viewport, Content.
        auto* root = engine::Ui::rect("LibraryCanvas", makeCanvas("LibraryRoot")->transform());
        library = root->gameObject()->addComponent<hueworks::Library>();
        engine::Ui::rect("Background", root);
        auto* content = engine::Ui::rect(
            "Content",
            engine::Ui::rect(
                "Viewport",
                engine::Ui::rect("Scroll View",
                                 engine::Ui::rect(category, engine::Ui::rect("PageContainer", root)))));
        auto* tile = engine::Ui::rect(name, content);
        libraryImage = engine::Ui::rect("Image", tile)->gameObject()->addComponent<engine::Image>();
        libraryTag = engine::Ui::rect("Tag", tile)->gameObject();
        return root->gameObject();
    }
    // Call after the files are written. Awake is held back until the library and the My Work
    // screen both exist, and the categories are set before the first frame runs, so the grids find
    // them when they build. The library always gets the tile Animal/1_1, whatever categories are
    // passed.
    void buildScreen(std::vector<std::string> categories, bool shown = true) {
        engine.beginDeferAwake();
        engine::GameObject* root = libraryWithTile("Animal", "1_1");
        engine::Canvas* screen = makeCanvas("MyWorkCanvas");
        screen->setEnabled(shown);
        hueworks::buildMyWorkScreen(screen->transform(), root);
        myWorkCanvas = screen;
        engine.endDeferAwake();
        library->categories = std::move(categories);
        frames(2);
    }
    hueworks::InProgressControl* inProgress() {
        return component<hueworks::InProgressControl>("MyWorkUI/Body");
    }
    hueworks::DoneController* finished() { return component<hueworks::DoneController>("MyWorkUI/Body"); }
    // Reads category and name from each tile's holder, in child order, so comparisons cover the
    // order of the grid too.
    static std::vector<std::string> tiles(hueworks::MyWorkGrid* grid) {
        std::vector<std::string> out;
        for (int i = 0; i < grid->gridContent->childCount(); ++i) {
            auto* holder =
                grid->gridContent->getChild(i)->gameObject()->getComponent<hueworks::PictureHolderBtn>();
            out.push_back(holder->category + "/" + holder->buttonName);
        }
        return out;
    }
    hueworks::selectionPopup* popup() { return component<hueworks::selectionPopup>("selectionPopup"); }
    // Opens the popup through the tile's own Options button, so the popup gets its category, name
    // and paths from the tile. The scroll name picks the grid: InProgressScroll or DoneScroll.
    void openPopupFor(const std::string& scroll, const std::string& name) {
        click(scroll + "/Content/" + name + "/Options");
    }

    // These four are null until buildScreen sets them, and they do not own what they point to.
    hueworks::Library* library = nullptr;
    engine::Image* libraryImage = nullptr;
    engine::GameObject* libraryTag = nullptr;
    engine::Canvas* myWorkCanvas = nullptr;
};

TEST_F(MyWorkTest, GridsListProgressImagesByFinishedListInCategoryOrder) {
    progress("Animal", "1_1");
    progress("Animal", "2_1");
    progress("Animal", "9_9");
    done("Animal", "2_1\n");
    progress("Flower", "3_1");
    TempFolder::write(user("ProgressArts/Flower/broken.png"), "not a picture");
    TempFolder::write(user("ProgressArts/Tutorial/ColoredData/1"), "0\n");  // the tutorial keeps no image
    // The order is deliberately not alphabetical, and Missing has no folder at all. The tiles must
    // follow this list, passing over the missing category, the unreadable image and the tutorial.
    buildScreen({"Flower", "Missing", "Animal", "Tutorial"});
    EXPECT_EQ(tiles(inProgress()), (std::vector<std::string>{"Flower/3_1", "Animal/1_1", "Animal/9_9"}));
    EXPECT_EQ(tiles(finished()), (std::vector<std::string>{"Animal/2_1"}));
    // Three tiles in two columns take two rows. Each row is (1080 - 60) / 2 + 15 = 525 high, which
    // makes 1050.
    EXPECT_EQ(inProgress()->gridContent->sizeDelta(), (engine::Vector2{-40, 2.0f * ((1080 - 60) / 2 + 15)}));
    EXPECT_FALSE(inProgress()->emptyHint->activeSelf());
    auto* tile = inProgress()->gridContent->getChild(1)->gameObject();
    EXPECT_EQ(tile->name(), "1_1");
    // The same kind of tile serves the library and My Work; here the tag and the lock stay hidden
    // and the options button shows.
    EXPECT_FALSE(
        tile->transform()->getChild(hueworks::PictureHolderBtn::TagChild)->gameObject()->activeSelf());
    EXPECT_FALSE(
        tile->transform()->getChild(hueworks::PictureHolderBtn::LockChild)->gameObject()->activeSelf());
    EXPECT_TRUE(
        tile->transform()->getChild(hueworks::PictureHolderBtn::OptionsChild)->gameObject()->activeSelf());
    auto* holder = tile->getComponent<hueworks::PictureHolderBtn>();
    // Point filtering keeps the edges of the cells sharp when a picture of a few pixels is drawn
    // large.
    EXPECT_EQ(holder->texture->filterMode, engine::FilterMode::Point);
    EXPECT_EQ(holder->image->sprite()->pivot, (engine::Vector2{0, 0}));
}

TEST_F(MyWorkTest, GridsWaitForTheirScreenAndBuildOnce) {
    progress("Animal", "1_1");
    buildScreen({"Animal"}, false);
    // Two frames have already run in buildScreen, so it is the disabled canvas that holds the grid
    // back.
    EXPECT_FALSE(inProgress()->built());
    myWorkCanvas->setEnabled(true);
    frames(2);
    EXPECT_EQ(tiles(inProgress()).size(), 1u);
    EXPECT_TRUE(finished()->emptyHint->activeSelf());
    // Written after the grid was built. Hiding and showing the screen again must not pick it up;
    // the frame in between lets the grid see the canvas switched off.
    progress("Animal", "2_1");
    myWorkCanvas->setEnabled(false);
    frames(1);
    myWorkCanvas->setEnabled(true);
    frames(2);
    EXPECT_EQ(tiles(inProgress()).size(), 1u) << "not refreshed while the home scene stays loaded";
}

TEST_F(MyWorkTest, DeleteRemovesTheFirstFinishedEntryAndRestoresTheLibraryTile) {
    progress("Animal", "1_1");
    // The name is listed twice. Delete takes out the first entry only, so 2_1 and the second 1_1
    // remain in their order.
    done("Animal", "1_1\n2_1\n1_1\n");
    // A decoy whose name begins with 1_1. It is 3 pixels wide and the right picture 6, so the
    // width of the restored sprite tells which file was loaded.
    TempFolder::write(user("DefaultArts/Animal/1_10.png"), png(3, 3, {1, 2, 3, 255}));
    TempFolder::write(user("DefaultArts/Animal/1_1.png"), png(6, 6, {255, 255, 255, 255}));
    buildScreen({"Animal"});
    openPopupFor("DoneScroll", "1_1");
    ASSERT_TRUE(popup()->shown());
    // This path ends in a slash because the picture's name is added straight to it.
    EXPECT_EQ(popup()->pathColoredData, user("ProgressArts/Animal/ColoredData/"));
    click("DeleteBtn");
    EXPECT_FALSE(popup()->shown());
    EXPECT_FALSE(fs::exists(user("ProgressArts/Animal/1_1.png")));
    EXPECT_EQ(TempFolder::read(user("ProgressArts/Animal/ColoredData/1_1")), "");
    EXPECT_EQ(TempFolder::read(user("ProgressArts/Animal/DoneData/PictureDoneData")), "2_1\n1_1\n")
        << "a name listed twice is still finished";
    // The finished list still holds 1_1, but with its progress image deleted the picture has
    // nothing to show here.
    EXPECT_TRUE(tiles(finished()).empty()) << "the tile is gone";
    ASSERT_TRUE(libraryImage->sprite());
    EXPECT_EQ(libraryImage->sprite()->texture->width(), 6) << "the exact name, not 1_10";
    // With the progress gone, the library tile shows the plain picture again and its tag goes off.
    EXPECT_FALSE(libraryTag->activeSelf());
}

TEST_F(MyWorkTest, DeleteWithoutLibraryTileOrDoneFileStillClearsTheRecords) {
    progress("Flower", "5_2");  // no library page for Flower (as with hide finished pictures on)
    buildScreen({"Flower"});
    openPopupFor("InProgressScroll", "5_2");
    click("DeleteBtn");
    EXPECT_FALSE(fs::exists(user("ProgressArts/Flower/5_2.png")));
    EXPECT_EQ(TempFolder::read(user("ProgressArts/Flower/DoneData/PictureDoneData")), "") << "created empty";
    EXPECT_EQ(TempFolder::read(user("ProgressArts/Flower/ColoredData/5_2")), "");
    EXPECT_FALSE(popup()->shown());
    // The library has only the Animal/1_1 tile; its tag staying on shows that deleting a Flower
    // picture did not touch another picture's tile.
    EXPECT_TRUE(libraryTag->activeSelf());
}

TEST_F(MyWorkTest, CancelOnlyHides) {
    progress("Animal", "1_1");
    buildScreen({"Animal"});
    openPopupFor("InProgressScroll", "1_1");
    click("cancelBtn");
    EXPECT_FALSE(popup()->shown());
    EXPECT_TRUE(fs::exists(user("ProgressArts/Animal/1_1.png")));
    EXPECT_EQ(tiles(inProgress()).size(), 1u);
}

// Restart with the real ads facade over the fake mediation SDK, interstitials always ready.
class RestartTest : public ads_test::AdsTest {
protected:
    TempFolder data;
    // Removes the reasons an interstitial might be held back: the install lies 1000 seconds in the
    // past, the time between two ads is 0, and the placement is marked as ready in the fake SDK.
    // The data path is set first, so the later steps already run with the temporary folder.
    RestartTest() {
        engine.get<engine::ApplicationInfo>().setPersistentDataPath(data.path());
        startLogging();
        state().timeInstall = nowMs / 1000 - 1000;
        Tamber::RemoteConfig rc;
        rc.timeBetweenShowInterstitial = 0;
        state().setRemote(rc);
        initAds();
        sdk->ready.insert(config().mediationInterstitial);
    }
};

TEST_F(RestartTest, TwoAdRequestsThenThePictureOpensWithItsCategory) {
    int loads = 0;
    engine.scenes().registerScene("GameScene", 2, [&](engine::Scene&) { ++loads; });
    // The manager, the ads, the loading screen and the popup all exist before any of them wakes,
    // so the order of creation does not matter.
    engine.beginDeferAwake();
    auto* gm = engine::GameObject::create("GameManager")->addComponent<GameManager>();
    engine::GameObject::create("AdsController")->addComponent<hueworks::AdsController>();
    engine::GameObject::create("LoadingScreen")->addComponent<hueworks::LoadingScreen>();
    // Null for the library root: there is no library tile to restore in this test.
    engine::GameObject* popupObject =
        hueworks::buildSelectionPopup(engine::Ui::canvas("Canvas")->transform(), nullptr);
    engine.endDeferAwake();
    frames(1);
    TempFolder::write(data / "User1/ProgressArts/Xmas/2_3.png", png(4, 4, {9, 9, 9, 255}));
    // The manager starts on a different picture. If Restart did not hand over the popup's own
    // choice, Animal/1_1 would open and the checks on category and name would fail.
    gm->setCurrentPicture("Animal", "1_1");
    auto* popup = popupObject->getComponent<hueworks::selectionPopup>();
    // There is no tile here to open the popup, so its fields are filled by hand. The two folder
    // paths have no slash at the end; the coloured data path needs one.
    popup->category = "Xmas";
    popup->buttonName = "2_3";
    popup->pathDefault = gm->pathStorageFolderPictureDefault + "/Xmas";
    popup->pathProgress = gm->pathStorageFolderPictureProgress + "/Xmas";
    popup->pathColoredData = popup->pathProgress + "/ColoredData/";
    // Restart clears the old progress by way of Delete and then opens the picture, which is why
    // one press makes two ad requests.
    popup->RestartBtnClick();
    EXPECT_EQ(sdk->callsStartingWith("showInterstitial").size(), 2u);
    EXPECT_EQ(Tamber::AdsState::get().currentPlacement, "Delete")
        << "Restart first, then Delete's own request";
    EXPECT_EQ(gm->category, "Xmas");
    EXPECT_EQ(gm->pictureName, "2_3");
    EXPECT_EQ(gm->pathFolderColoredData, data / "User1/ProgressArts/Xmas/ColoredData/");
    EXPECT_FALSE(fs::exists(data / "User1/ProgressArts/Xmas/2_3.png"));
    // The scene is not opened within the press itself; the loading screen needs some frames to
    // bring it in.
    frames(3);
    EXPECT_EQ(loads, 1) << "the coloring scene opens";
}

}  // namespace
