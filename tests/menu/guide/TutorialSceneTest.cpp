// The tutorial scene: the coloring scene on the shipped Tutorial/1_1 with the guide wired to it; the
// pointed cells are where the guide expects them, the Start card starts it, nothing is saved.
#include <gtest/gtest.h>

#include "engine/core/FindObjects.h"
#include "engine/core/Scene.h"
#include "engine/io/FileSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Button.h"
#include "game/board/Pixel.h"
#include "game/coloring/Player.h"
#include "menu/guide/TutorialPlay.h"
#include "scenes/TutorialScene.h"
#include "tests/game/support/GameFixture.h"

namespace {

using hueworks::Tutorial;
using hueworks::TutorialPlay;

// Builds the real tutorial scene in a phone-sized window, checks the guide against the board it
// will point at, then starts it and tries to save. SetUp chooses the picture before it loads the
// scene, then looks up the guide, through which player() and both tests reach the board. SetUp
// does not check that lookup, so each test asserts guide before using it.
class TutorialSceneTest : public hueworks_test::GameTest {
protected:
    TutorialPlay* guide = nullptr;

    void SetUp() override {
        engine::RenderModule::current().setScreenSize(540, 960);
        engine.scenes().registerScene("GameMenu", 1, [](engine::Scene&) {});
        engine.scenes().registerScene("TutorialScene", hueworks::kTutorialBuildIndex,
                                      hueworks::buildTutorialScene);
        makeManager(false);
        hueworks::GameManager::instance->setCurrentPicture("Tutorial", "1");
        engine.scenes().loadSceneNow("TutorialScene");
        frames(3);
        guide = engine::findObjectOfType<TutorialPlay>();
    }
    hueworks::Player* player() const { return guide->player.get(); }
};

TEST_F(TutorialSceneTest, GuideWatchesTheShippedPictureItPointsAt) {
    ASSERT_NE(guide, nullptr);
    ASSERT_NE(player(), nullptr);
    ASSERT_TRUE(guide->picture);
    // The picture's children are indexed by cell number, so there must be more of them than the
    // pointed cell's index before getChild is called.
    ASSERT_GT(guide->picture->transform()->childCount(), TutorialPlay::kPointedCell);
    auto* pointed = guide->picture->transform()->getChild(TutorialPlay::kPointedCell)->gameObject();
    EXPECT_EQ(pointed->getComponent<hueworks::Pixel>()->colorID, 5);
    ASSERT_TRUE(guide->ColorBoardMask);
    // Children count from 0, so the button for colour 5 is child 4 and five children are the least
    // that will do.
    EXPECT_GE(guide->ColorBoardMask->transform()->childCount(), 5);
    EXPECT_TRUE(guide->cam);
    EXPECT_EQ(guide->tutorialState, Tutorial::none);
}

TEST_F(TutorialSceneTest, StartCardStartsThePanStepAndNothingIsSaved) {
    ASSERT_NE(guide, nullptr);
    engine::GameObject::find("TutorialPlay/startCard/startBtn")->getComponent<engine::Button>()->press();
    frames(1);
    EXPECT_EQ(guide->tutorialState, Tutorial::drag);
    // The card is hidden by now, so the lookup passes false to reach an inactive object.
    EXPECT_FALSE(engine::GameObject::findIn("TutorialPlay/startCard", false)->activeSelf());
    EXPECT_TRUE(guide->ZoomAndDragTutorialGO->activeSelf());

    hueworks::Player* p = player();
    hueworks::Pixel* cell = p->cellAt(p->listPixelColor()[0]);
    // Painting a cell first gives saveProgress something to write; without it the two absent files
    // would prove little.
    p->board->paint(*cell);
    p->saveProgress();
    EXPECT_FALSE(engine::FileSystem::exists(user("ProgressArts/Tutorial/ColoredData/1")));
    EXPECT_FALSE(engine::FileSystem::exists(user("ProgressArts/Tutorial/1.png")));
}

}  // namespace
