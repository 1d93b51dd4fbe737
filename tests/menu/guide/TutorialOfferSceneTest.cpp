// The home scene's guided-first-picture offer and calendar button: offered on a fresh install once the
// last category page has loaded, never again in that run; accept opens scene 3, decline only hides.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/storage/GameManager.h"
#include "game/storage/LoadingScreen.h"
#include "menu/calendar/CalendarManager.h"
#include "menu/guide/TutorialChecker.h"
#include "tests/menu/MenuFixture.h"

namespace {

using hueworks::GameManager;
using hueworks::TutorialChecker;

// Loads the whole home scene over four small shipped categories and presses its buttons by path,
// so each test runs through the real wiring. The constructor prepares the assets, the category
// list and a stub for scene 3 before a test calls loadMenu. The stub counts its loads in
// tutorialLoads, which tells a declined offer (0) from an accepted one (1).
class TutorialOfferSceneTest : public menu_test::MenuTest {
protected:
    TutorialOfferSceneTest() {
        useOwnAssets();
        setCategories("A,B,C,Tutorial");
        for (const char* c : {"A", "B", "C"}) shipPicture(c, "1_1");
        shipPicture("Tutorial", "1_1");
        engine.scenes().registerScene("TutorialScene", 3, [this](engine::Scene&) { ++tutorialLoads; });
    }
    static engine::GameObject* offer() {
        return engine::GameObject::findIn("PopupCanvas/tutorialPopup", false);
    }
    // A failed ASSERT leaves this helper alone, not the test that called it. Passing false to
    // findIn lets it return inactive objects too, as the calendar lookup below relies on.
    static void press(const char* path) {
        engine::GameObject* go = engine::GameObject::findIn(path, false);
        ASSERT_NE(go, nullptr) << path;
        go->getComponent<engine::Button>()->press();
    }
    int tutorialLoads = 0;
};

TEST_F(TutorialOfferSceneTest, FreshInstallOffersOnceAndDeclineOnlyHides) {
    loadMenu();
    ASSERT_NE(offer(), nullptr);
    EXPECT_TRUE(offer()->activeSelf());
    auto* checker = GameManager::instance->gameObject()->getComponent<TutorialChecker>();
    ASSERT_NE(checker, nullptr);
    EXPECT_EQ(checker->isNew, 0);
    press("tutorialPopup/declineBtn");
    frames(1);
    EXPECT_FALSE(offer()->activeSelf());
    EXPECT_EQ(tutorialLoads, 0);

    // A category that is new on a later load (its progress folder gone) brings no offer.
    ASSERT_TRUE(engine::FileSystem::deleteDirectory(user("ProgressArts/B")));
    // One page of four is new this time, short of the full count that brings the offer.
    loadMenu();
    ASSERT_NE(offer(), nullptr);
    EXPECT_FALSE(offer()->activeSelf());
}

TEST_F(TutorialOfferSceneTest, AcceptOpensTheTutorialSceneThroughTheLoadingScreen) {
    loadMenu();
    press("tutorialPopup/acceptBtn");
    EXPECT_TRUE(hueworks::LoadingScreen::instance->gameObject()->activeSelf());
    EXPECT_EQ(GameManager::instance->category, "Tutorial");
    EXPECT_EQ(GameManager::instance->pictureName, "1");
    // The loading screen is up and the picture chosen before the scene changes; the load itself
    // gets five frames to finish.
    frames(5);
    EXPECT_EQ(tutorialLoads, 1);
}

TEST_F(TutorialOfferSceneTest, CalendarOpensFromTheAchievementsTitleBar) {
    loadMenu();
    engine::GameObject* calendar = engine::GameObject::findIn("CalendarCanvas", false);
    ASSERT_NE(calendar, nullptr);
    EXPECT_FALSE(calendar->activeSelf());
    press("AchievementCanvas/TitleBlock/calendarBtn");
    frames(2);
    EXPECT_TRUE(calendar->activeSelf());
    const auto* title = engine::GameObject::find("CalendarCanvas/Header/title")->getComponent<engine::Text>();
    EXPECT_FALSE(title->text().empty());
}

}  // namespace
