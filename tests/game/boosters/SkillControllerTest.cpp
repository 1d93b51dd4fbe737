#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "ads/AdsController.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/storage/SkillRemainFile.h"
#include "scenes/Edition.h"
#include "sdk/TamberConfig.h"
#include "tests/game/support/ColoringDriveFixture.h"

using engine::Color32;
using engine::Vector2;
using engine::Vector3;
using hueworks_test::TempFolder;

namespace {

// Five colours over a 30 x 30 picture: colour k + 1 (palette index) covers column bands, except that
// palette index 4 keeps exactly 17 cells, all in the top row and the row under it.
Color32 bands(int col, int row) {
    static const Color32 palette[] = {
        {204, 0, 0, 255}, {0, 0, 204, 255}, {0, 153, 0, 255}, {255, 204, 0, 255}};
    if (row == 0 && col < 10) return palette[3];
    if (row == 1 && col < 7) return palette[3];
    return palette[col % 3];
}

}  // namespace

class SkillControllerTest : public hueworks_test::ColoringDriveTest {
protected:
    hueworks::AdsController* ads = nullptr;

    void open() {
        writePicture(30, 30, bands);
        openScene();
    }
    // The scene's advertisement controller: off, a rewarded request is granted at once; on with no
    // network, refused.
    void setAds(bool grantAtOnce) {
        ads = hueworks::AdsController::instance.get();
        ASSERT_NE(ads, nullptr);
        ads->isShowAds = !grantAtOnce;
    }
    std::string countText(engine::Button* button) const {
        return button->transform()
            ->getChild(1)
            ->getChild(0)
            ->gameObject()
            ->getComponent<engine::Text>()
            ->text();
    }
    int paletteIndexOf(int index) const { return cell(index)->colorID; }
};

TEST_F(SkillControllerTest, NewPlayerHasTwoOfEachOnTheButtons) {
    open();
    EXPECT_EQ(skills->bombRemain, 2);
    EXPECT_EQ(skills->paintRemain, 2);
    EXPECT_EQ(countText(skills->bombBtn.get()), "2");
    EXPECT_EQ(countText(skills->paintBtn.get()), "2");
}

TEST_F(SkillControllerTest, BombPaintsEveryUnpaintedCellTouchingItsCircleAndTheFileFollowsTheTouch) {
    open();
    const int target = indexAt(15, 15, 30);
    const Vector3 c = cell(target)->transform()->position();
    player()->board->paint(*cell(indexAt(16, 15, 30)));  // already painted: not painted again
    const std::size_t before = player()->listOrderColoring().size();
    skills->chooseBomb();
    EXPECT_TRUE(skills->isBombing);
    EXPECT_EQ(player()->selectedColorID(), -1);
    drive(at("down", screenOfCell(target)));
    std::set<int> expected;
    for (int i = 0; i < 900; ++i) {
        if (i == indexAt(16, 15, 30)) continue;
        const Vector3 p = cell(i)->transform()->position();
        const float dx = std::max(std::fabs(p.x - c.x) - 0.05f, 0.f),
                    dy = std::max(std::fabs(p.y - c.y) - 0.05f, 0.f);
        if (dx * dx + dy * dy <= 0.61f * 0.61f) expected.insert(i);
    }
    const std::vector<int>& order = player()->listOrderColoring();
    std::set<int> painted(order.begin() + static_cast<std::ptrdiff_t>(before), order.end());
    EXPECT_EQ(painted, expected);
    EXPECT_EQ(painted.size(), order.size() - before);
    EXPECT_FALSE(skills->isBombing);
    EXPECT_EQ(skills->bombRemain, 1);
    EXPECT_EQ(countText(skills->bombBtn.get()), "1");
    EXPECT_EQ(TempFolder::read(skillFile()), "2\n2\n");  // as saved at the opening, until the touch ends
    drive("up\n");
    EXPECT_EQ(TempFolder::read(skillFile()), "1\n2\n");
}

TEST_F(SkillControllerTest, BombTapBesideThePictureKeepsItArmed) {
    open();
    skills->chooseBomb();
    const Vector2 beside = besideBoard();
    ASSERT_GT(beside.y, screenOfCell(indexAt(0, 0, 30)).y + 10);  // clear of the top row
    drive(at("down", beside) + "up\n");
    EXPECT_TRUE(skills->isBombing);
    EXPECT_EQ(skills->bombRemain, 2);
}

TEST_F(SkillControllerTest, BucketPaintsAllSeventeenCellsOfTheTappedColour) {
    open();
    const int target = indexAt(3, 1, 30);
    const int colour = paletteIndexOf(target);
    ASSERT_EQ(colour, 4);  // the stripe colour's place in the palette
    ASSERT_EQ(player()->listColorRemaining()[4], 17);
    skills->choosePaint();
    drive(at("down", screenOfCell(target)) + "up\n");
    EXPECT_EQ(player()->listColorRemaining()[4], 0);
    EXPECT_EQ(player()->listOrderColoring().size(), 17u);
    for (int i : player()->listOrderColoring()) EXPECT_EQ(paletteIndexOf(i), 4);
    EXPECT_EQ(player()->selectedColorID(), 1);  // the colour put aside while armed comes back
    EXPECT_EQ(skills->paintRemain, 1);
    EXPECT_FALSE(skills->isPainting);
    EXPECT_EQ(TempFolder::read(skillFile()), "2\n1\n");
}

TEST_F(SkillControllerTest, ButtonsArmDisarmAndSwitch) {
    open();
    ASSERT_EQ(player()->selectedColorID(), 1);  // the opening's pick
    skills->chooseBomb();
    EXPECT_EQ(player()->selectedColorID(), -1);  // put aside while armed
    skills->chooseBomb();
    EXPECT_FALSE(skills->isBombing);
    EXPECT_EQ(player()->selectedColorID(), 1);
    skills->chooseBomb();
    skills->choosePaint();
    EXPECT_FALSE(skills->isBombing);
    EXPECT_TRUE(skills->isPainting);
}

TEST_F(SkillControllerTest, EmptyStockAsksForTheRewardedAdvertisement) {
    TempFolder::write(user("SkillRemain"), "5\n0\n");
    open();
    EXPECT_EQ(skills->bombRemain, 5);
    EXPECT_EQ(skills->paintRemain, 0);
    setAds(false);  // no network: refused
    skills->choosePaint();
    EXPECT_EQ(skills->paintRemain, 0);
    EXPECT_FALSE(skills->isPainting);
    ads->isShowAds = false;  // granted
    skills->choosePaint();
    EXPECT_EQ(skills->paintRemain, 2);
    EXPECT_EQ(countText(skills->paintBtn.get()), "2");
    EXPECT_FALSE(skills->isPainting);  // not armed until pressed again
}

// The desktop edition's deployment (free ads) with the game's own ad switch on: an empty stock is
// refilled at once, as a granted reward refills it, and the refill is saved with the next stroke.
TEST_F(SkillControllerTest, InTheDesktopEditionAnEmptyStockIsRefilledAtOnce) {
    ASSERT_TRUE(Tamber::TamberConfig::RuntimeInitFrom(
        hueworks::deploymentOf(hueworks::Edition::Desktop).configResource));
    TempFolder::write(user("SkillRemain"), "0\n0\n");
    open();
    setAds(false);
    skills->chooseBomb();
    EXPECT_EQ(skills->bombRemain, 2);
    EXPECT_EQ(countText(skills->bombBtn.get()), "2");
    EXPECT_FALSE(skills->isBombing);
    skills->chooseBomb();
    ASSERT_TRUE(skills->isBombing);
    drive(at("down", screenOfCell(indexAt(15, 15, 30))) + "up\n");
    EXPECT_EQ(skills->bombRemain, 1);
    EXPECT_EQ(TempFolder::read(skillFile()), "1\n0\n");
}

TEST(SkillRemainFileTest, UnreadableEntriesCountAsTwo) {
    TempFolder folder;
    const std::string path = folder / "SkillRemain";
    EXPECT_FALSE(hueworks::SkillRemainFile::read(path));
    struct Case {
        const char* text;
        hueworks::SkillRemainFile::Counts counts;
    };
    const Case cases[] = {
        {"5\n0\n", {5, 0}}, {"7\n", {7, 2}}, {"", {2, 2}}, {"x\n3\n", {2, 3}}, {" 4\r\n1\n9\n", {4, 1}}};
    for (const Case& c : cases) {
        TempFolder::write(path, c.text);
        EXPECT_EQ(hueworks::SkillRemainFile::read(path), c.counts) << c.text;
    }
    ASSERT_TRUE(hueworks::SkillRemainFile::write(path, {3, 4}));
    EXPECT_EQ(TempFolder::read(path), "3\n4\n");
}
