// Tiles (tags, unlocking, opening) and the home screen's navigation: tabs, badge and loading screen.
#include <gtest/gtest.h>

#include "ads/AdsController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/storage/GameManager.h"
#include "game/storage/LoadingScreen.h"
#include "game/theme/Theme.h"
#include "menu/LibraryFooter.h"
#include "menu/MenuUIController.h"
#include "menu/kit/MenuArt.h"
#include "menu/library/LibraryHeaderBtn.h"
#include "menu/library/LibraryHeaderLocation.h"
#include "menu/library/TabStripScroller.h"
#include "scenes/Edition.h"
#include "tests/menu/MenuFixture.h"

using engine::FileSystem;
using hueworks::GameManager;
using hueworks::PictureHolderBtn;
using hueworks_test::TempFolder;

// Helpers for tiles of category "A", which a test has to set up before using them. They look the
// tile up again on each call, so they stay usable after the menu is loaded a second time.
class HomeScreenTest : public menu_test::MenuTest {
protected:
    engine::GameObject* tag(const std::string& name) const {
        return tile("A", name)->child(PictureHolderBtn::TagChild);
    }
    // The cast is unchecked: it relies on the tag being a UI object, whose transform is a
    // RectTransform.
    engine::RectTransform* tagRect(const std::string& name) const {
        return static_cast<engine::RectTransform*>(tag(name)->transform());
    }
    // Returns the bare pointer so a test can compare it with the page's own tag sprites by
    // identity.
    const engine::Sprite* tagSprite(const std::string& name) const {
        return tag(name)->getComponent<engine::Image>()->sprite().get();
    }
    // Plays the end of a rewarded ad as the SDK reports it. A granted reward raises the reward
    // event first and then the hidden event; a dismissed ad raises the hidden event alone, which
    // is what the menu has to treat as a failure. The ad id comes from the current configuration,
    // so it matches the one the menu asks for.
    void raiseReward(bool granted) {
        const std::string& id = Tamber::TamberConfig::CONFIG().mediationRewarded;
        if (granted)
            sdk->rewarded.receivedReward.raise(id, platform::MediationReward{}, platform::MediationAdInfo{});
        sdk->rewarded.hidden.raise(id, platform::MediationAdInfo{});
    }
};

// Four pictures cover the rules: 49 and 50 pixels wide sit on either side of the large-picture
// limit, 1_3 has a progress image, and 1_4 has a progress image as well as a line in the done
// list. The progress files are written between two loads, so the tags checked are those built by
// the second.
TEST_F(HomeScreenTest, TagsFollowTheFirstMatchingRule) {
    useOwnAssets();
    shipPicture("A", "1_1", 49, 49);
    shipPicture("A", "1_2", 50, 50);
    shipPicture("A", "1_3", 20, 20);
    shipPicture("A", "1_4", 20, 20);
    setCategories("A,Z");
    loadMenu();
    TempFolder::write(user("ProgressArts/A/1_3.png"), png(20, 20, {1, 1, 1, 255}));
    TempFolder::write(user("ProgressArts/A/1_4.png"), png(20, 20, {1, 1, 1, 255}));
    TempFolder::write(user("ProgressArts/A/DoneData/PictureDoneData"), "1_4\n");
    loadMenu();
    auto* p = page("A");
    EXPECT_FALSE(tag("1_1")->activeSelf());  // 49 wide, untouched: no tag
    EXPECT_TRUE(tag("1_2")->activeSelf());
    EXPECT_EQ(tagSprite("1_2"), p->tagEpic.get());
    EXPECT_EQ(tagSprite("1_3"), p->tagInProgress.get());
    EXPECT_EQ(tagSprite("1_4"), p->tagDone.get());  // finished beats started
    const float w = 1080;
    // With w = 1080 the done tag is a square of 64.8, while the in-progress tag is a strip of 162
    // by 56.7.
    EXPECT_EQ(tagRect("1_4")->sizeDelta(), (engine::Vector2{0.06f * w, 0.06f * w}));
    EXPECT_EQ(tagRect("1_3")->sizeDelta(), (engine::Vector2{0.15f * w, 0.0525f * w}));
    // Placed while the tile stood at the origin, so the offset from the tile's corner stays.
    const auto tileCorner = tile("A", "1_3")->transform()->position();
    // The offset is 16.2 to the right and 16.2 down; it is negative in y because y grows upwards.
    EXPECT_NEAR(tagRect("1_3")->position().x - tileCorner.x, 0.015f * w, 0.01f);
    EXPECT_NEAR(tagRect("1_3")->position().y - tileCorner.y, -0.015f * w, 0.01f);
    // Library tiles of this category keep their options button hidden, even when the picture is
    // started or finished.
    for (const char* n : {"1_1", "1_2", "1_3", "1_4"})
        EXPECT_FALSE(tile("A", n)->child(PictureHolderBtn::OptionsChild)->activeSelf());
    // A finished picture stays in this list too: 1_4 has a progress image, and its done line
    // changes the tag without removing it here.
    EXPECT_EQ(p->listPictureInProgress, (std::vector<std::string>{"1_3", "1_4"}));
}

// The desktop edition's deployment (free ads): a locked tile opens at once and is unlocked for good, as
// a watched advertisement would leave it, and no advertisement is asked for.
TEST_F(HomeScreenTest, InTheDesktopEditionALockedTileOpensAtOnceAndStaysUnlocked) {
    // The configuration has to be in place before the menu loads and the tile is tapped; without
    // it the tap would go through the rewarded ad, as in the next test.
    ASSERT_TRUE(Tamber::TamberConfig::RuntimeInitFrom(
        hueworks::deploymentOf(hueworks::Edition::Desktop).configResource));
    useOwnAssets();
    shipPicture("A", "1_1");
    shipLocked("A", "1_1\n");
    setCategories("A,Z");
    loadMenu();
    PictureHolderBtn* locked = tile("A", "1_1");
    ASSERT_TRUE(locked->isLocked);
    locked->OnBtnClick();
    // No frame runs between the tap and these checks, so the unlock, the saved line and the
    // loading screen must all happen inside the click itself.
    EXPECT_FALSE(locked->isLocked);
    EXPECT_EQ(TempFolder::read(user("ProgressArts/A/RewardPicture/Unlocked")), "1_1\n");
    EXPECT_FALSE(locked->child(PictureHolderBtn::LockChild)->activeSelf());
    EXPECT_EQ(GameManager::instance->pictureName, "1_1");
    EXPECT_TRUE(hueworks::LoadingScreen::instance->gameObject()->activeSelf());
    EXPECT_TRUE(sdk->callsStartingWith("showRewarded").empty());
    frames(4);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "GameScene");
    // The game scene has replaced the menu, so the old tile pointer must not be used any more and
    // the tile is looked up afresh. The shipped lock list still names 1_1; the saved Unlocked line
    // is what keeps it open.
    loadMenu();
    ASSERT_NE(tile("A", "1_1"), nullptr);
    EXPECT_FALSE(tile("A", "1_1")->isLocked);
}

// Follows one tile through three taps: no ad ready, an ad dismissed, an ad rewarded. 1_2 is
// unlocked beforehand through the saved file, which gives the later append an existing line to
// preserve.
TEST_F(HomeScreenTest, UnlockingAppendsOneLineAndOpensAfterAFailedFirstTry) {
    useOwnAssets();
    shipPicture("A", "1_1");
    shipPicture("A", "1_2");
    shipLocked("A", "1_1\n1_2\n");
    setCategories("A,Z");
    loadMenu();
    TempFolder::write(user("ProgressArts/A/RewardPicture/Unlocked"), "1_2\n");
    loadMenu();
    PictureHolderBtn* locked = tile("A", "1_1");
    ASSERT_TRUE(locked->isLocked);
    EXPECT_FALSE(tile("A", "1_2")->isLocked);

    // No rewarded ad is ready: nothing changes and nothing is shown.
    locked->OnBtnClick();
    // Two frames give a late reaction the chance to show up before the test concludes that nothing
    // changed.
    frames(2);
    EXPECT_TRUE(locked->isLocked);
    EXPECT_EQ(TempFolder::read(user("ProgressArts/A/RewardPicture/Unlocked")), "1_2\n");
    EXPECT_FALSE(hueworks::LoadingScreen::instance->gameObject()->activeSelf());

    // The second tap offers the ad again; a dismissed ad is a failure too.
    sdk->ready.insert(Tamber::TamberConfig::CONFIG().mediationRewarded);
    // Compared as a difference, so show requests recorded before this tap do not affect the
    // result.
    const auto offered = sdk->callsStartingWith("showRewarded").size();
    locked->OnBtnClick();
    EXPECT_EQ(sdk->callsStartingWith("showRewarded").size(), offered + 1);
    raiseReward(false);
    EXPECT_TRUE(locked->isLocked);
    locked->OnBtnClick();
    raiseReward(true);
    EXPECT_FALSE(locked->isLocked);
    // The earlier line is kept and 1_1 is added once: the two failed taps wrote nothing, and the
    // hidden event that follows the reward adds no second line.
    EXPECT_EQ(TempFolder::read(user("ProgressArts/A/RewardPicture/Unlocked")), "1_2\n1_1\n");
    EXPECT_FALSE(locked->child(PictureHolderBtn::LockChild)->activeSelf());
    auto* gm = GameManager::instance.get();
    // These fields carry the choice over to the game scene. The colored-data folder ends with a
    // slash, the other two paths do not.
    EXPECT_EQ(gm->category, "A");
    EXPECT_EQ(gm->pictureName, "1_1");
    EXPECT_EQ(gm->pathPictureDefault, user("DefaultArts/A"));
    EXPECT_EQ(gm->pathPictureProgress, user("ProgressArts/A"));
    EXPECT_EQ(gm->pathFolderColoredData, user("ProgressArts/A/ColoredData/"));
    EXPECT_TRUE(hueworks::LoadingScreen::instance->gameObject()->activeSelf());
    // The menu is already hidden before the scene changes, so the lookup has to be one that also
    // finds inactive objects.
    EXPECT_FALSE(engine::GameObject::findIn("MenuCanvas", false)->activeSelf());
    frames(4);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "GameScene");
    EXPECT_TRUE(hueworks::LoadingScreen::instance);  // it survives the load
}

TEST_F(HomeScreenTest, BadgeHidesAtZeroAndShowsTheCount) {
    loadMenu();
    auto* footer = engine::findObjectOfType<hueworks::LibraryFooter>();
    ASSERT_NE(footer, nullptr);
    engine::GameObject* badge = footer->notifyIcon.get();
    // Going back to 0 after 3 catches a badge that appears but never hides again. The frame after
    // each change is needed because the count is a plain field that the footer picks up while
    // running.
    for (int count : {0, 3, 0}) {
        GameManager::instance->notifyAchievement = count;
        frames(1);
        EXPECT_EQ(badge->activeSelf(), count != 0);
        if (count) {
            EXPECT_EQ(badge->transform()->getChild(0)->gameObject()->getComponent<engine::Text>()->text(),
                      "3");
        }
    }
}

// The content is the larger of the strip's width and 324 per tab. 324 is 0.3 of 1080 and does not
// grow with the strip: on 1670, three tabs need 972 and get the full 1670, while eight need 8 x
// 324 = 2592.
TEST_F(HomeScreenTest, TabStripContentIs1080UntilTheTabsNeedMore) {
    EXPECT_EQ(hueworks::LibraryHeaderLocation::contentWidth(1080, 3), 1080.0f);  // 3 x 324 = 972
    EXPECT_EQ(hueworks::LibraryHeaderLocation::contentWidth(1080, 4), 1296.0f);
    // A wide landscape strip: tabs keep their width; the content spans the strip or what they need.
    EXPECT_EQ(hueworks::LibraryHeaderLocation::contentWidth(1670, 3), 1670.0f);
    EXPECT_EQ(hueworks::LibraryHeaderLocation::contentWidth(1670, 8), 2592.0f);
    loadMenu();  // the default list: eight tabs
    auto* strip = engine::findObjectOfType<hueworks::LibraryHeaderLocation>();
    EXPECT_FLOAT_EQ(strip->content->sizeDelta().x, 0.3f * 1080 * 8);
    EXPECT_FLOAT_EQ(strip->content->sizeDelta().y, 192);
    // Under the today card, beside the room of the arrow that scrolls back (the tabs overflow).
    EXPECT_FLOAT_EQ(strip->content->worldRect().xMin(), hueworks::TabStripScroller::kArrowRoom);
    // The strip's top edge meets the bottom of the today card, measured down from the screen's top
    // at 1920.
    EXPECT_FLOAT_EQ(strip->content->worldRect().yMax(),
                    1920 - hueworks::LibraryHeaderLocation::todaySize(hueworks::MenuFrame{}).y);
}

TEST_F(HomeScreenTest, BottomTabsShowTheirScreenAndAskForAnAdEachTime) {
    loadMenu();
    frames(15);  // past the 0.2 s first selection
    auto* tabs = hueworks::MenuUIController::instance.get();
    ASSERT_NE(tabs, nullptr);
    EXPECT_TRUE(tabs->LibraryCanvas->enabled());
    EXPECT_EQ(Tamber::AdsState::get().currentPlacement, "LibraryTab_Home");
    // The second round presses the tab that is already open; it must still show one more
    // interstitial and leave the same screen enabled.
    for (int i = 0; i < 2; ++i) {
        const auto before = interstitialsShown();
        tabs->achievementBtn->press();
        EXPECT_EQ(interstitialsShown(), before + 1);
        EXPECT_EQ(Tamber::AdsState::get().currentPlacement, "AchievementTab_Home");
        EXPECT_TRUE(tabs->AchievementCanvas->enabled());
        EXPECT_FALSE(tabs->LibraryCanvas->enabled());
        EXPECT_FALSE(tabs->MyWorkCanvas->enabled());
        EXPECT_FALSE(tabs->SettingCanvas->enabled());
        EXPECT_EQ(tabs->achievementIcon->color(), hueworks::Theme::day()[hueworks::UiRole::Accent]);
        EXPECT_EQ(tabs->libraryText->color(), engine::Color::white());
    }
}

TEST_F(HomeScreenTest, CategoryTabShowsItsPageAndTurnsPink) {
    loadMenu();
    auto* lib = library();
    // Tabs and pages share their index: 2 is Animal in both lists, as the placement name below
    // confirms.
    lib->buttonList[2]->button->press();
    EXPECT_TRUE(lib->libraryContentList[2]->gameObject()->activeSelf());
    EXPECT_FALSE(lib->libraryContentList[0]->gameObject()->activeSelf());
    EXPECT_EQ(Tamber::AdsState::get().currentPlacement, "Animal_Home");
    EXPECT_EQ(lib->buttonList[2]->text->color(), hueworks::Theme::day()[hueworks::UiRole::Accent]);
    EXPECT_TRUE(lib->buttonList[2]->text->bold());
    EXPECT_EQ(lib->buttonList[0]->text->color(), hueworks::Theme::day()[hueworks::UiRole::TabLabel]);
    EXPECT_EQ(lib->buttonList[0]->image->color(), engine::Color::white());
    // The hidden Tutorial page has no tab; asking for it shows the page and selects no tab.
    lib->OnHeaderBtnClick(8);
    EXPECT_TRUE(lib->libraryContentList[8]->gameObject()->activeSelf());
    // Index 8 is one past the eight tabs, so the page list is longer than the tab list. The Animal
    // tab selected before must lose its accent colour as well.
    for (auto& tab : lib->buttonList)
        EXPECT_EQ(tab->text->color(), hueworks::Theme::day()[hueworks::UiRole::TabLabel]);
}

TEST_F(HomeScreenTest, APageScrollsWithTheWheelAndWithADrag) {
    loadMenu();
    loadMenu();  // no first-run offer over the page this time
    frames(15);
    engine::RectTransform* content = page("Alphabet")->scrollContent.get();
    const float top = content->anchoredPosition().y;
    auto& input = engine.input();
    // The pointer is moved over the page a frame before the wheel turns, so the scroll has a
    // target under it.
    input.queueMouseMove({540, 900});
    frames(1);
    input.queueScroll({0, -5});  // the wheel turned down shows what is below
    frames(30);
    const float afterWheel = content->anchoredPosition().y;
    EXPECT_GT(afterWheel, top + 100);
    // A drag upwards over the tiles moves the content with it, past any button under the press.
    input.queueMouseDown(0, {540, 700});
    frames(1);
    // Twenty steps of 20 pixels, a frame apart, carry the pointer from 700 to 1100. Of those 400
    // pixels the content must follow more than 300, which leaves room for a drag that starts late.
    for (float y = 720; y <= 1100; y += 20) {
        input.queueMouseMove({540, y});
        frames(1);
    }
    input.queueMouseUp(0, {540, 1100});
    frames(2);
    EXPECT_GT(content->anchoredPosition().y, afterWheel + 300);
    // The press began over the tiles, so releasing it after a drag must not count as a click on
    // one.
    EXPECT_EQ(engine.scenes().activeScene()->name(), "GameMenu");  // no tile opened
    EXPECT_FALSE(hueworks::LoadingScreen::instance->gameObject()->activeSelf());
}
