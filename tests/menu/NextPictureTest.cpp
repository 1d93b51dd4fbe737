// The end screen's next-picture suggestions: which category and picture, and locked ones blinking.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/io/FileSystem.h"
#include "engine/render/PngCodec.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "game/endscreen/NextPicture.h"
#include "menu/library/PictureHolderBtn.h"
#include "menu/library/PictureTile.h"
#include "tests/game/support/GameFixture.h"

using hueworks::GameManager;
using hueworks::NextPicture;
using hueworks::PictureHolderBtn;
using hueworks_test::TempFolder;

// Tests write pictures and finished lists, call suggest to build the end screen's suggestions, and
// read the resulting tiles through shown and tileAt. The random draw is replaced, so the picks can
// be worked out by hand.
class NextPictureTest : public hueworks_test::GameTest {
protected:
    NextPictureTest() {
        // Records each requested range and returns its top value. The upper bound is exclusive, so
        // a range of 0 to 6 gives 5, and an empty range gives its lower bound.
        NextPicture::randomRange = [this](int min, int max) {
            calls.emplace_back(min, max);
            return max <= min ? min : max - 1;  // the highest index the game may pick
        };
    }
    // The replaced function holds a pointer to this fixture and sits in a static member, so it
    // must not outlive the test.
    ~NextPictureTest() override { NextPicture::randomRange = saved; }

    void picture(const std::string& category, const std::string& name) {
        std::vector<engine::Color32> px(4, engine::Color32{9, 9, 9, 255});
        const auto png = engine::PngCodec::encode(2, 2, px.data());
        TempFolder::write(user("DefaultArts/" + category + "/" + name + ".png"),
                          std::string(png.begin(), png.end()));
    }
    void pictures(const std::string& category, int count) {
        for (int i = 1; i <= count; ++i) picture(category, "1_" + std::to_string(i));
    }
    void finished(const std::string& category, const std::string& lines) {
        TempFolder::write(user("ProgressArts/" + category + "/DoneData/PictureDoneData"), lines);
    }
    // The end screen of a picture of `category` with the category list `list`.
    NextPicture* suggest(const std::string& list, const std::string& category) {
        Tamber::RemoteConfig rc;
        rc.libraryCategory = list;
        Tamber::RemoteConfig::setCONFIG(rc);
        makeManager(false);
        GameManager::instance->setCurrentPicture(category, "1_1");
        auto* canvas = engine::Ui::pixelCanvas("GameEndCanvas");
        auto* group = engine::Ui::rect("contentGroup", canvas->transform());
        auto* next =
            engine::GameObject::create("NextPicture", canvas->transform())->addComponent<NextPicture>();
        // Both fields are filled in before the first frame, because the component makes its tiles
        // during that frame and needs the parent and the tile builder for it.
        next->contentGroup = group;
        next->pictureBtn = [](engine::Transform* parent) {
            return hueworks::PictureTile::build(parent, 200);
        };
        frames(1);
        return next;
    }
    std::vector<std::pair<std::string, std::string>> shown(NextPicture* next) const {
        std::vector<std::pair<std::string, std::string>> out;
        for (int i = 0; i < next->contentGroup->childCount(); ++i) {
            auto* t = next->contentGroup->getChild(i)->gameObject()->getComponent<PictureHolderBtn>();
            out.emplace_back(t->category, t->buttonName);
        }
        return out;
    }
    PictureHolderBtn* tileAt(NextPicture* next, int i) const {
        return next->contentGroup->getChild(i)->gameObject()->getComponent<PictureHolderBtn>();
    }

    std::vector<std::pair<int, int>> calls;
    // This initialiser runs before the constructor body, so it keeps the original function and not
    // the test's.
    std::function<int(int, int)> saved = NextPicture::randomRange;
};

TEST_F(NextPictureTest, TenPicturesThreeFinishedSuggestsAnUnfinishedOneThenAnotherCategory) {
    pictures("A", 10);
    pictures("B", 2);
    pictures("Tutorial", 2);
    finished("A", "1_1\n1_2\n1_3\n");
    NextPicture* next = suggest("A,B,Tutorial", "A");
    // Seven candidates, the index drawn from 0 to 5: the last listed is never picked.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0], (std::pair<int, int>{0, 6}));
    const auto tiles = shown(next);
    ASSERT_EQ(tiles.size(), 2u);
    // Name order puts 1_10 first, since text compares character by character: 1_10, 1_4, 1_5, 1_6,
    // 1_7, 1_8, 1_9. Index 5 is therefore 1_8.
    EXPECT_EQ(tiles[0],
              (std::pair<std::string, std::string>{"A", "1_8"}));  // of 1_10, 1_4 .. 1_9 in name order
    // Tutorial is left out, so B is the only other category; which of its pictures comes is not
    // checked.
    EXPECT_EQ(tiles[1].first, "B");
    EXPECT_TRUE(next->gameObject()->activeSelf());
    for (int i = 0; i < 2; ++i)
        for (auto which :
             {PictureHolderBtn::TagChild, PictureHolderBtn::OptionsChild, PictureHolderBtn::LockChild})
            EXPECT_FALSE(tileAt(next, i)->child(which)->activeSelf());
    auto* image = static_cast<engine::RectTransform*>(
        tileAt(next, 0)->child(PictureHolderBtn::ImageChild)->transform());
    EXPECT_EQ(image->sizeDelta(), (engine::Vector2{-60, -60}));
}

TEST_F(NextPictureTest, ASinglePictureCategoryAndFinishedCategoriesAreSkippedAndTutorialNeverComes) {
    // A's only picture is the one just painted, so both suggestions have to come from other
    // categories.
    pictures("A", 1);
    pictures("B", 3);
    pictures("C", 2);
    pictures("D", 2);
    pictures("Tutorial", 2);
    finished("D", "1_1\n1_2\n");  // as many lines as pictures: nothing left
    NextPicture* next = suggest("A,D,B,Tutorial,C", "A");
    const auto tiles = shown(next);
    ASSERT_EQ(tiles.size(), 2u);
    // A set, because the order in which the two categories are drawn is not what this test checks.
    std::set<std::string> categories{tiles[0].first, tiles[1].first};
    EXPECT_EQ(categories, (std::set<std::string>{"B", "C"}));
}

TEST_F(NextPictureTest, NothingLeftHidesTheSuggestions) {
    pictures("A", 1);
    pictures("B", 2);
    // Four lines stand against two pictures, so comparing the counts for equality would not show
    // that B is finished; the names have to.
    finished("B", "1_1\n1_1\n1_2\n1_2\n");  // repeated names cover every picture: no candidate
    NextPicture* next = suggest("A,B,../escape,Tutorial", "A");
    EXPECT_TRUE(shown(next).empty());
    EXPECT_FALSE(next->gameObject()->activeSelf());
}

TEST_F(NextPictureTest, LockedSuggestionsBlinkAndUnlockedOnesDoNot) {
    pictures("A", 2);
    pictures("B", 2);
    TempFolder::write(user("ProgressArts/A/RewardPicture/Locked"), "1_1\n");
    TempFolder::write(user("ProgressArts/B/RewardPicture/Locked"), "1_1\n");
    // B's picture is in both lists, and being unlocked wins over being locked.
    TempFolder::write(user("ProgressArts/B/RewardPicture/Unlocked"), "1_1\n");
    // The painted picture 1_1 is not on a finished list, so it stays a candidate in A and comes
    // first in name order.
    NextPicture::randomRange = [](int min, int) { return min; };  // 1_1 of each category
    NextPicture* next = suggest("A,B", "A");
    ASSERT_EQ(shown(next).size(), 2u);
    PictureHolderBtn* locked = tileAt(next, 0);
    PictureHolderBtn* unlocked = tileAt(next, 1);
    EXPECT_TRUE(locked->isLocked);
    EXPECT_TRUE(locked->child(PictureHolderBtn::LockChild)->activeSelf());
    EXPECT_EQ(static_cast<engine::RectTransform*>(locked->child(PictureHolderBtn::LockChild)->transform())
                  ->sizeDelta(),
              (engine::Vector2{30, 24}));
    EXPECT_FALSE(unlocked->isLocked);
    EXPECT_FALSE(unlocked->child(PictureHolderBtn::LockChild)->activeSelf());
    frames(48);  // 0.8 s: the first swing is complete
    auto* lockedRect = static_cast<engine::RectTransform*>(locked->transform());
    // In one swing the locked tile grows from 200 to 250 and its green goes down to 225 of 255,
    // while the unlocked tile keeps its size and white tint.
    EXPECT_EQ(lockedRect->sizeDelta(), (engine::Vector2{250, 250}));
    EXPECT_NEAR(locked->gameObject()->getComponent<engine::Image>()->color().g, 225 / 255.0f, 0.02f);
    EXPECT_EQ(static_cast<engine::RectTransform*>(unlocked->transform())->sizeDelta(),
              (engine::Vector2{200, 200}));
    EXPECT_EQ(unlocked->gameObject()->getComponent<engine::Image>()->color(), engine::Color::white());
    frames(48);  // and back
    // The 96 frames make a full swing out and back; 3 units of slack allow for a frame that does
    // not land exactly on the end.
    EXPECT_NEAR(lockedRect->sizeDelta().x, 200, 3);
}

TEST_F(NextPictureTest, TheEndScreenStripShowsBothTilesSideBySideAndTheyOpenTheirPicture) {
    pictures("A", 3);
    pictures("B", 2);
    Tamber::RemoteConfig rc;
    rc.libraryCategory = "A,B";
    Tamber::RemoteConfig::setCONFIG(rc);
    makeManager(false);
    GameManager::instance->setCurrentPicture("A", "1_1");
    auto* canvas = engine::Ui::pixelCanvas("GameEndCanvas");
    // Uses the strip's own builder instead of suggest, because the spacing under test comes from
    // the layout made there.
    NextPicture* next = NextPicture::build(canvas->transform(), [](engine::Transform* parent) {
        return hueworks::PictureTile::build(parent, NextPicture::kTileSide);
    });
    frames(1);
    ASSERT_EQ(shown(next).size(), 2u);
    // Both tiles have the same size, so the distance between their positions is one side plus one
    // gap wherever the pivot lies.
    const float x0 = tileAt(next, 0)->transform()->position().x,
                x1 = tileAt(next, 1)->transform()->position().x;
    EXPECT_FLOAT_EQ(x1 - x0, NextPicture::kTileSide + NextPicture::kTileGap);
    tileAt(next, 1)->OnBtnClick();  // no coloring scene here: the choice is still written
    EXPECT_EQ(GameManager::instance->category, "B");
    // Compared with the tile's own name, so the check holds whichever picture of B was drawn.
    EXPECT_EQ(GameManager::instance->pictureName, tileAt(next, 1)->buttonName);
}
