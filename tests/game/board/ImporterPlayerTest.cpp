/*
 * Takes pictures through import, restore, painting, saving and finishing, and checks both the live
 * board and the files left behind. A test selects the picture and writes any image and saved order
 * before the scene loads, because the import reads them in the first frames afterwards. Time
 * passes through frames, 60 to a second, so waits are worked out from the replay rate. Cells are
 * numbered from the top-right corner leftwards, row by row; cell 0 is white in the pictures
 * written here, so colourable indices start at 1.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/io/FileSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/PngCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/board/Importer.h"
#include "game/board/Pixel.h"
#include "game/coloring/Player.h"
#include "tests/game/support/ColoringSceneFixture.h"

using engine::Color32;
using hueworks::GameManager;
using hueworks::Importer;
using hueworks::Pixel;
using hueworks::Player;
using hueworks_test::TempFolder;

namespace {

const Color32 W{255, 255, 255, 255};
const Color32 R{204, 0, 0, 255};
const Color32 B{0, 0, 0, 255};

}  // namespace

class ImporterPlayerTest : public hueworks_test::GameTest {
protected:
    // Set again by openScene, since a reload brings new scene objects; a pointer taken before a
    // reload must not be used after it.
    Player* player = nullptr;
    Importer* importer = nullptr;

    // A 5×4 picture (rows top to bottom): top-right white, 10 red and 9 black cells.
    void writePicture() {
        // Counted from the right, the red cells are 1 to 6, 10 to 12 and 15, and the black ones 7
        // to 9, 13, 14 and 16 to 19. The counts and indices expected in the tests rest on this
        // layout.
        std::vector<Color32> rows = {R, R, R, R, W,  //
                                     B, B, B, R, R,  //
                                     B, B, R, R, R,  //
                                     B, B, B, B, R};
        const auto png = engine::PngCodec::encode(5, 4, rows.data());
        engine::FileSystem::createDirectory(user("DefaultArts/Animal"));
        ASSERT_TRUE(engine::FileSystem::writeAllBytes(user("DefaultArts/Animal/1_1.png"), png));
    }

    // The coloring scene as the program builds it; the controller and the importer of its grid.
    void openScene() {
        hueworks_test::registerColoringScene(engine);
        engine.scenes().loadSceneNow("GameScene");
        player = hueworks_test::coloringPlayer();
        ASSERT_NE(player, nullptr);
        importer = player->importer.get();
    }

    // No frame runs here, so a test can still write files or look at the state before the import.
    void startGame() {
        makeManager(false);
        GameManager::instance->setCurrentPicture("Animal", "1_1");
        writePicture();
        openScene();
    }

    // Goes straight to the board with no touch involved, so no release follows the paint.
    void paint(int index) {
        Pixel* cell = player->cellAt(index);
        ASSERT_NE(cell, nullptr);
        player->board->paint(*cell);
    }
};

TEST_F(ImporterPlayerTest, NewPictureBuildsTheGridAndSavesAnUntouchedPicture) {
    startGame();
    frames(2);
    ASSERT_TRUE(importer->imported());
    EXPECT_EQ(importer->listPixel().size(), 20u);
    EXPECT_EQ(importer->listPixelWhite().size(), 1u);
    // Slots are palette indices: nothing in slot 0, 10 red cells in slot 1 and 9 black ones in
    // slot 2, which add up to the 19 cells left to paint.
    EXPECT_EQ(player->listColorRemaining(), (std::vector<int>{0, 10, 9}));
    EXPECT_EQ(player->remainPixel(), 19);
    EXPECT_FALSE(player->isReprogress());  // the empty order ends the restore on the first frame
    Pixel* cell7 = player->cellAt(7);
    EXPECT_EQ(cell7->gameObject()->name(), "Pixel7");
    // Cell 7 is column 7 % 5 = 2 from the right; 5 / 2 is integer division, so x is (2 - 2 - 1) *
    // 0.1 = -0.1.
    EXPECT_NEAR(cell7->transform()->position().x, (5 / 2 - 2 - 1) * 0.1f, 1e-6f);
    player->saveProgress();
    EXPECT_EQ(TempFolder::read(user("ProgressArts/Animal/ColoredData/1_1")), "");
    engine::Texture2D image;
    ASSERT_TRUE(image.loadImage(*engine::FileSystem::readAllBytes(user("ProgressArts/Animal/1_1.png"))));
    // Texture rows count from the bottom, so y = 3 is the picture's top row and (0, 0) its
    // bottom-left cell. Unpainted cells are saved as greys that differ by palette index, not in
    // their own colour.
    EXPECT_EQ(image.getPixel(4, 3), W);                              // top-right
    EXPECT_EQ(image.getPixel(0, 3), (Color32{208, 208, 208, 255}));  // red cell, palette index 1
    EXPECT_EQ(image.getPixel(0, 0), (Color32{206, 206, 206, 255}));  // black cell, palette index 2
}

TEST_F(ImporterPlayerTest, SavedProgressReplaysAndAFinishIsRecorded) {
    startGame();
    frames(2);
    for (int index : {1, 2, 5}) paint(index);
    player->saveProgress();
    EXPECT_EQ(TempFolder::read(user("ProgressArts/Animal/ColoredData/1_1")), "1\n2\n5\n");

    // Leave and come back: the restore replays the three cells, then stops.
    openScene();
    frames(1);
    EXPECT_TRUE(player->isReprogress());
    // Replaying 3 of 19 cells takes 3/19 of kReplaySeconds, so one second is ample.
    frames(60);
    EXPECT_FALSE(player->isReprogress());
    for (int index : {1, 2, 5}) EXPECT_TRUE(player->cellAt(index)->isColored()) << index;
    EXPECT_FALSE(player->cellAt(3)->isColored());
    EXPECT_EQ(player->remainPixel(), 16);
    EXPECT_EQ(hueworks::AchievementManager::instance->pixelFanCount, 0);  // replayed cells do not count

    for (int index : player->listPixelColor())
        if (!player->cellAt(index)->isColored()) paint(index);
    EXPECT_TRUE(player->isDonePicture());
    EXPECT_EQ(TempFolder::read(user("ProgressArts/Animal/DoneData/PictureDoneData")), "1_1\n");
}

TEST_F(ImporterPlayerTest, BadOrderEntriesAreSkippedAndTheNextSaveIsClean) {
    makeManager(false);
    GameManager::instance->setCurrentPicture("Animal", "1_1");
    writePicture();
    // Here x is no number, 0 is the white cell, the second 3 is a repeat and 99 lies beyond the 20
    // cells. Entries 3 and 4 remain, so 19 - 2 = 17 cells are left to paint.
    TempFolder::write(user("ProgressArts/Animal/ColoredData/1_1"), "3\nx\n0\n3\n99\n4\n");
    openScene();
    frames(60);
    EXPECT_EQ(player->listOrderColoring(), (std::vector<int>{3, 4}));
    EXPECT_EQ(player->remainPixel(), 17);
    player->saveProgress();
    EXPECT_EQ(TempFolder::read(user("ProgressArts/Animal/ColoredData/1_1")), "3\n4\n");
}

TEST_F(ImporterPlayerTest, MissingPictureBuildsNothingAndWritesNothing) {
    makeManager(false);
    GameManager::instance->setCurrentPicture("Animal", "9_9");
    writePicture();
    openScene();
    frames(2);
    EXPECT_FALSE(importer->imported());
    // Without a grid there is nothing to save; a write here would leave progress for a picture
    // that never opened.
    player->saveProgress();
    EXPECT_FALSE(engine::FileSystem::exists(user("ProgressArts/Animal/ColoredData")));
    EXPECT_FALSE(engine::FileSystem::exists(user("ProgressArts/Animal/9_9.png")));
}

TEST_F(ImporterPlayerTest, AQuitAskedForDuringTheImportLeavesThePictureUnbuiltAndUnsaved) {
    int asked = 0;
    // Set before the scene loads so that the first call already answers yes; the count shows
    // afterwards that the probe was really asked.
    engine.get<engine::ApplicationInfo>().quitProbe = [&] {
        return ++asked > 0;
    };  // SIGTERM, the window closed
    startGame();
    frames(2);
    EXPECT_GT(asked, 0);
    EXPECT_FALSE(importer->imported());
    player->saveProgress();  // as quitting does
    EXPECT_FALSE(engine::FileSystem::exists(user("ProgressArts/Animal/1_1.png")));
    EXPECT_FALSE(engine::FileSystem::exists(user("ProgressArts/Animal/ColoredData/1_1")));
}

TEST_F(ImporterPlayerTest, RestoreReleasesEntriesAtTheReplayRate) {
    // 99 colourable cells (10×10 black, top-right white), 50 of them saved.
    makeManager(false);
    GameManager::instance->setCurrentPicture("Animal", "1_1");
    std::vector<Color32> rows(10 * 10, B);
    rows[9] = W;  // top-right: 99 colourable cells
    const auto png = engine::PngCodec::encode(10, 10, rows.data());
    engine::FileSystem::createDirectory(user("DefaultArts/Animal"));
    engine::FileSystem::writeAllBytes(user("DefaultArts/Animal/1_1.png"), png);
    std::string order;
    // Starts at 1 because cell 0 is white and would be skipped.
    for (int i = 1; i <= 50; ++i) order += std::to_string(i) + "\n";
    TempFolder::write(user("ProgressArts/Animal/ColoredData/1_1"), order);
    openScene();
    frames(1);  // start: order read, grid built, set-up done
    const int n = player->colourableCount();
    ASSERT_EQ(n, 99);
    // The replay rate covers the whole picture in kReplaySeconds, so 50 of 99 cells take 50/99 of
    // that time.
    const float restoreSeconds = 50.f / (n / Player::kReplaySeconds);
    // Stops three frames short of the end, and the six frames further down cross it, so a replay
    // that is too fast or too slow fails one of the checks.
    frames(static_cast<int>(restoreSeconds * 60) - 3);
    EXPECT_TRUE(player->isReprogress());
    EXPECT_LT(player->indexStartGame, 50);
    frames(6);
    EXPECT_FALSE(player->isReprogress());
    EXPECT_EQ(player->remainPixel(), 49);
}

TEST_F(ImporterPlayerTest, TutorialSceneSavesNothing) {
    makeManager(false);
    hueworks_test::registerTutorialScene(engine);
    GameManager::instance->setCurrentPicture("Tutorial", "1");
    engine.scenes().loadSceneNow("TutorialScene");
    frames(2);
    player = hueworks_test::coloringPlayer();
    ASSERT_NE(player, nullptr);
    importer = player->importer.get();
    ASSERT_TRUE(importer->imported());  // the built-in picture
    // A painted cell gives the save something to write, so the absent folder shows that the
    // tutorial is left out, not that nothing had changed.
    paint(player->listPixelColor().front());
    player->saveProgress();
    EXPECT_FALSE(engine::FileSystem::exists(user("ProgressArts")));
}

TEST_F(ImporterPlayerTest, FinishedPictureImageShowsEveryColour) {
    startGame();
    frames(2);
    for (int index : player->listPixelColor()) paint(index);
    ASSERT_TRUE(player->isDonePicture());
    engine::Texture2D image;
    ASSERT_TRUE(image.loadImage(*engine::FileSystem::readAllBytes(user("ProgressArts/Animal/1_1.png"))));
    EXPECT_EQ(image.getPixel(0, 3), R);
    EXPECT_EQ(image.getPixel(0, 0), B);
    // Opening it again: set-up sees a full order, applies it at once and runs the time-lapse.
    openScene();
    frames(2);
    EXPECT_TRUE(player->isDonePicture());
    EXPECT_TRUE(player->isReprogress());
    frames(120);
    EXPECT_FALSE(player->isReprogress());
    // Still one line: opening a finished picture again does not record it twice.
    EXPECT_EQ(TempFolder::read(user("ProgressArts/Animal/DoneData/PictureDoneData")), "1_1\n");
}

TEST_F(ImporterPlayerTest, FinishingRunsTheTimeLapseThenShowsTheEndScreen) {
    startGame();
    engine::GameObject* playing = player->GamePlayCanvas.get();
    engine::GameObject* end = player->GameEndCanvas.get();
    ASSERT_TRUE(playing && end);
    ASSERT_FALSE(end->activeSelf());
    // Written before the first frame; the finish brings the touch's 19 cells into the first line
    // and leaves the second as it is.
    TempFolder::write(user("Achievement/PixelFan"), "0\n1\n");
    frames(2);
    for (int index : player->listPixelColor()) paint(index);  // one long touch, never released
    EXPECT_FALSE(playing->activeSelf());
    EXPECT_TRUE(player->isReprogress());
    EXPECT_EQ(player->cellAt(3)->spriteRenderer->color,
              engine::Color::white());  // whitened for the time-lapse
    EXPECT_FLOAT_EQ(importer->listPixelWhite()[0]->spriteRenderer->color.a, 0.f);  // white cells vanish
    // The last touch's 19 cells still count once the picture is finished.
    EXPECT_EQ(TempFolder::read(user("Achievement/PixelFan")), "19\n1\n");
    frames(static_cast<int>(Player::kReplaySeconds * 60) + 2);
    EXPECT_FALSE(player->isReprogress()) << "the time-lapse has ended";
    EXPECT_FALSE(end->activeSelf());
    // The end screen follows the time-lapse after a pause and is up within these 31 frames, a
    // little over half a second.
    frames(31);
    EXPECT_TRUE(end->activeSelf());
    EXPECT_EQ(hueworks::AchievementManager::instance->pixelFanCount, 0);  // the replay does not count
}

TEST_F(ImporterPlayerTest, TouchInterstitialCounterDropsByThreeWhenRefused) {
    Tamber::RemoteConfig rc;
    rc.timeStartToShowInterstitial = 4e9f;  // longer than any time since install: refused
    Tamber::RemoteConfig::setCONFIG(rc);
    startGame();
    frames(25 * 60);
    engine.input().queueMouseDown(0, {10, 10});
    frames(1);
    // 25 s of play plus the touch's own frame of 1/60 s, less 3, is about 22.02; the tolerance is
    // worth three frames.
    EXPECT_NEAR(player->timeCountAds, 25.f + 1.f / 60 - 3.f, 0.05f);
}

TEST(PlayerSelection, WalkRightThenLeft) {
    // Indices are zero-based. With {true, false, true, false, false} and 2 used up, 3 and 4 are
    // absent, so the walk turns left, passes 1 and takes 0. The used-up colour is not chosen
    // although its own flag is still true, which is why the third case gives -1.
    struct Case {
        std::vector<bool> present;
        int usedUp, selected;
    } cases[] = {
        {{true, true, true, true, true}, 2, 3},       // colour 3 used up → colour 4
        {{true, true, true, true, true}, 4, 3},       // colour 5 used up → colour 4 (walk left)
        {{true, false, false, false, false}, 0, -1},  // colour 1 used up, 2..5 gone → nothing left
        {{true, false, true, false, false}, 2, 0},   {{false, true, false}, 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hueworks::BoardModel::selectionAfter(c.present, c.usedUp), c.selected) << c.usedUp;
}

TEST_F(ImporterPlayerTest, CollidersOfWhiteAndPaintedCellsGoOffFiveSecondsLater) {
    startGame();
    frames(2);
    auto* white = importer->listPixelWhite()[0]->getComponent<engine::BoxCollider2D>();
    auto* painted = player->cellAt(1)->getComponent<engine::BoxCollider2D>();
    paint(1);
    frames(4 * 60);
    EXPECT_TRUE(white->enabled());
    EXPECT_TRUE(painted->enabled());
    EXPECT_TRUE(player->cellAt(2)->getComponent<engine::BoxCollider2D>()->enabled());
    // The 240 frames before were 4 s; 70 more make 310, about 5.17 s, so the five-second mark lies
    // between the two checks.
    frames(70);
    EXPECT_FALSE(white->enabled());
    EXPECT_FALSE(painted->enabled());
    EXPECT_TRUE(player->cellAt(2)->getComponent<engine::BoxCollider2D>()->enabled());  // unpainted stays
}

TEST_F(ImporterPlayerTest, TapOnTheProtectorSkipsTheRestore) {
    makeManager(false);
    GameManager::instance->setCurrentPicture("Animal", "1_1");
    std::vector<Color32> rows(10 * 10, B);
    rows[9] = W;
    engine::FileSystem::createDirectory(user("DefaultArts/Animal"));
    engine::FileSystem::writeAllBytes(user("DefaultArts/Animal/1_1.png"),
                                      engine::PngCodec::encode(10, 10, rows.data()));
    std::string order;
    for (int i = 1; i <= 50; ++i) order += std::to_string(i) + "\n";
    TempFolder::write(user("ProgressArts/Animal/ColoredData/1_1"), order);
    openScene();
    auto* protector = player->disableProtector.get();
    // Centred here and 1000 wide and high, the collider spans 0 to 1000 both ways, so the tap at
    // (600, 600) lands inside it.
    protector->transform()->setPosition({500, 500, 0});
    protector->addComponent<engine::BoxCollider2D>()->setSize({1000, 1000});
    frames(18);  // 0.3 s into a 0.9 s restore
    EXPECT_TRUE(player->isReprogress());
    EXPECT_LT(player->indexStartGame, 50);
    engine.input().queueMouseDown(0, {600, 600});
    frames(1);
    EXPECT_FALSE(player->isReprogress());
    EXPECT_FALSE(protector->activeSelf());
    // Skipping applies the entries still waiting instead of dropping them: cells 1 to 50 are
    // coloured and 99 - 50 = 49 remain.
    for (int i = 1; i <= 50; ++i) EXPECT_TRUE(player->cellAt(i)->isColored()) << i;
    EXPECT_EQ(player->remainPixel(), 49);
}
