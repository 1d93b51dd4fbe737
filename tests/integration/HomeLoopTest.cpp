// The loop a player walks, in process on the shipped library: home → the Animal tab → a tile →
// the coloring scene (built as the program builds it) → back → the tile shows the started tag.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/board/Importer.h"
#include "game/coloring/Player.h"
#include "game/storage/LoadingScreen.h"
#include "menu/library/LibraryHeaderBtn.h"
#include "tests/game/support/ColoringSceneFixture.h"
#include "tests/menu/MenuFixture.h"

using hueworks::GameManager;
using hueworks::PictureHolderBtn;

class HomeLoopTest : public menu_test::MenuTest {
protected:
    HomeLoopTest() { hueworks_test::registerColoringScene(engine); }
};

TEST_F(HomeLoopTest, OpeningAPictureAndComingBackShowsItStarted) {
    loadMenu();
    frames(15);
    auto* lib = library();
    lib->buttonList[2]->button->press();  // Animal
    ASSERT_TRUE(page("Animal")->gameObject()->activeInHierarchy());
    PictureHolderBtn* first = nullptr;
    for (auto* t : tiles("Animal"))
        if (!t->isLocked) {
            first = t;
            break;
        }
    ASSERT_NE(first, nullptr);
    const std::string name = first->buttonName;
    first->button->press();
    EXPECT_TRUE(hueworks::LoadingScreen::instance->gameObject()->activeSelf());
    for (int i = 0; i < 10 && engine.scenes().activeScene()->name() != "GameScene"; ++i) frames(1);
    ASSERT_EQ(engine.scenes().activeScene()->name(), "GameScene");
    EXPECT_EQ(GameManager::instance->category, "Animal");
    EXPECT_EQ(GameManager::instance->pictureName, name);
    frames(3);
    hueworks::Player* player = hueworks_test::coloringPlayer();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->gridReady());
    player->saveProgress();  // what the back button does on its way home
    engine.scenes().loadScene("GameMenu");
    frames(3);
    ASSERT_EQ(engine.scenes().activeScene()->name(), "GameMenu");
    PictureHolderBtn* again = tile("Animal", name);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->child(PictureHolderBtn::TagChild)->getComponent<engine::Image>()->sprite(),
              page("Animal")->tagInProgress);
    // The home scene found the loading screen's new home root.
    EXPECT_TRUE(hueworks::LoadingScreen::instance->menuCanvas);
}
