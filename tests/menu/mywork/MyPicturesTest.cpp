// The player's own pictures in the home scene: a page and tab once there are any, after the shipped
// tabs and before the tab-less page, My Work listing and deleting them like shipped ones, and Remove
// taking one away for good.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/storage/LibraryBookmark.h"
#include "game/storage/MyPictures.h"
#include "game/theme/Theme.h"
#include "menu/MenuUIController.h"
#include "menu/library/LibraryHeaderBtn.h"
#include "menu/mywork/DoneController.h"
#include "menu/mywork/InProgressControl.h"
#include "menu/mywork/selectionPopup.h"
#include "tests/menu/MenuFixture.h"

using hueworks::MyPictures;
using hueworks_test::TempFolder;

namespace {

// Six by six white cells with one red cell, so the picture has two colours. The progress images
// written below use the same red, 204, 0, 0.
hueworks::PixelImage smallPicture() {
    hueworks::PixelImage pic(6, 6, {255, 255, 255, 255});
    pic.set(2, 3, {204, 0, 0, 255});
    return pic;
}

}  // namespace

// Two shipped categories, A and B, with one picture each, are the least that shows both kinds of
// page: A has a tab, and B, being last, has none. The player's own page has to find its place
// between them.
class MyPicturesTest : public menu_test::MenuTest {
protected:
    // Does not load the menu. Each test first writes the files it needs, since pages, tiles and
    // grids are built from what is on disk when the scene loads.
    void SetUp() override {
        useOwnAssets();
        shipPicture("A", "1_1");
        shipPicture("B", "1_1");
        setCategories("A,B");
    }
    // Categories in page order, so a comparison checks both which pages exist and where they
    // stand.
    std::vector<std::string> pageNames() const {
        std::vector<std::string> out;
        for (auto& p : library()->libraryContentList) out.push_back(p->pathCategory);
        return out;
    }
};

// The menu is loaded twice, before and after the first pictures are added, so the same scene is
// seen without the page and with it.
TEST_F(MyPicturesTest, ThePageAndTabComeWithTheFirstPictureAndNothingShippedChanges) {
    loadMenu();
    EXPECT_EQ(pageNames(), (std::vector<std::string>{"A", "B"}));
    // The returned name is the file name without its extension. The number before the underscore
    // goes up with each picture, which is what lets the page put the newest first.
    EXPECT_EQ(MyPictures::add(smallPicture()), "0001_1");
    EXPECT_EQ(MyPictures::add(smallPicture()), "0002_1");
    loadMenu();
    auto* lib = library();
    EXPECT_EQ(pageNames(), (std::vector<std::string>{"A", "MyPictures", "B"}));
    // Three pages but two tabs: A and MyPictures have one, B as the last page has none. The new
    // tab's index 1 is therefore also the position of its page in the list.
    ASSERT_EQ(lib->buttonList.size(), 2u);
    EXPECT_EQ(lib->buttonList[1]->index, 1);
    EXPECT_EQ(lib->buttonList[1]
                  ->gameObject()
                  ->transform()
                  ->getChild(1)
                  ->gameObject()
                  ->getComponent<engine::Text>()
                  ->text(),
              "My Pictures");
    lib->buttonList[1]->button->press();
    EXPECT_TRUE(page("MyPictures")->gameObject()->activeSelf());
    EXPECT_FALSE(page("A")->gameObject()->activeSelf());
    EXPECT_EQ(tileNames("MyPictures"), (std::vector<std::string>{"0002_1", "0001_1"})) << "the newest first";
    EXPECT_EQ(tileNames("A"), (std::vector<std::string>{"1_1"}));
    // Reward locking is for shipped pictures; listing the player's own must leave no Locked record
    // in their folder.
    EXPECT_FALSE(engine::FileSystem::exists(user("ProgressArts/MyPictures/RewardPicture/Locked")));
}

// After an import (or coming home from a picture) the library opens on that picture's page, its tab
// selected and scrolled into the strip's view, the last of a strip wider than the window included.
TEST_F(MyPicturesTest, TheLibraryOpensOnThePageOfThePictureJustImportedOrPlayed) {
    // Six shipped categories and the player's own make seven pages and six tabs, as F comes last
    // and has none. MyPictures then holds the last tab, the one that needs the most scrolling.
    for (const char* c : {"C", "D", "E", "F"}) shipPicture(c, "1_1");
    setCategories("A,B,C,D,E,F");
    MyPictures::add(smallPicture());
    // Compares the tab's left and right edges with those of the content's parent, the visible part
    // of the strip. Half a unit is allowed for rounding. The category must have a tab, because the
    // result of find is used without a null check.
    auto tabInView = [&](const std::string& category) {
        engine::Transform* content = library()->tabContainer.get();
        auto* tab = static_cast<engine::RectTransform*>(content->find(category));
        auto* view = static_cast<engine::RectTransform*>(content->parent());
        const engine::Rect t = tab->worldRect(), v = view->worldRect();
        return t.xMin() >= v.xMin() - 0.5f && t.xMax() <= v.xMax() + 0.5f;
    };
    // Three cases: the last tab, a tab near the start, and no bookmark at all, which has to fall
    // back to the first page.
    for (const char* category : {"MyPictures", "B", ""}) {
        SCOPED_TRACE(category);
        // Set before loadMenu, because the library picks its opening page while the scene loads.
        hueworks::LibraryBookmark::get().category = category;  // as an import or an opened picture leaves it
        loadMenu();
        frames(20);  // the strip scrolls to the tab
        const std::string shown = *category ? category : "A";
        // Looks at all the pages, so a second page left active beside the right one fails as well.
        for (const auto& p : library()->libraryContentList)
            EXPECT_EQ(p->gameObject()->activeSelf(), p->pathCategory == shown) << p->pathCategory;
        EXPECT_TRUE(tabInView(shown));
        EXPECT_EQ(static_cast<engine::Transform*>(library()->tabContainer->find(shown))
                      ->getChild(1)
                      ->gameObject()
                      ->getComponent<engine::Text>()
                      ->color(),
                  hueworks::Theme::current()[hueworks::UiRole::Accent]);
    }
    // The last pass left the strip at tab A. That the MyPictures tab is out of view from there
    // shows that the first pass really had to scroll to reach it.
    EXPECT_FALSE(tabInView("MyPictures"));  // the strip is wider than the window
}

TEST_F(MyPicturesTest, MyWorkListsAStartedPictureAndDeleteClearsItsProgress) {
    const std::string name = MyPictures::add(smallPicture());
    // The progress image is what makes the picture count as started. With no finished record
    // beside it, My Work lists it under in progress.
    TempFolder::write(user("ProgressArts/MyPictures/" + name + ".png"), png(6, 6, {204, 0, 0, 255}));
    TempFolder::write(user("ProgressArts/MyPictures/ColoredData/" + name), "21\n");
    loadMenu();
    hueworks::MenuUIController::instance->myWorkBtn->press();
    frames(2);
    auto* grid = engine::findObjectOfType<hueworks::InProgressControl>();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->tileCount(), 1);
    auto* holder = grid->gridContent->getChild(0)->gameObject()->getComponent<hueworks::PictureHolderBtn>();
    ASSERT_EQ(holder->category, MyPictures::kCategory);
    holder->popup();
    // Delete clears the progress image and the coloured data but leaves the picture in
    // DefaultArts, so it can be started again. Remove, tested further down, takes that file too.
    engine::findObjectOfType<hueworks::selectionPopup>()->deleteBtnclick();
    EXPECT_FALSE(engine::FileSystem::exists(user("ProgressArts/MyPictures/" + name + ".png")));
    EXPECT_EQ(TempFolder::read(user("ProgressArts/MyPictures/ColoredData/" + name)), "");
    EXPECT_TRUE(engine::FileSystem::isFile(user("DefaultArts/MyPictures/" + name + ".png")))
        << "the picture stays";
}

namespace {

// Finds hidden parts as well as visible ones; the tests rely on this when they read activeSelf of
// a window that is switched off.
engine::GameObject* popupPart(const std::string& path) {
    return engine::GameObject::findIn("selectionPopup/" + path, false);
}

// Checks that the button exists and is visible before pressing it, so a test cannot go through a
// window the player would not see. A failed ASSERT leaves only this helper; the calling test
// records the failure and goes on.
void pressPopup(const std::string& path) {
    engine::GameObject* go = popupPart(path);
    ASSERT_NE(go, nullptr) << path;
    ASSERT_TRUE(go->activeInHierarchy()) << path;
    go->getComponent<engine::Button>()->press();
}

}  // namespace

// Goes through both ways to the popup, first from the finished grid in My Work and then from the
// library tile, without reloading the menu in between. The lists have to follow each removal in
// the running scene.
TEST_F(MyPicturesTest, RemoveTakesAPictureAwayForGoodAndThePageGoesWithTheLast) {
    const std::string finished = MyPictures::add(smallPicture());
    const std::string fresh = MyPictures::add(smallPicture());
    TempFolder::write(user("ProgressArts/MyPictures/" + finished + ".png"), png(6, 6, {204, 0, 0, 255}));
    TempFolder::write(user("ProgressArts/MyPictures/ColoredData/" + finished), "21\n");
    // The file reads 0001_1, 0002_1x, 0001_1. The finished picture is there twice, so removing
    // just the first match would leave one behind, and the 0002_1x line belongs to neither picture
    // and must survive.
    TempFolder::write(user("ProgressArts/MyPictures/DoneData/PictureDoneData"),
                      finished + "\n" + fresh + "x\n" + finished + "\n");
    loadMenu();
    hueworks::MenuUIController::instance->myWorkBtn->press();
    frames(2);
    auto* grid = engine::findObjectOfType<hueworks::DoneController>();
    // One tile only: the fresh picture has no progress image, and 0002_1x is not its name.
    ASSERT_EQ(grid->tileCount(), 1);
    grid->gridContent->getChild(0)->gameObject()->getComponent<hueworks::PictureHolderBtn>()->popup();
    auto* popup = engine::findObjectOfType<hueworks::selectionPopup>();
    ASSERT_TRUE(popup->shown());
    // Remove asks first; Keep goes back to the options with nothing touched.
    pressPopup("popupWindow/RemoveBtn");
    // The options window and the confirmation take turns, so one is hidden while the other is
    // shown.
    EXPECT_FALSE(popupPart("popupWindow")->activeSelf());
    pressPopup("removeConfirm/keepBtn");
    EXPECT_TRUE(popupPart("popupWindow")->activeSelf());
    EXPECT_TRUE(engine::FileSystem::isFile(user("DefaultArts/MyPictures/" + finished + ".png")));
    pressPopup("popupWindow/RemoveBtn");
    pressPopup("removeConfirm/confirmRemoveBtn");
    frames(1);
    EXPECT_FALSE(popup->shown());
    for (const std::string& gone :
         {"DefaultArts/MyPictures/" + finished + ".png", "ProgressArts/MyPictures/" + finished + ".png",
          "ProgressArts/MyPictures/ColoredData/" + finished})
        EXPECT_FALSE(engine::FileSystem::exists(user(gone))) << gone;
    EXPECT_EQ(TempFolder::read(user("ProgressArts/MyPictures/DoneData/PictureDoneData")), fresh + "x\n")
        << "every finished record of it goes, the others stay";
    EXPECT_EQ(grid->tileCount(), 0);
    EXPECT_TRUE(grid->emptyHint->activeSelf());
    EXPECT_EQ(tileNames("MyPictures"), (std::vector<std::string>{fresh}));

    // The library tile of a picture not started has the options too; Delete keeps that tile.
    library()->buttonList[1]->button->press();
    hueworks::PictureHolderBtn* own = tile("MyPictures", fresh);
    // My Work lists started pictures only, so for this one the options on its library tile are the
    // way to Remove.
    ASSERT_TRUE(own->child(hueworks::PictureHolderBtn::OptionsChild)->activeSelf());
    own->popup();
    pressPopup("popupWindow/DeleteBtn");
    frames(1);
    EXPECT_EQ(tileNames("MyPictures"), (std::vector<std::string>{fresh}));
    // The tile is looked up again instead of reusing own, so nothing here depends on the old tile
    // object outliving the Delete.
    tile("MyPictures", fresh)->popup();
    pressPopup("popupWindow/RemoveBtn");
    pressPopup("removeConfirm/confirmRemoveBtn");
    frames(1);
    EXPECT_EQ(pageNames(), (std::vector<std::string>{"A", "B"})) << "the last picture takes its page along";
    ASSERT_EQ(library()->buttonList.size(), 1u);
    // The tab object has to leave the strip too, not just its entry in buttonList; the one child
    // left is the tab of A.
    EXPECT_EQ(library()->tabContainer->childCount(), 1);
    EXPECT_TRUE(page("A")->gameObject()->activeSelf()) << "the first page shows instead";
    EXPECT_FALSE(engine::FileSystem::exists(user("DefaultArts/MyPictures/" + fresh + ".png")));
    // A fresh load builds the pages from disk and must agree with what the running scene showed
    // after the removal.
    loadMenu();
    EXPECT_EQ(pageNames(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(MyPicturesTest, AShippedPictureHasNoRemoveAndCannotBeRemoved) {
    // A started shipped picture gets a tile in My Work, and with it the same popup as the player's
    // own.
    TempFolder::write(user("ProgressArts/A/1_1.png"), png(4, 4, {200, 40, 40, 255}));
    loadMenu();
    hueworks::MenuUIController::instance->myWorkBtn->press();
    frames(2);
    auto* grid = engine::findObjectOfType<hueworks::InProgressControl>();
    ASSERT_EQ(grid->tileCount(), 1);
    grid->gridContent->getChild(0)->gameObject()->getComponent<hueworks::PictureHolderBtn>()->popup();
    EXPECT_FALSE(popupPart("popupWindow/RemoveBtn")->activeSelf());
    EXPECT_FALSE(tile("A", "1_1")->child(hueworks::PictureHolderBtn::OptionsChild)->activeSelf());
    auto* popup = engine::findObjectOfType<hueworks::selectionPopup>();
    // Calls the handler directly, since the button is hidden. The refusal must come from the
    // removal itself and not depend on the button being out of reach.
    popup->confirmRemoveClick();
    EXPECT_TRUE(popup->shown()) << "nothing was removed, so the popup says so and stays";
    EXPECT_EQ(popup->removeMessage->text(), "This picture could not be removed.");
    EXPECT_TRUE(engine::FileSystem::isFile(user("DefaultArts/A/1_1.png")));
    EXPECT_TRUE(engine::FileSystem::isFile(user("ProgressArts/A/1_1.png")));
}

TEST_F(MyPicturesTest, RemoveTouchesOnlyAPictureOfItsOwnFolder) {
    const std::string own = MyPictures::add(smallPicture());
    // These files are what the names with ../A/1_1 would reach if a name were simply joined to the
    // folder path, so they must still be there afterwards.
    TempFolder::write(user("DefaultArts/A/1_1.png"), png(4, 4, {200, 40, 40, 255}));
    TempFolder::write(user("ProgressArts/A/1_1.png"), png(4, 4, {200, 40, 40, 255}));
    // A directory named like a picture file: the name folder leads to something that exists but is
    // not a file.
    engine::FileSystem::createDirectory(user("DefaultArts/MyPictures/folder.png"));
    const MyPictures::Roots roots{user("DefaultArts"), user("ProgressArts")};
    // In turn: no name, the two dot names, a path out of the folder with either kind of slash, a
    // number that was not added, the directory above, and a real name that already carries its
    // extension.
    for (const std::string& name :
         std::vector<std::string>{"", ".", "..", "../A/1_1", "..\\A\\1_1", "0099_1", "folder", own + ".png"})
        EXPECT_FALSE(MyPictures::remove(name, roots)) << name;
    EXPECT_TRUE(engine::FileSystem::isFile(user("DefaultArts/A/1_1.png")));
    EXPECT_TRUE(engine::FileSystem::isFile(user("ProgressArts/A/1_1.png")));
    EXPECT_TRUE(engine::FileSystem::isDirectory(user("DefaultArts/MyPictures/folder.png")));
    // The plain name works with the same roots, so the refusals above came from the names. The
    // leftover directory folder.png does not count as a picture.
    EXPECT_TRUE(MyPictures::remove(own, roots));
    EXPECT_FALSE(MyPictures::hasPictures(roots));
}
