// The catalogue: category list and pages, the first-run copy, lock files, updates and sort order.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/catalogue/CategoryList.h"
#include "game/storage/GameManager.h"
#include "menu/library/LibraryHeaderBtn.h"
#include "menu/library/PictureOrder.h"
#include "tests/menu/MenuFixture.h"

using engine::FileSystem;
using hueworks::GameManager;
using hueworks::PictureOrder;
using hueworks_test::TempFolder;

namespace {

// Loads the home scene over small made-up assets and compares the library's tabs, pages and tiles
// with the files it leaves in the user folder. A test ships pictures and lock lists, sets the
// category list and calls loadMenu; many then change files or settings and load again. The user
// folder keeps its content between loads within a test, so what a second load copies, keeps or
// restores shows in the files. Asset and category changes must come before the loadMenu that is to
// see them.
std::vector<std::string> names(const hueworks::Library& library) {
    std::vector<std::string> out;
    for (auto& tab : library.buttonList) out.push_back(tab->gameObject()->name());
    return out;
}

}  // namespace

class LibraryCatalogueTest : public menu_test::MenuTest {
protected:
    // Ships A and B but no C, so that lists naming C have a category without assets, which
    // nullcategory counts.
    void shipABC() {
        useOwnAssets();
        for (const char* c : {"A", "B"}) {
            shipPicture(c, "1_1");
            shipPicture(c, "1_2");
        }
    }
    // Pages and tabs are listed apart because the last category in the list gets a page but no
    // tab.
    std::vector<std::string> pageNames() const {
        std::vector<std::string> out;
        for (auto& p : library()->libraryContentList) out.push_back(p->gameObject()->name());
        return out;
    }
};

TEST_F(LibraryCatalogueTest, DefaultListGivesEightTabsAndNinePagesWithTutorialNeverShown) {
    loadMenu();
    auto* lib = library();
    ASSERT_NE(lib, nullptr);
    EXPECT_EQ(Tamber::RemoteConfig::CONFIG().libraryCategory, hueworks::CategoryList::kDefault);
    EXPECT_EQ(names(*lib), (std::vector<std::string>{"Alphabet", "Vuvaruv", "Animal", "Flower", "Xmas",
                                                     "Valentine", "Dinosaur", "Pixelarts"}));
    // Nine pages against eight tabs: Tutorial stands last in the list, so it is built and
    // initialised like the others but cannot be reached by a tab.
    ASSERT_EQ(lib->libraryContentList.size(), 9u);
    EXPECT_EQ(lib->libraryContentList[8]->gameObject()->name(), "Tutorial");
    EXPECT_EQ(lib->nullcategory, 0);
    EXPECT_EQ(lib->tabInited, 9);
    for (std::size_t i = 0; i < 9; ++i)
        EXPECT_EQ(lib->libraryContentList[i]->gameObject()->activeSelf(), i == 0);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(lib->buttonList[i]->index, i);
    EXPECT_EQ(lib->buttonList[2]->text->text(), "Animal");
    // Having no tab does not spare Tutorial the first-run copy: its picture and lock file are in
    // the user folder as well.
    EXPECT_TRUE(FileSystem::isFile(user("DefaultArts/Tutorial/1_1.png")));
    EXPECT_TRUE(FileSystem::isFile(user("ProgressArts/Tutorial/RewardPicture/Locked")));
}

TEST_F(LibraryCatalogueTest, CategoryListsGiveTabsAndPagesOnlyForShippedPlainNames) {
    shipABC();
    struct Case {
        const char* list;
        std::vector<std::string> pages, tabs;
        int nullcategory;
    };
    // The tab rule goes by place in the list, not by what was found. In "A,B,C" the last place
    // belongs to the absent C, so A and B both keep tabs; in "A,C,B" it belongs to B, which gets a
    // page alone. In the path case seven of eight entries are refused and the plain A is last,
    // hence one page and no tab.
    const Case cases[] = {
        {"A,B,C", {"A", "B"}, {"A", "B"}, 1},      // the missing last entry takes no tab with it
        {"A,C,B", {"A", "B"}, {"A"}, 1},           // no gap in the tab indices; B is last, so no tab
        {"  A,B,C\t", {"A", "B"}, {"A", "B"}, 1},  // blanks at both ends are trimmed
        {"A, B,C", {"A"}, {"A"}, 2},               // " B" names no folder
        {"A,,B", {"A", "B"}, {"A"}, 1},            // an empty entry counts as missing
        {"../A,/tmp,A/..,A\\B,..,.,pictures/A,A", {"A"}, {}, 7},  // outside input never becomes a path
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        setCategories(c.list);
        loadMenu();
        EXPECT_EQ(pageNames(), c.pages);
        EXPECT_EQ(names(*library()), c.tabs);
        EXPECT_EQ(library()->nullcategory, c.nullcategory);
        // Refused and empty entries stay in categories, so its size is the pages plus
        // nullcategory: "A,,B" gives 3, from 2 pages and 1 null.
        EXPECT_EQ(library()->categories.size(), hueworks::CategoryList::split(c.list).size());
        for (std::size_t i = 0; i < library()->buttonList.size(); ++i)
            EXPECT_EQ(library()->buttonList[i]->index, static_cast<int>(i));
    }
    // Only the two real categories ever got folders, all of them inside the user folder.
    EXPECT_EQ(FileSystem::listDirectories(user("DefaultArts")), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(FileSystem::listDirectories(user("ProgressArts")), (std::vector<std::string>{"A", "B"}));
    // The data folder itself still holds just User1, so no entry made a folder beside it.
    EXPECT_EQ(FileSystem::listDirectories(data.path()), (std::vector<std::string>{"User1"}));
}

TEST_F(LibraryCatalogueTest, SortPutsTheHighestGroupFirstAndNumbersInOrder) {
    struct Case {
        std::vector<std::string> in, out;
    };
    const Case cases[] = {
        {{"3_1", "1_2", "2_1", "1_1"}, {"3_1", "2_1", "1_1", "1_2"}},
        {{"1_1", "1_10", "1_2", "2_1", "2_3"}, {"2_1", "2_3", "1_1", "1_2", "1_10"}},
        {{"1_10", "1_9"}, {"1_9", "1_10"}},
        {{"10_1", "9_1", "1_100", "1_99"}, {"10_1", "9_1", "1_99", "1_100"}},
    };
    // Taken by value because sortNames sorts in place and cases is const.
    for (auto c : cases) {
        PictureOrder::sortNames(c.in);
        EXPECT_EQ(c.in, c.out);
    }
    // Keys are padded with zeros so that comparing them as text agrees with comparing numbers: 9
    // becomes 009 and sorts before 010, where a bare "9" would sort after "10". Anything behind
    // the second underscore is left out of the number.
    EXPECT_EQ(PictureOrder::groupKey("3_12"), "03");
    EXPECT_EQ(PictureOrder::numberKey("3_12_x"), "012");
}

TEST_F(LibraryCatalogueTest, FirstRunCopiesPixelForPixelAndLaterLoadsCopyNothing) {
    useOwnAssets();
    shipPicture("A", "1_1", 3, 2, {10, 20, 30, 255});
    shipPicture("A", "2_1");
    shipLocked("A", "2_1\n");
    // Z ships nothing and is there to take the last place, so that A keeps its tab. The later
    // tests use the same list.
    setCategories("A,Z");
    loadMenu();
    auto copy = FileSystem::readAllBytes(user("DefaultArts/A/1_1.png"));
    ASSERT_TRUE(copy);
    engine::Texture2D decoded;
    ASSERT_TRUE(decoded.loadImage(*copy));
    EXPECT_EQ(decoded.width(), 3);
    EXPECT_EQ(decoded.getPixel(2, 1), (engine::Color32{10, 20, 30, 255}));
    // The shipped "2_1\n" splits into "2_1" and an empty entry, and each is written with its own
    // newline, hence two at the end.
    EXPECT_EQ(TempFolder::read(user("ProgressArts/A/RewardPicture/Locked")),
              "2_1\n\n");  // the empty last entry stays
    EXPECT_EQ(tileNames("A"), (std::vector<std::string>{"2_1", "1_1"}));

    // A second load in the same run leaves the copies alone.
    TempFolder::write(user("DefaultArts/A/1_1.png"), png(5, 5, {1, 2, 3, 255}));
    loadMenu();
    engine::Texture2D again;
    ASSERT_TRUE(again.loadImage(*FileSystem::readAllBytes(user("DefaultArts/A/1_1.png"))));
    // The hand-written copy is 5 wide and the shipped picture 3, so a width of 5 shows that
    // nothing was copied over it.
    EXPECT_EQ(again.width(), 5);
}

TEST_F(LibraryCatalogueTest, AnUpdateRecopiesAndRewritesLockedButKeepsUnlocked) {
    useOwnAssets();
    shipPicture("A", "1_1");
    shipPicture("A", "1_2");
    shipLocked("A", "1_2");
    setCategories("A,Z");
    loadMenu();
    TempFolder::write(user("ProgressArts/A/RewardPicture/Unlocked"), "1_2\n");
    // The update ships a new picture, changes one and locks another.
    shipPicture("A", "1_3");
    shipPicture("A", "1_1", 7, 7);
    shipLocked("A", "1_2\n1_3");
    useOwnAssets();  // a new install: nothing of the old assets is remembered
    // Must come between the two loads: the next loadMenu acts on the update and leaves both flags
    // false, as checked below.
    GameManager::instance->isUpdated();
    loadMenu();
    EXPECT_EQ(tileNames("A"), (std::vector<std::string>{"1_1", "1_2", "1_3"}));
    // The old picture was not 7 wide by request, the changed one is, so the tile shows the new
    // copy.
    EXPECT_EQ(tile("A", "1_1")->texture->width(), 7);
    EXPECT_EQ(TempFolder::read(user("ProgressArts/A/RewardPicture/Locked")), "1_2\n1_3\n");
    EXPECT_EQ(TempFolder::read(user("ProgressArts/A/RewardPicture/Unlocked")), "1_2\n");
    EXPECT_FALSE(tile("A", "1_2")->isLocked);  // in both files: unlocked
    EXPECT_TRUE(tile("A", "1_3")->isLocked);
    EXPECT_TRUE(tile("A", "1_3")->child(hueworks::PictureHolderBtn::LockChild)->activeSelf());
    EXPECT_FALSE(tile("A", "1_2")->child(hueworks::PictureHolderBtn::LockChild)->activeSelf());
    EXPECT_FALSE(GameManager::instance->isUpdatedPicture);
    EXPECT_FALSE(GameManager::instance->isUpdatedLock);
    // Pictures shipped after the flags were cleared wait for the next update.
    shipPicture("A", "1_4");
    loadMenu();
    EXPECT_FALSE(FileSystem::exists(user("DefaultArts/A/1_4.png")));
}

TEST_F(LibraryCatalogueTest, ADeletedProgressFolderIsRecreatedWithTheShippedLockList) {
    useOwnAssets();
    shipPicture("A", "1_1");
    shipLocked("A", "1_1\n");
    setCategories("A,Z");
    loadMenu();
    // The copied picture in DefaultArts stays, so the next load finds the pictures in place and
    // just the progress side gone.
    ASSERT_TRUE(FileSystem::deleteDirectory(user("ProgressArts/A")));
    loadMenu();
    EXPECT_TRUE(FileSystem::isDirectory(user("ProgressArts/A/RewardPicture")));
    // Pictures copied earlier stay locked: the shipped list is taken again, not the empty one in memory.
    EXPECT_EQ(TempFolder::read(user("ProgressArts/A/RewardPicture/Locked")), "1_1\n\n");
    EXPECT_TRUE(tile("A", "1_1")->isLocked);
}

TEST_F(LibraryCatalogueTest, HideFinishedDropsFinishedPicturesAndShrinksTheContent) {
    useOwnAssets();
    for (const char* n : {"1_1", "1_2", "1_3"}) shipPicture("A", n);
    setCategories("A,Z");
    loadMenu();
    TempFolder::write(user("ProgressArts/A/1_1.png"), png(4, 4, {0, 200, 0, 255}));
    TempFolder::write(user("ProgressArts/A/1_2.png"), png(4, 4, {0, 0, 200, 255}));
    // Being finished is decided by this list, not by a progress image: 1_1 and 1_2 both have an
    // image, but 1_1 alone is listed and gets hidden.
    TempFolder::write(user("ProgressArts/A/DoneData/PictureDoneData"), "1_1\n");
    const int tileRow = hueworks::LibraryCategoriesControl::tileSize(1080) + 15;
    for (bool hide : {false, true}) {
        SCOPED_TRACE(hide);
        GameManager::instance->listSetting[GameManager::HideFinished] = hide;
        loadMenu();
        auto* p = page("A");
        const std::vector<std::string> shown =
            hide ? std::vector<std::string>{"1_2", "1_3"} : std::vector<std::string>{"1_1", "1_2", "1_3"};
        EXPECT_EQ(tileNames("A"), shown);
        // Tiles stand two to a row, so three pictures need 2 rows and the two left after hiding
        // need 1. A row is the tile size at screen width 1080 plus 15.
        EXPECT_EQ(p->scrollContent->sizeDelta().y, static_cast<float>(tileRow * (hide ? 1 : 2)));
        // Hiding affects the tiles alone; the finished 1_1 stays in this list either way.
        EXPECT_EQ(p->listPictureInProgress, (std::vector<std::string>{"1_1", "1_2"}));
        if (!hide) {
            EXPECT_EQ(tile("A", "1_1")->texture->getPixel(0, 0), (engine::Color32{0, 200, 0, 255}));
        }
    }
}

TEST_F(LibraryCatalogueTest, DamagedCopiesAreMadeAgainAndStrayFilesLeftOut) {
    useOwnAssets();
    shipPicture("A", "1_1", 3, 3);
    setCategories("A,Z");
    loadMenu();
    TempFolder::write(user("DefaultArts/A/1_1.png"), "");               // a shipped picture's copy, damaged
    TempFolder::write(user("DefaultArts/A/1_2.png"), "not a picture");  // nothing shipped to restore it from
    TempFolder::write(user("DefaultArts/A/notes.txt"), "hello");
    // No update is announced before this load, so the damaged copy is replaced without the update
    // flags.
    loadMenu();
    EXPECT_EQ(tileNames("A"), std::vector<std::string>{"1_1"});
    engine::Texture2D restored;
    ASSERT_TRUE(restored.loadImage(*FileSystem::readAllBytes(user("DefaultArts/A/1_1.png"))));
    EXPECT_EQ(restored.width(), 3);
}
