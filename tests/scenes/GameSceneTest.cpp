/*
 * Opens pictures through PictureOpener in a running engine and checks the coloring scene that
 * results: its named objects, the restore of painted cells after leaving, and the message shown
 * for an oversized picture. The tests start in a bare GameMenu scene and step a few frames after
 * each scene change before they look at objects. Painting passes from one visit to the next
 * through saved progress, so the restore test paints, saves, leaves and opens the same picture
 * again.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/io/FileSystem.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RenderModule.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/board/Importer.h"
#include "game/board/Pixel.h"
#include "game/coloring/BtnBack.h"
#include "game/coloring/Player.h"
#include "game/palette/ColorBtn.h"
#include "game/storage/PictureOpener.h"
#include "scenes/GameScene.h"
#include "tests/game/support/ColoringSceneFixture.h"

using namespace hueworks;
using hueworks_test::TempFolder;

class GameSceneTest : public hueworks_test::GameTest {
protected:
    void SetUp() override {
        engine::RenderModule::current().setScreenSize(1080, 1920);
        // An empty scene is enough here: the tests only need somewhere to start from and to return
        // to.
        engine.scenes().registerScene("GameMenu", 1, [](engine::Scene&) {});
        hueworks_test::registerColoringScene(engine);
        engine.scenes().loadSceneNow("GameMenu");
        makeManager(false);
    }
    Player* player() const { return hueworks_test::coloringPlayer(); }
    void paintSome(std::initializer_list<int> positions) {
        Player* p = player();
        for (int k : positions) {
            // Two lookups: k is a position in the list of colourable cells, the entry there is a
            // cell index, and cellAt turns that index into the Pixel.
            Pixel* cell = p->cellAt(p->listPixelColor()[k]);
            p->board->paint(*cell);
        }
        p->saveProgress();
    }
};

TEST_F(GameSceneTest, ShippedPictureOpensWithEveryNamedObject) {
    ASSERT_TRUE(PictureOpener::open("Animal", "1_1"));
    frames(3);
    ASSERT_EQ(engine.scenes().activeScene()->name(), "GameScene");
    for (const char* name : {"Player", "Main Camera", "GameManager", "ColorsBoardMask", "Game", "bg_zoom",
                             "bg_map", "disableProtector", "GamePlayCanvas", "ColorBtn_1"})
        EXPECT_NE(engine::GameObject::findIn(name, false), nullptr) << name;
    EXPECT_EQ(engine::GameObject::find("Game")->transform()->getChild(1)->gameObject(),
              player()->pictureObj.get());
    EXPECT_FALSE(engine::GameObject::findIn("GameEndCanvas", false)->activeSelf());
    Player* p = player();
    // Stops the test here if the list is too short, since the next line reads its first entry.
    ASSERT_GT(p->colourableCount(), 10);
    Pixel* cell = p->cellAt(p->listPixelColor()[0]);
    EXPECT_EQ(cell->numberText->text(), std::to_string(cell->colorID));
    auto* first = engine::GameObject::find("ColorBtn_1")->getComponent<ColorBtn>();
    EXPECT_TRUE(first->colorNumberTxt->bold());
}

TEST_F(GameSceneTest, LeavingAndReopeningRestoresThePaintedCells) {
    ASSERT_TRUE(PictureOpener::open("Animal", "1_1"));
    frames(3);
    paintSome({0, 1, 2, 5});
    std::vector<int> painted = player()->listOrderColoring();
    const std::string image = GameManager::instance->pathPictureProgress + "/1_1.png";
    // Taken before leaving, so the comparison after reopening is with the bytes the first visit
    // saved.
    const auto savedImage = engine::FileSystem::readAllBytes(image);
    engine.scenes().loadScene("GameMenu");
    frames(2);
    ASSERT_TRUE(PictureOpener::open("Animal", "1_1"));
    frames(3);
    // The back button saves at start, before the replay has painted a cell: the image must not lose one.
    EXPECT_EQ(engine::FileSystem::readAllBytes(image), savedImage);
    // The replay runs over many frames; 120 more must be enough for it to finish and clear
    // isReprogress.
    frames(120);
    Player* p = player();
    EXPECT_FALSE(p->isReprogress());
    EXPECT_EQ(p->listOrderColoring(), painted);
    for (int index : painted) EXPECT_TRUE(p->cellAt(index)->isColored()) << index;
    // Positions 0, 1, 2 and 5 were painted, four cells, so exactly four fewer remain.
    EXPECT_EQ(p->remainPixel(), p->colourableCount() - 4);
}

TEST_F(GameSceneTest, APictureTooLargeToPlayShowsWhyAndBackLeadsHome) {
    const std::string file = GameManager::instance->pathStorageFolderPictureDefault + "/Animal/9_1.png";
    ASSERT_TRUE(PictureOpener::open("Animal", "1_1"));  // copies the category
    frames(3);
    const std::vector<engine::Color32> pixels(600 * 600, {200, 30, 30, 255});
    // Written only after the first open has copied the category, so 9_1 joins a folder that
    // already exists.
    ASSERT_TRUE(engine::FileSystem::writeAllBytes(file, engine::PngCodec::encode(600, 600, pixels.data())));
    engine.scenes().loadScene("GameMenu");
    frames(2);
    ASSERT_TRUE(PictureOpener::open("Animal", "9_1"));
    frames(3);
    ASSERT_EQ(engine.scenes().activeScene()->name(), "GameScene");
    EXPECT_EQ(player()->pictureObj->transform()->childCount(), 0);  // no cell was made
    auto* problem = engine::GameObject::findIn("pictureProblem", false);
    ASSERT_NE(problem, nullptr);
    EXPECT_TRUE(problem->activeInHierarchy());
    EXPECT_NE(
        problem->transform()->getChild(0)->gameObject()->getComponent<engine::Text>()->text().find("600×600"),
        std::string::npos);
    engine::GameObject::find("backBtn")->getComponent<BtnBack>()->onClickBackBtn();
    frames(3);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "GameMenu");
    // Going back must not leave a progress image for a picture that never had a cell.
    EXPECT_FALSE(engine::FileSystem::exists(GameManager::instance->pathPictureProgress + "/9_1.png"));
}
