// The home screens with the keyboard and a gamepad alone, on the program's own home scene at a
// handheld's 1280x800: every screen's widgets are reached by directions from its first focus, and
// every popup takes the focus, answers Escape or B and gives the focus back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "achievements/AchievementManager.h"
#include "achievements/ClaimDialogController.h"
#include "engine/core/FindObjects.h"
#include "engine/input/InputState.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusCandidates.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/UiQueries.h"
#include "game/storage/GameManager.h"
#include "menu/mywork/ImportDialog.h"
#include "menu/settings/AnnouncementUpdateController.h"
#include "tests/menu/MenuFixture.h"

namespace home_keys_test {

using engine::FocusNavigator;
using engine::GameObject;

bool shown(GameObject* go) {
    return go && go->activeInHierarchy() && engine::UiQueries::shownByCanvases(*go);
}

bool inside(const GameObject* go, const GameObject* root) {
    for (const engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (t == root->transform()) return true;
    return false;
}

class HomeKeysTest : public menu_test::MenuTest {
protected:
    void SetUp() override {
        engine::Screen::setSize(1280, 800);
        engine::RenderModule::current().setScreenSize(1280, 800);
        // A picture in progress, so My Work has a tile and its options.
        hueworks_test::TempFolder::write(user("ProgressArts/Animal/1_1.png"), png(8, 8, {200, 40, 40, 255}));
        hueworks_test::TempFolder::write(user("ProgressArts/Animal/ColoredData/1_1"), "3\n");
        loadMenu();
        frames(20);
        if (GameObject* offer = GameObject::find("tutorialPopup")) {
            key("Escape");  // the first start's welcome card: no, thanks
            EXPECT_FALSE(offer->activeSelf());
        }
    }
    void key(const std::string& name) {
        engine.input().queueKeyDown(name);
        frames(1);
        engine.input().queueKeyUp(name);
        frames(1);
    }
    GameObject* focused() { return FocusNavigator::current().focused(); }
    // Presses a widget as Return would on it.
    void press(const std::string& path) {
        GameObject* go = GameObject::find(path);
        ASSERT_NE(go, nullptr) << path;
        engine::EventSystem::current().submit(go);
        frames(3);
    }
    // The widgets of the layer shown now that the directions do not reach from the focused one.
    std::vector<std::string> unreachable() {
        const engine::FocusLayer layer = engine::FocusCandidates::gather();
        const int from = layer.indexOf(focused());
        if (from < 0) return {"(nothing focused)"};
        const std::vector<bool> reached = layer.reachable(from);
        std::vector<std::string> missing;
        for (std::size_t i = 0; i < reached.size(); ++i)
            if (!reached[i]) missing.push_back(layer.candidates[i].object->name());
        return missing;
    }
};

TEST_F(HomeKeysTest, EveryTabIsReachedFromTheFirstFocusByDirectionsAlone) {
    for (const char* tab : {"libraryBtn", "achievementBtn", "myWorkBtn", "settingBtn"}) {
        press(tab);
        key("Tab");
        ASSERT_NE(focused(), nullptr) << tab;
        EXPECT_EQ(unreachable(), std::vector<std::string>{}) << tab;
    }
    // Escape on another tab comes back to the library, with the focus on its button.
    key("Escape");
    EXPECT_TRUE(shown(GameObject::find("LibraryCanvas")));
    EXPECT_EQ(focused(), GameObject::find("libraryBtn"));
}

TEST_F(HomeKeysTest, EveryPopupTakesTheFocusAnswersEscapeAndGivesItBack) {
    auto* manager = hueworks::GameManager::instance.get();
    ASSERT_NE(manager, nullptr);
    const std::string image = user("drop.png");
    hueworks_test::TempFolder::write(image, png(20, 20, {40, 90, 220, 255}));
    struct Popup {
        const char* name;
        const char* tab;
        std::function<void()> open;
    };
    const std::vector<Popup> popups = {
        {"tutorialPopup", "libraryBtn", [] { GameObject::findIn("tutorialPopup", false)->setActive(true); }},
        {"versionPopup", "libraryBtn", [&] { manager->versionPopup->setActive(true); }},
        {"announcementUpdate", "libraryBtn",
         [] {
             Tamber::RemoteConfig rc = Tamber::RemoteConfig::CONFIG();
             rc.announcementContent = "New pictures";
             Tamber::RemoteConfig::setCONFIG(rc);
             engine::findObjectOfType<hueworks::AnnouncementUpdateController>()->showAnnouncementUpdate();
         }},
        {"CalendarCanvas", "achievementBtn", [this] { press("calendarBtn"); }},
        {"SpecialDealCanvas", "achievementBtn",
         [] {
             hueworks::AchievementManager::specialRewardPopup->getComponent<hueworks::ClaimDialogController>()
                 ->show();
         }},
        {"selectionPopup", "myWorkBtn", [this] { press("InProgressScroll/Content/1_1/Options"); }},
        {"importHelp", "myWorkBtn", [this] { press("importBtn"); }},
        {"importDialog", "myWorkBtn",
         [&] { engine::findObjectOfType<hueworks::ImportDialog>()->openFile(image); }},
    };
    for (const Popup& p : popups) {
        press(p.tab);
        key("Tab");
        GameObject* before = focused();
        ASSERT_NE(before, nullptr) << p.name;
        p.open();
        frames(30);  // opening animations and the import's preview
        GameObject* root = GameObject::findIn(p.name, false);
        ASSERT_TRUE(shown(root)) << p.name;
        EXPECT_TRUE(inside(focused(), root)) << p.name << ": the focus stayed outside";
        EXPECT_EQ(unreachable(), std::vector<std::string>{}) << p.name;
        key("Escape");
        frames(10);
        EXPECT_FALSE(shown(root)) << p.name << " is still open";
        EXPECT_EQ(focused(), before) << p.name;
    }
}

}  // namespace home_keys_test
