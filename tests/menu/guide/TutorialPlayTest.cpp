// The guide's step machine over a coloring scene: pan threshold, zoom limits, colour 5 already
// selected, the booster steps and no camera hold once the guide has switched itself off, and the
// words every step says on a card clear of its hand.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "ads/AdsController.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/Pixel.h"
#include "game/boosters/SkillController.h"
#include "game/input/ZoomInZoomOut.h"
#include "menu/guide/TutorialPlay.h"
#include "tests/game/support/ColoringSceneFixture.h"

namespace {

using hueworks::Tutorial;
using hueworks::TutorialPlay;

// The guided first picture as the program builds it, on the shipped tutorial picture (cells 434 and
// 734 are colour 5); the start card is skipped by starting the steps directly.
class TutorialPlayTest : public hueworks_test::ColoringSceneTest {
protected:
    TutorialPlay* guide = nullptr;
    engine::GameObject* guideObject = nullptr;
    hueworks::SkillController* skills = nullptr;
    hueworks::ZoomInZoomOut* zoom = nullptr;

    void SetUp() override {
        ColoringSceneTest::SetUp();
        hueworks_test::registerTutorialScene(engine);
        engine.scenes().loadSceneNow("TutorialScene");
        frames(2);
        guideObject = engine::GameObject::find("TutorialPlay");
        ASSERT_NE(guideObject, nullptr);
        guide = guideObject->getComponent<TutorialPlay>();
        ASSERT_TRUE(guide && player() && camera());
        skills = player()->getComponent<hueworks::SkillController>();
        zoom = camera()->getComponent<hueworks::ZoomInZoomOut>();
        ASSERT_TRUE(skills && zoom);
        ASSERT_EQ(guide->player.get(), player());
    }
    // The camera x units from where it is held (the board's middle).
    void pan(float x) {
        const engine::Vector3 home = player()->cameraHome();
        camera()->transform()->setPosition({home.x + x, home.y, -10});
        frames(1);
    }
    float fromHome() const { return camera()->transform()->position().x - player()->cameraHome().x; }
    // Sizes as on a full-screen phone view: the framed camera's scale by the zoom's view scale.
    void zoomTo(float size) {
        camera()->setOrthographicSize(size * zoom->viewScale);
        frames(1);
    }
    void finishZoomSteps() {
        guide->dragTutorialStart();
        pan(1.5f);
        zoomTo(1.5f);
        zoomTo(3.5f);
        ASSERT_EQ(guide->tutorialState, Tutorial::coloring1);
    }
};

TEST_F(TutorialPlayTest, PanThresholdIsOneAndAHalfEitherSide) {
    EXPECT_EQ(guide->tutorialState, Tutorial::none);
    guide->dragTutorialStart();
    EXPECT_EQ(player()->selectedColorID(), -1);
    for (float x : {1.0f, -1.2f, 1.49f, -1.49f}) {
        pan(x);
        EXPECT_EQ(guide->tutorialState, Tutorial::drag) << x;
    }
    pan(-1.5f);
    EXPECT_EQ(guide->tutorialState, Tutorial::zoomIn);
    EXPECT_TRUE(zoom->enabled());  // switched off at the end of the pan step and on again for the zoom
    EXPECT_TRUE(guide->handZoomIn->activeSelf());
    EXPECT_FALSE(guide->handDrag->activeSelf());
}

TEST_F(TutorialPlayTest, NoPanStepEndWhileTheZoomInputIsOff) {
    guide->dragTutorialStart();
    zoom->setEnabled(false);
    pan(3);
    EXPECT_EQ(guide->tutorialState, Tutorial::drag);
}

TEST_F(TutorialPlayTest, CameraIsHeldBeforeTheStartAndInTheZoomSteps) {
    // Each frame restarts a 0.5 s move home, so the camera closes in on the board's middle without a jump.
    pan(1);
    frames(120);
    EXPECT_NEAR(fromHome(), 0, 1e-2);  // state 0 holds too
    guide->dragTutorialStart();
    pan(1);
    frames(40);
    EXPECT_NEAR(fromHome(), 1, 1e-6);  // free during the pan step
    pan(2);
    frames(120);
    EXPECT_EQ(guide->tutorialState, Tutorial::zoomIn);
    EXPECT_NEAR(fromHome(), 0, 1e-2);
    EXPECT_FLOAT_EQ(camera()->transform()->position().z, -10);
}

TEST_F(TutorialPlayTest, ZoomStepsEndAtTheirSizes) {
    guide->dragTutorialStart();
    pan(2);
    zoomTo(1.6f);
    EXPECT_EQ(guide->tutorialState, Tutorial::zoomIn);
    zoomTo(1.5f);
    EXPECT_EQ(guide->tutorialState, Tutorial::zoomOut);
    zoomTo(3.4f);
    EXPECT_EQ(guide->tutorialState, Tutorial::zoomOut);
    zoomTo(3.5f);
    EXPECT_EQ(guide->tutorialState, Tutorial::coloring1);
    EXPECT_TRUE(guide->isWaiting);
    EXPECT_TRUE(guide->handColoring->activeSelf());
}

TEST_F(TutorialPlayTest, ColourFiveAlreadySelectedPassesColoring1InTheSameFrame) {
    guide->dragTutorialStart();
    pan(2);
    zoomTo(1.5f);
    player()->board->select(5);
    zoomTo(3.5f);
    EXPECT_EQ(guide->tutorialState, Tutorial::coloring2);
    EXPECT_TRUE(guide->isWaiting);
    EXPECT_EQ(guide->pixelColor5.get(), player()->cellAt(734)->gameObject());
}

TEST_F(TutorialPlayTest, ColourStepsWaitForThePointedCellThenColourOneThenAnotherPick) {
    finishZoomSteps();
    player()->board->select(3);
    frames(1);
    EXPECT_EQ(guide->tutorialState, Tutorial::coloring1);
    player()->board->select(5);
    frames(1);
    EXPECT_EQ(guide->tutorialState, Tutorial::coloring2);
    player()->board->paint(733);
    frames(1);
    EXPECT_EQ(guide->tutorialState, Tutorial::coloring2);
    player()->board->paint(734);
    frames(1);
    EXPECT_EQ(guide->tutorialState, Tutorial::coloring3);
    player()->board->select(1);
    frames(1);
    EXPECT_EQ(guide->tutorialState, Tutorial::coloring4);
    EXPECT_EQ(guide->handColoring->transform()->localScale(), (engine::Vector3{200, 200, 0.75f}));
    frames(3);
    EXPECT_EQ(guide->tutorialState, Tutorial::coloring4);
    skills->chooseBomb();  // a booster pick clears the colour
    frames(1);
    EXPECT_EQ(guide->tutorialState, Tutorial::usingItems1);
    EXPECT_FALSE(guide->handColoring->activeSelf());
    EXPECT_TRUE(guide->handUsingItems->activeSelf());
}

TEST_F(TutorialPlayTest, BoosterStepsEndWhenEachHasBeenUsedAndTheGuideLetsTheCameraGo) {
    const int bombs = skills->bombRemain, buckets = skills->paintRemain;
    ASSERT_GT(bombs, 0);
    finishZoomSteps();
    guide->ColoringTutorialEnd();
    skills->isBombing = true;
    frames(1);
    EXPECT_FALSE(guide->isWaiting);
    EXPECT_EQ(guide->pixelColor5.get(), player()->cellAt(434)->gameObject());
    skills->isBombing = false;
    frames(1);
    EXPECT_EQ(guide->tutorialState, Tutorial::usingItems1);  // disarmed without a use
    skills->bombRemain = bombs - 1;
    frames(1);
    EXPECT_EQ(guide->tutorialState, Tutorial::usingItems2);
    EXPECT_TRUE(guide->isWaiting);
    skills->isPainting = true;
    skills->paintRemain = buckets - 1;
    frames(1);
    EXPECT_TRUE(guideObject->activeSelf());  // still armed
    skills->isPainting = false;
    frames(1);
    EXPECT_FALSE(guideObject->activeSelf());
    pan(1);
    frames(40);
    EXPECT_NEAR(fromHome(), 1, 1e-6);
}

// Every step says what to do on a card of words, which covers neither what the hand points at nor the
// hand once it has come to rest, in a phone's window and in a wide one.
TEST_F(TutorialPlayTest, EveryStepSaysItsWordsOnACardClearOfTheHandAndWhatItPointsAt) {
    for (auto [w, h] : {std::pair{540, 960}, {1280, 800}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        resize(w, h);
        SetUp();
        std::vector<std::string> said;
        auto rectOf = [](const engine::GameObject* go) {
            return static_cast<const engine::RectTransform*>(go->transform())->worldRect();
        };
        // After the hand's move: the card shows words and stays off the hand and its target.
        auto check = [&](const engine::GameObject* card, const engine::GameObject* hand,
                         const engine::GameObject* target) {
            frames(70);
            ASSERT_TRUE(card->activeInHierarchy());
            const std::string words =
                card->transform()->find("Text")->gameObject()->getComponent<engine::Text>()->text();
            EXPECT_FALSE(words.empty()) << "step " << static_cast<int>(guide->tutorialState);
            said.push_back(words);
            const engine::Rect c = rectOf(card);
            EXPECT_FALSE(c.overlaps(rectOf(hand->transform()->find("skeleton/pose/glyph")->gameObject())))
                << words;
            if (!target) return;
            engine::Rect t = rectOf(target);
            if (!dynamic_cast<const engine::RectTransform*>(target->transform())) {
                const engine::Vector3 at = camera()->worldToScreenPoint(target->transform()->position());
                const float half = 0.05f * camera()->pixelsPerUnitY();
                t = {at.x - half, at.y - half, 2 * half, 2 * half};
            }
            EXPECT_FALSE(c.overlaps(t)) << words;
        };
        guide->dragTutorialStart();
        check(guide->dragTutorial_txt.get(), guide->handDrag.get(), nullptr);
        pan(2);
        check(guide->zoomTutorial_txt_ZoomIn.get(), guide->handZoomIn.get(), nullptr);
        zoomTo(1.5f);
        check(guide->zoomTutorial_txt_ZoomOut.get(), guide->handZoomOut.get(), nullptr);
        zoomTo(3.5f);
        engine::GameObject* card = guide->stepCard->gameObject();
        check(card, guide->handColoring.get(), guide->ColorBoardMask->transform()->getChild(4)->gameObject());
        player()->board->select(5);
        check(card, guide->handColoring.get(), player()->cellAt(TutorialPlay::kPointedCell)->gameObject());
        player()->board->paint(TutorialPlay::kPointedCell);
        check(card, guide->handColoring.get(), guide->ColorBoardMask->transform()->getChild(0)->gameObject());
        player()->board->select(1);
        check(card, guide->handColoring.get(), player()->cellAt(TutorialPlay::kPointedCell)->gameObject());
        player()->board->select(2);  // another colour: on to the bomb
        check(card, guide->handUsingItems.get(), guide->bombBtn.get());
        skills->isBombing = true;
        check(card, guide->handUsingItems.get(), player()->cellAt(TutorialPlay::kBoosterCell)->gameObject());
        skills->isBombing = false;
        skills->bombRemain -= 1;
        check(card, guide->handUsingItems.get(), guide->paintBtn.get());
        skills->isPainting = true;
        check(card, guide->handUsingItems.get(), player()->cellAt(TutorialPlay::kBoosterCell)->gameObject());
        EXPECT_EQ(std::set<std::string>(said.begin(), said.end()).size(), said.size())
            << "a line for each step";
        engine.scenes().loadSceneNow("GameMenu");
        frames(1);
    }
}

}  // namespace
