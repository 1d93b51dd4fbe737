// The offer of the guided first picture: shown once when every category page of the load was new,
// never for a single new category or once the home scene is gone; accepting opens scene 3.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/storage/LoadingScreen.h"
#include "menu/guide/TutorialChecker.h"
#include "menu/library/Library.h"
#include "tests/game/support/GameFixture.h"

namespace {

using hueworks::TutorialChecker;

class TutorialCheckerTest : public hueworks_test::GameTest {
protected:
    hueworks::GameManager* manager = nullptr;
    TutorialChecker* checker = nullptr;
    hueworks::Library* library = nullptr;
    engine::GameObject* offer = nullptr;

    void SetUp() override {
        manager = makeManager(false);
        checker = manager->gameObject()->addComponent<TutorialChecker>();
        // No page template: the library reads the default category list and builds nothing.
        library = engine::GameObject::create("Library")->addComponent<hueworks::Library>();
        offer = engine::GameObject::create("tutorialPopup");
        offer->setActive(false);
        checker->library = library;
        checker->tutorialPopup = offer;
        frames(1);
    }
    // What a category page does when it finds no progress folder.
    void newPage() {
        checker->isNew += 1;
        checker->ShowTutorialPopop();
    }
};

TEST_F(TutorialCheckerTest, OfferedOnceWhenTheLastOfTheNinePagesIsNew) {
    ASSERT_EQ(library->categories.size(), 9u);
    for (int page = 1; page <= 8; ++page) {
        newPage();
        EXPECT_FALSE(offer->activeSelf()) << "after page " << page;
    }
    newPage();
    EXPECT_TRUE(offer->activeSelf());
    EXPECT_EQ(checker->isNew, 0);
    offer->setActive(false);  // declined
    newPage();
    EXPECT_FALSE(offer->activeSelf());
}

TEST_F(TutorialCheckerTest, CategoriesWithoutAssetsCountAsNewButOneNewCategoryAloneDoesNot) {
    library->nullcategory = 2;
    for (int page = 0; page < 7; ++page) newPage();
    EXPECT_TRUE(offer->activeSelf());

    offer->setActive(false);
    library->nullcategory = 0;
    newPage();  // say a category added by an update, the others already known
    EXPECT_FALSE(offer->activeSelf());
}

TEST_F(TutorialCheckerTest, NoOfferOnceTheHomeSceneIsGone) {
    checker->isNew = 8;
    engine::Object::destroy(library->gameObject());
    frames(1);
    checker->ShowTutorialPopop();
    EXPECT_FALSE(offer->activeSelf());
}

TEST_F(TutorialCheckerTest, AcceptingMakesTheTutorialPictureCurrentAndLoadsSceneThree) {
    std::string built;
    engine.scenes().registerScene("TutorialScene", 3, [&](engine::Scene& s) { built = s.name(); });
    auto* loadingObject = engine::GameObject::create("LoadingScreen");
    checker->loadingScreen = loadingObject->addComponent<hueworks::LoadingScreen>();
    manager->setCurrentPicture("Animal", "2_3");
    checker->loadTutorial();
    EXPECT_EQ(manager->pictureName, "1");
    EXPECT_EQ(manager->category, "Tutorial");
    EXPECT_EQ(manager->pathPictureDefault, manager->pathStorageFolderPictureDefault + "/Tutorial");
    EXPECT_EQ(manager->pathPictureProgress, manager->pathStorageFolderPictureProgress + "/Tutorial");
    EXPECT_EQ(manager->pathFolderColoredData,
              manager->pathStorageFolderPictureProgress + "/Tutorial/ColoredData/");
    EXPECT_TRUE(loadingObject->activeSelf());
    frames(5);
    EXPECT_EQ(built, "TutorialScene");
}

}  // namespace
