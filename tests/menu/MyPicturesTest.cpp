// The player's own pictures in the home scene: a page and tab once there are any, after the shipped
// tabs and before the tab-less page, and My Work listing and deleting them like shipped ones.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/storage/MyPictures.h"
#include "menu/InProgressControl.h"
#include "menu/LibraryHeaderBtn.h"
#include "menu/MenuUIController.h"
#include "menu/selectionPopup.h"
#include "tests/menu/MenuFixture.h"

using hueworks::MyPictures;
using hueworks_test::TempFolder;

namespace {

// Has a single red pixel on white, at column 2 of row 3 counted from zero, so there is exactly one
// cell to paint.
hueworks::PixelImage smallPicture() {
    hueworks::PixelImage pic(6, 6, {255, 255, 255, 255});
    pic.set(2, 3, {204, 0, 0, 255});
    return pic;
}

}  // namespace

class MyPicturesTest : public menu_test::MenuTest {
protected:
    // Two categories are needed because the last one listed gets a page but no tab: here A has
    // both and B only a page.
    void SetUp() override {
        useOwnAssets();
        shipPicture("A", "1_1");
        shipPicture("B", "1_1");
        setCategories("A,B");
    }
    std::vector<std::string> pageNames() const {
        std::vector<std::string> out;
        for (auto& p : library()->libraryContentList) out.push_back(p->pathCategory);
        return out;
    }
};

TEST_F(MyPicturesTest, ThePageAndTabComeWithTheFirstPictureAndNothingShippedChanges) {
    loadMenu();
    EXPECT_EQ(pageNames(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(MyPictures::add(smallPicture()), "0001_1");
    EXPECT_EQ(MyPictures::add(smallPicture()), "0002_1");
    // The pages are made when the scene loads, so the new pictures appear only after another load,
    // and the Library is looked up again after it.
    loadMenu();
    auto* lib = library();
    EXPECT_EQ(pageNames(), (std::vector<std::string>{"A", "MyPictures", "B"}));
    ASSERT_EQ(lib->buttonList.size(), 2u);
    // MyPictures takes page 1 and tab 1, pushing B from page 1 to page 2.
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
    EXPECT_FALSE(engine::FileSystem::exists(user("ProgressArts/MyPictures/RewardPicture/Locked")));
}

TEST_F(MyPicturesTest, MyWorkListsAStartedPictureAndDeleteClearsItsProgress) {
    const std::string name = MyPictures::add(smallPicture());
    TempFolder::write(user("ProgressArts/MyPictures/" + name + ".png"), png(6, 6, {204, 0, 0, 255}));
    // Cell 21 is the red pixel: cells count from zero at the right end of the top row, so three
    // rows of 6 make 18 and column 2 lies 5 - 2 = 3 further on.
    TempFolder::write(user("ProgressArts/MyPictures/ColoredData/" + name), "21\n");
    loadMenu();
    hueworks::MenuUIController::instance->myWorkBtn->press();
    frames(2);
    auto* grid = engine::findObjectOfType<hueworks::InProgressControl>();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->tileCount(), 1);
    auto* holder = grid->gridContent->getChild(0)->gameObject()->getComponent<hueworks::PictureHolderBtn>();
    ASSERT_EQ(holder->category, MyPictures::kCategory);
    // The tile opens the popup, and the delete button then acts on that tile's picture.
    holder->popup();
    engine::findObjectOfType<hueworks::selectionPopup>()->deleteBtnclick();
    EXPECT_FALSE(engine::FileSystem::exists(user("ProgressArts/MyPictures/" + name + ".png")));
    // The progress image must be gone, while the order file only has to read as empty.
    EXPECT_EQ(TempFolder::read(user("ProgressArts/MyPictures/ColoredData/" + name)), "");
    EXPECT_TRUE(engine::FileSystem::isFile(user("DefaultArts/MyPictures/" + name + ".png")))
        << "the picture stays";
}
