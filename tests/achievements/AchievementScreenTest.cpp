// The achievement rows: records created on first start, levels and claimable levels, the claim dialog
// and the booster payout, the badge count.
#include <gtest/gtest.h>

#include <filesystem>

#include "achievements/AchievementData.h"
#include "achievements/Achievements.h"
#include "achievements/ClaimDialogController.h"
#include "achievements/Star.h"
#include "ads/AdsController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menu/AchievementScreen.h"
#include "tests/menu/MenuTestSupport.h"

using hueworks::AchievementRowConfig;
using hueworks::Achievements;
using hueworks::GameManager;
using hueworks_test::TempFolder;

namespace {

// Builds real rows and the claim dialog on a canvas, then works them through clicks. The record
// and booster files are both the input and the main evidence, so they must be written before
// build().
class AchievementScreenTest : public menu_test::MenuScreenTest {
protected:
    void SetUp() override {
        makeManager(false);
        frames(1);
    }
    // Rows under a list, the claim dialog beside them; records and boosters written before they start.
    void build(const std::vector<AchievementRowConfig>& rows, bool adsOn = false) {
        // Waking is held back until the ads controller, the rows and the dialog all exist and
        // isShowAds is set, so no object wakes in a half-built scene.
        engine.beginDeferAwake();
        auto* ads = engine::GameObject::create("AdsController")->addComponent<hueworks::AdsController>();
        ads->isShowAds = adsOn;
        engine::Canvas* canvas = makeCanvas();
        for (const auto& row : rows) hueworks::buildAchievementRow(canvas->transform(), row);
        hueworks::buildSpecialDealDialog(canvas->transform());
        engine.endDeferAwake();
        frames(2);
    }
    void record(const std::string& key, const std::string& text) {
        TempFolder::write(user("Achievement/" + key), text);
    }
    std::string recordOf(const std::string& key) { return TempFolder::read(user("Achievement/" + key)); }
    // SkillRemain holds one booster count per line: bombs first, then paint.
    void skills(const std::string& text) { TempFolder::write(user("SkillRemain"), text); }
    std::string skills() { return TempFolder::read(user("SkillRemain")); }
    Achievements* row(const std::string& name) { return component<Achievements>(name); }
    hueworks::ClaimDialogController* dialog() {
        return component<hueworks::ClaimDialogController>("SpecialDealCanvas");
    }
    std::string amount(const std::string& name) { return row(name)->earnAmount->text(); }
    bool earnable(const std::string& name) { return row(name)->earnBtn->interactable(); }
    int badge() { return GameManager::instance->notifyAchievement; }
    // Makes one full claim from the row's button to the closed dialog. A failed ASSERT_TRUE leaves
    // only this helper, and the calling test goes on.
    void claim(const std::string& name, const char* button = "ClaimBtn") {
        click(name + "/earnBtn");
        ASSERT_TRUE(dialog()->shown());
        click(std::string("SpecialDealCanvas/") + button);
        EXPECT_FALSE(dialog()->shown());
    }
};

// The title also decides the record's file name, without its spaces: "Pixel Fan" uses "PixelFan".
AchievementRowConfig config(const char* title, int maxLevel, int cap,
                            Achievements::SkillReward reward = Achievements::boom) {
    return {title, maxLevel, cap, reward, "Paint cells", 0xE838};
}

// With no file beforehand the row creates one for its five levels. The counter is 0, so the level
// is 0 and progress stands at 0 of 500.
TEST_F(AchievementScreenTest, FirstStartWritesCounterAndEveryLevel) {
    build({config("Pixel Fan", 5, 500)});
    EXPECT_EQ(recordOf("PixelFan"), "0\n1\n2\n3\n4\n5\n");
    EXPECT_EQ(row("Pixel Fan")->achievementName->text(), "Pixel Fan Level 0");
    EXPECT_EQ(row("Pixel Fan")->achievementDescription->text(), "Paint cells: 0/500");
    EXPECT_EQ(row("Pixel Fan")->stars.size(), 5u);
    EXPECT_FALSE(earnable("Pixel Fan"));
}

// A counter of 7 with 5 per level gives level 1 and 2 left over as progress. Line "1" is still in
// the record, so level 1 can be claimed.
TEST_F(AchievementScreenTest, LevelOneOfThreeClaimedOnce) {
    record("ColorMaster", "7\n1\n2\n3\n");
    skills("2\n2\n");
    build({config("Color Master", 3, 5)});
    Achievements* a = row("Color Master");
    EXPECT_EQ(a->level, 1);
    EXPECT_EQ(a->progressBar->value(), 2);
    EXPECT_EQ(a->progressBar->maxValue(), 5);
    EXPECT_EQ(a->achievementDescription->text(), "Paint cells: 2/5");
    EXPECT_EQ(a->achievementName->text(), "Color Master Level 1");
    EXPECT_TRUE(a->stars[0]->lit());
    EXPECT_FALSE(a->stars[1]->lit());
    EXPECT_EQ(amount("Color Master"), "x1");
    EXPECT_TRUE(earnable("Color Master"));
    EXPECT_TRUE(a->notifyIcon->activeSelf());
    EXPECT_EQ(badge(), 1);
    click("Color Master/earnBtn");
    EXPECT_EQ(dialog()->text->text(), "x1");
    EXPECT_EQ(dialog()->rewardImage()->sprite(), a->bombSprite);
    click("SpecialDealCanvas/ClaimBtn");
    // The claim removes the level's own line and leaves the counter at 7; the bomb count goes from
    // 2 to 3.
    EXPECT_EQ(recordOf("ColorMaster"), "7\n2\n3\n");
    EXPECT_EQ(skills(), "3\n2\n");
    EXPECT_FALSE(earnable("Color Master"));
    // The next unclaimed level, 2, is already shown as the amount, but the row has only reached
    // level 1, so the button is off.
    EXPECT_EQ(amount("Color Master"), "x2");
    EXPECT_FALSE(a->notifyIcon->activeSelf());
    EXPECT_EQ(badge(), 0);
}

// 40 / 10 would be level 4, but the row stops at its maximum of 3. Each claim takes the lowest
// level left and pays that many bombs, so three claims pay 1 + 2 + 3 = 6.
TEST_F(AchievementScreenTest, CappedLevelClaimsOneDialogAtATime) {
    record("AnimalMaster", "40\n1\n2\n3\n");
    skills("0\n0\n");
    build({config("Animal Master", 3, 10)});
    EXPECT_EQ(row("Animal Master")->level, 3);
    const char* after[] = {"40\n2\n3\n", "40\n3\n", "40\n"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(amount("Animal Master"), "x" + std::to_string(i + 1));
        // The badge counts rows, not levels, so it stays at 1 until the last level is claimed.
        EXPECT_EQ(badge(), 1);
        claim("Animal Master");
        EXPECT_EQ(recordOf("AnimalMaster"), after[i]);
    }
    EXPECT_EQ(skills(), "6\n0\n");
    EXPECT_FALSE(earnable("Animal Master"));
    EXPECT_EQ(badge(), 0);
}

// 12 / 5 gives level 2, and level 1 is already gone from the record, so the claim is worth 2
// paint. A plain claim makes 2 + 2 = 4 and the doubled one 2 + 4 = 6. When the ad is not earned,
// neither the boosters nor the record change, so the level can be claimed again later.
TEST_F(AchievementScreenTest, PaintRowLevelTwoPaysTwiceAfterTheAd) {
    struct Case {
        const char* button;
        bool adsOn;  // on with no ad network: the advertisement is not earned
        const char* skills;
        const char* record;
    } cases[] = {{"ClaimBtn", false, "2\n4\n", "12\n3\n"},
                 {"ClaimX2Btn", false, "2\n6\n", "12\n3\n"},
                 {"ClaimX2Btn", true, "2\n2\n", "12\n2\n3\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.adsOn ? " ad not earned" : ""));
        record("FlowerMaster", "12\n2\n3\n");
        skills("2\n2\n");
        build({config("Flower Master", 3, 5, Achievements::paint)});
        EXPECT_TRUE(row("Flower Master")->paintIcon->activeSelf());
        EXPECT_FALSE(row("Flower Master")->boomIcon->activeSelf());
        // Set after build(), which starts each case with ads off.
        hueworks::AdsController::instance->isShowAds = !c.adsOn ? false : true;
        claim("Flower Master", c.button);
        EXPECT_EQ(skills(), c.skills);
        EXPECT_EQ(recordOf("FlowerMaster"), c.record);
        EXPECT_EQ(dialog()->rewardImage()->sprite(), row("Flower Master")->paintSprite);
        // The canvas and the ads controller are removed, and a frame is run, so that the next case
        // finds only its own row and dialog.
        engine::Object::destroy(engine::GameObject::findIn("Canvas", false));
        engine::Object::destroy(hueworks::AdsController::instance->gameObject());
        frames(1);
    }
}

// 12 / 5 reaches level 2, but no level lines are left, so there is nothing to claim and the row
// does not count in the badge.
TEST_F(AchievementScreenTest, CounterOnlyRecordKeepsMarkerAndAmount) {
    record("XmasMaster", "12\n");
    build({config("Xmas Master", 3, 5)});
    EXPECT_FALSE(earnable("Xmas Master"));
    EXPECT_FALSE(row("Xmas Master")->notifyIcon->activeSelf());
    EXPECT_EQ(amount("Xmas Master"), "x1") << "the template's text stays";
    EXPECT_EQ(badge(), 0);
}

// Counter and level are both the text "1". The claim must remove the level line by its place after
// the counter, as a search for the first "1" from the top would remove the counter.
TEST_F(AchievementScreenTest, ClaimingALevelEqualToTheCounterKeepsTheCounter) {
    record("DinosaurMaster", "1\n1\n");
    skills("0\n0\n");
    build({config("Dinosaur Master", 1, 1)});
    claim("Dinosaur Master");
    EXPECT_EQ(recordOf("DinosaurMaster"), "1\n");
    EXPECT_EQ(skills(), "1\n0\n");
}

// 3 / 3 gives level 1, worth one booster. With only the bomb line present, paint starts from 2 and
// becomes 3, while the bombs stay at 5.
TEST_F(AchievementScreenTest, ShortOrMissingBoosterFile) {
    record("ValentineMaster", "3\n1\n");
    skills("5\n");
    build({config("Valentine Master", 1, 3, Achievements::paint)});
    claim("Valentine Master");
    EXPECT_EQ(skills(), "5\n3\n") << "a missing line counts as the new player's 2";
    record("AlphabetMaster", "3\n1\n");
    // With no booster file at all, the claim does not create one, yet the level is still used up.
    std::filesystem::remove(user("SkillRemain"));
    build({config("Alphabet Master", 1, 3)});
    claim("Alphabet Master");
    EXPECT_FALSE(std::filesystem::exists(user("SkillRemain"))) << "nothing paid";
    EXPECT_EQ(recordOf("AlphabetMaster"), "3\n") << "the claim is still written";
}

// Two ways for a row to be unusable: a counter that is not a number, and a cap of 0, by which no
// level can be worked out. Both turn the button off and replace the progress text.
TEST_F(AchievementScreenTest, BrokenRowsShowUnavailable) {
    record("PixelFan", "oops\n1\n");
    build({config("Pixel Fan", 3, 5), config("Color Master", 3, 0)});
    for (const char* name : {"Pixel Fan", "Color Master"}) {
        EXPECT_FALSE(earnable(name)) << name;
        EXPECT_EQ(row(name)->achievementDescription->text(), "Not available") << name;
    }
    EXPECT_EQ(recordOf("PixelFan"), "oops\n1\n") << "a damaged record is left as it is";
    // Clicking the disabled button must not open the dialog.
    click("Pixel Fan/earnBtn");
    EXPECT_FALSE(dialog()->shown());
}

// Pixel Fan has 1200 / 500 = level 2 and Animal Master 2 / 2 = level 1, both unclaimed. Color
// Master has 4 of 5 and is still at level 0, so the badge shows 2 and not 3.
TEST_F(AchievementScreenTest, BadgeCountsClaimableRowsAndBackCloses) {
    record("PixelFan", "1200\n1\n2\n3\n");
    record("ColorMaster", "4\n1\n");
    record("AnimalMaster", "2\n1\n");
    build({config("Pixel Fan", 3, 500), config("Color Master", 1, 5), config("Animal Master", 3, 2)});
    EXPECT_EQ(badge(), 2);
    click("Animal Master/earnBtn");
    // Leaving through the back button is not a claim, so the record and the badge stay as they
    // were.
    click("SpecialDealCanvas/Window/BackBtn");
    EXPECT_FALSE(dialog()->shown());
    EXPECT_EQ(recordOf("AnimalMaster"), "2\n1\n");
    EXPECT_EQ(badge(), 2);
}

}  // namespace
