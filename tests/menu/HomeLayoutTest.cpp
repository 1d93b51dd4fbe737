// The home scene against the window: every screen and popup fits at every size of the table (the
// layout audit), a resize re-lays it in the same frame, and a player reaches what matters by clicks
// at screen positions in the default window and in a landscape desktop window.
#include <gtest/gtest.h>

#include <functional>

#include "achievements/Star.h"
#include "engine/math/Contrast.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiModule.h"
#include "game/storage/DisplaySettings.h"
#include "game/storage/GameManager.h"
#include "game/storage/LoadingScreen.h"
#include "game/storage/MyPictures.h"
#include "game/theme/Theme.h"
#include "menu/LibraryFooter.h"
#include "menu/MenuUIController.h"
#include "menu/guide/TutorialChecker.h"
#include "menu/kit/MenuArt.h"
#include "menu/mywork/selectionPopup.h"
#include "menu/settings/AnnouncementUpdateController.h"
#include "scenes/SettingScene.h"
#include "scenes/SplashScene.h"
#include "sdk/RemoteConfig.h"
#include "tests/menu/MenuFixture.h"
#include "tests/support/LayoutSweep.h"

using hueworks::GameManager;
using hueworks::MenuUIController;
using hueworks_test::TempFolder;

namespace {

class HomeLayoutTest : public menu_test::MenuTest {
protected:
    HomeLayoutTest() {
        engine.scenes().registerScene("TutorialScene", 3, [](engine::Scene&) {});
    }

    void resize(int w, int h) {
        engine::Screen::setSize(w, h);
        engine.get<engine::RenderModule>().setScreenSize(w, h);
    }
    // A returning player's home: the first load makes the folders (and offers the guide), the second
    // is an ordinary start; past the first tab selection.
    void openHome() {
        loadMenu();
        loadMenu();
        frames(15);
    }
    static engine::GameObject* object(const std::string& path) {
        engine::GameObject* go = engine::GameObject::findIn(path, false);
        EXPECT_NE(go, nullptr) << path;
        return go;
    }
    static engine::Rect rectOf(const std::string& path) {
        engine::GameObject* go = object(path);
        auto* rt = go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
        return rt ? rt->worldRect() : engine::Rect{};
    }
    // Presses and releases at the object's centre on screen, which must be inside the window.
    void click(const std::string& path) {
        const engine::Rect r = rectOf(path);
        const engine::Vector2 p{r.x + r.width / 2, r.y + r.height / 2};
        ASSERT_TRUE(p.x > 0 && p.y > 0 && p.x < engine::Screen::width() && p.y < engine::Screen::height())
            << path << " is off screen at " << p.x << ", " << p.y;
        engine.input().queueMouseDown(0, p);
        frames(1);
        engine.input().queueMouseUp(0, p);
        frames(2);
    }
    static void enableCanvas(const std::string& path) {
        if (engine::GameObject* go = object(path)) go->getComponent<engine::Canvas>()->setEnabled(true);
    }
    static MenuUIController* tabs() { return MenuUIController::instance.get(); }
    // Texts shown smaller than 14 pixels (icon glyphs aside), as "path: size".
    std::vector<std::string> smallTexts() {
        std::vector<engine::UiVisible> visible;
        engine.get<engine::UiModule>().collect(visible);
        std::vector<std::string> small;
        for (const engine::UiVisible& v : visible) {
            auto* text = dynamic_cast<const engine::Text*>(v.graphic);
            if (!text || text->fontId() == hueworks::MenuArt::kIconFont || text->drawColor().a < 0.01f ||
                text->displayedText().empty() || (v.clip && (v.clip->width < 1 || v.clip->height < 1)))
                continue;
            if (text->shownPixelSize() < 14)
                small.push_back(text->gameObject()->name() + ": " + std::to_string(text->shownPixelSize()));
        }
        return small;
    }
    // Three pictures in My Work: two started, one finished; and one of the player's own.
    void progressPicture() {
        hueworks::PixelImage own(6, 6, {255, 255, 255, 255});
        own.set(2, 3, {204, 0, 0, 255});
        ownPicture = hueworks::MyPictures::add(own);
        for (const char* name : {"1_1", "1_2", "1_3"})
            TempFolder::write(user(std::string("ProgressArts/Animal/") + name + ".png"),
                              png(8, 8, {40, 160, 90, 255}));
        TempFolder::write(user("ProgressArts/Animal/DoneData/PictureDoneData"), "1_3\n");
    }
    void openOwnPictureOptions() { tile(hueworks::MyPictures::kCategory, ownPicture)->popup(); }
    std::string ownPicture;
};

struct ScreenState {
    const char* name;
    std::function<void()> open;
};

TEST_F(HomeLayoutTest, EveryScreenAndPopupFitsEveryWindow) {
    progressPicture();
    const ScreenState states[] = {
        {"welcome card", [this] { object("tutorialPopup")->setActive(true); }},
        {"library", [] {}},
        {"library, another category", [this] { library()->OnHeaderBtnClick(2); }},
        {"awards", [] { tabs()->AchievementSelected(); }},
        {"claim dialog",
         [] {
             tabs()->AchievementSelected();
             enableCanvas("SpecialDealCanvas");
         }},
        {"calendar", [this] { object("CalendarCanvas")->setActive(true); }},
        {"my work", [] { tabs()->MyWorkSelected(); }},
        {"picture options",
         [] {
             tabs()->MyWorkSelected();
             enableCanvas("selectionPopup");
         }},
        {"own picture's options", [this] { openOwnPictureOptions(); }},
        {"remove confirmation",
         [this] {
             openOwnPictureOptions();
             engine::findObjectOfType<hueworks::selectionPopup>()->removeBtnClick();
         }},
        {"settings", [] { tabs()->SettingSelected(); }},
        {"update popup", [this] { object("versionPopup")->setActive(true); }},
        {"announcement",
         [] {
             Tamber::RemoteConfig rc = Tamber::RemoteConfig::CONFIG();
             rc.announcementContent = "New pictures!\\nFlowers and dinosaurs.";
             Tamber::RemoteConfig::setCONFIG(rc);
             engine::findObjectOfType<hueworks::AnnouncementUpdateController>()->showAnnouncementUpdate();
         }},
        {"loading", [] { hueworks::LoadingScreen::instance->gameObject()->setActive(true); }},
    };
    for (const ScreenState& state : states) {
        SCOPED_TRACE(state.name);
        resize(1080, 1920);
        openHome();
        state.open();
        frames(2);
        const auto problems = testing_support::sweepLayout(engine);
        EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
        // Readable in the default window: no text under 14 pixels.
        resize(540, 960);
        frames(2);
        EXPECT_TRUE(smallTexts().empty()) << testing::PrintToString(smallTexts());
        hueworks::LoadingScreen::instance->gameObject()->setActive(false);
    }
}

}  // namespace

TEST_F(HomeLayoutTest, TheSplashAndTheSettingsSceneFitEveryWindow) {
    engine.scenes().registerScene(hueworks::kSettingSceneName, hueworks::kSettingSceneBuildIndex,
                                  hueworks::buildSettingScene);
    engine.scenes().registerScene("SplashLook", 0, [](engine::Scene&) { hueworks::buildSplashCanvas(); });
    for (const char* scene : {"SplashLook", hueworks::kSettingSceneName}) {
        SCOPED_TRACE(scene);
        engine.scenes().loadSceneNow(scene);
        frames(2);
        const auto problems = testing_support::sweepLayout(engine);
        EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
    }
}

struct Window {
    int width, height;
};

// A player in the default window and in a landscape desktop window.
class HomePlayerTest : public HomeLayoutTest, public testing::WithParamInterface<Window> {
protected:
    HomePlayerTest() { resize(GetParam().width, GetParam().height); }
};

TEST_P(HomePlayerTest, StartsTheGuideFromTheWelcomeCard) {
    loadMenu();  // a fresh install: the offer comes with the first home screen
    frames(15);
    ASSERT_TRUE(object("tutorialPopup")->activeInHierarchy());
    click("tutorialPopup/Card/acceptBtn");
    frames(4);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "TutorialScene");
    EXPECT_EQ(GameManager::instance->category, "Tutorial");
}

TEST_P(HomePlayerTest, ReachesEveryTabAndOpensAPictureOfAnotherCategory) {
    openHome();
    const std::pair<const char*, engine::Canvas*> screens[] = {
        {"achievementBtn", tabs()->AchievementCanvas.get()},
        {"myWorkBtn", tabs()->MyWorkCanvas.get()},
        {"settingBtn", tabs()->SettingCanvas.get()},
        {"libraryBtn", tabs()->LibraryCanvas.get()}};
    for (const auto& [button, screen] : screens) {
        click(std::string("LibraryFooter/") + button);
        EXPECT_TRUE(screen->enabled()) << button;
    }
    click("LibraryHeaderLocation/Content/Animal");
    EXPECT_TRUE(page("Animal")->gameObject()->activeSelf());
    std::string first;  // the first open picture in the page's order, in its top rows
    for (auto* t : tiles("Animal"))
        if (first.empty() && !t->isLocked) first = t->buttonName;
    click("PageContainer/Animal/Content/" + first);
    frames(4);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "GameScene");
    EXPECT_EQ(GameManager::instance->category, "Animal");
    EXPECT_EQ(GameManager::instance->pictureName, first);
}

std::string windowName(const testing::TestParamInfo<Window>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}
void PrintTo(const Window& w, std::ostream* os) {
    *os << w.width << "x" << w.height;
}

INSTANTIATE_TEST_SUITE_P(Windows, HomePlayerTest, testing::Values(Window{540, 960}, Window{1280, 800}),
                         windowName);

// Dragging a window from a phone shape to a desktop one: the tab bar becomes a rail, the library
// takes more columns and the welcome card stays whole, in the frame of the resize.
TEST_F(HomeLayoutTest, AResizeReLaysTheHomeInTheSameFrame) {
    resize(540, 960);
    openHome();
    auto* grid = page("Alphabet")->scrollContent->gameObject()->getComponent<engine::GridLayoutGroup>();
    EXPECT_EQ(grid->constraintCount(), 2);
    EXPECT_NEAR(rectOf("LibraryFooter").width, 540, 0.5f);
    resize(1280, 800);
    frames(1);
    const engine::Rect rail = rectOf("LibraryFooter");
    EXPECT_NEAR(rail.height, 800, 0.5f);
    EXPECT_LT(rail.width, 200);
    EXPECT_EQ(grid->constraintCount(), 4);
    EXPECT_GE(rectOf("LibraryCanvas").xMin(), rail.xMax() - 0.5f);
    object("tutorialPopup")->setActive(true);
    frames(1);
    const engine::Rect card = rectOf("tutorialPopup/Card");
    EXPECT_GE(card.yMin(), 0);
    EXPECT_LE(card.yMax(), 800);
    resize(540, 960);
    frames(1);
    EXPECT_NEAR(rectOf("LibraryFooter").width, 540, 0.5f);
    EXPECT_EQ(grid->constraintCount(), 2);
}

// The achievement screen uses the window: one card a row on a phone, two side by side from a landscape
// desktop window up (smaller cards rather than one narrow column), the list right under the title, and
// by night an unearned star sinks into its card instead of shining like an earned one.
TEST_F(HomeLayoutTest, TheAchievementCardsFillTheWindowAndUnearnedStarsStayDimByNight) {
    const struct {
        Window window;
        int columns;
    } cases[] = {{{360, 640}, 1}, {{540, 960}, 1}, {{1280, 800}, 2}, {{1920, 1080}, 2}, {{2560, 1080}, 2}};
    resize(540, 960);
    openHome();
    click("LibraryFooter/achievementBtn");
    for (const auto& c : cases) {
        const std::string at = std::to_string(c.window.width) + "x" + std::to_string(c.window.height);
        resize(c.window.width, c.window.height);
        frames(2);
        const engine::Rect first = rectOf("Pixel Fan"), second = rectOf("Color Master");
        const bool sideBySide = std::abs(first.yMax() - second.yMax()) < 1;
        EXPECT_EQ(sideBySide ? 2 : 1, c.columns) << at;
        EXPECT_FALSE(first.overlaps(second)) << at;
        const engine::Rect list = rectOf("AchievementCanvas/Screen/Body");
        EXPECT_GE(first.xMin(), list.xMin() - 0.5f) << at;
        EXPECT_LE(second.xMax(), list.xMax() + 0.5f) << at;
        // No empty band between the title block's description and the first card.
        const engine::Rect description = rectOf("AchievementCanvas/Screen/TitleBlock/Description");
        EXPECT_LT(description.yMin() - first.yMax(), 0.05f * c.window.height) << at;
    }
    resize(540, 960);
    hueworks::DisplaySettings::setNightMode(true);
    frames(2);
    auto* star = engine::GameObject::find("Pixel Fan/bottomArea")->transform()->getChild(0);
    auto* unlit = star->gameObject()->getComponent<engine::Image>();
    ASSERT_FALSE(star->gameObject()->getComponent<hueworks::Star>()->lit());
    const engine::Color card = hueworks::Theme::current()[hueworks::UiRole::Surface];
    const float lum = engine::relativeLuminance(unlit->color().toBytes());
    EXPECT_LT(engine::contrastRatio(unlit->color().toBytes(), card.toBytes()), 2.f) << "close to the card";
    EXPECT_LT(lum, 0.25f) << "far from a lit star's gold";
    hueworks::DisplaySettings::setNightMode(false);
}

// A tile's options button stands under its picture, never over a corner of it, and beside a started
// picture's bar: in My Work and on the player's own pictures' library page, in a phone's window and a
// desktop one.
TEST_F(HomeLayoutTest, TheOptionsButtonCoversNoPartOfItsPicture) {
    progressPicture();
    TempFolder::write(user("ProgressArts/MyPictures/" + ownPicture + ".png"), png(6, 6, {204, 0, 0, 255}));
    TempFolder::write(user("ProgressArts/MyPictures/ColoredData/" + ownPicture), "21\n");
    auto check = [&](const std::string& where) {
        int checked = 0;
        for (auto* holder : engine::findObjectsOfType<hueworks::PictureHolderBtn>()) {
            engine::GameObject* options = holder->child(hueworks::PictureHolderBtn::OptionsChild);
            if (!options->activeInHierarchy() || !holder->image) continue;
            ++checked;
            const engine::Rect button =
                static_cast<engine::RectTransform*>(options->transform())->worldRect();
            EXPECT_FALSE(button.overlaps(holder->image->rectTransform()->worldRect()))
                << holder->buttonName << " in " << where;
            engine::Transform* bar = holder->transform()->getChild(hueworks::PictureHolderBtn::ProgressChild);
            if (bar->gameObject()->activeInHierarchy()) {
                EXPECT_FALSE(button.overlaps(static_cast<engine::RectTransform*>(bar)->worldRect()))
                    << holder->buttonName << "'s bar in " << where;
            }
        }
        return checked;
    };
    for (auto [w, h] : {std::pair{540, 960}, {1280, 800}}) {
        const std::string at = std::to_string(w) + "x" + std::to_string(h);
        resize(w, h);
        openHome();
        library()->showCategory(hueworks::MyPictures::kCategory);
        frames(2);
        EXPECT_EQ(check("the library at " + at), 1);
        click("LibraryFooter/myWorkBtn");
        frames(2);
        EXPECT_GE(check("My Work at " + at), 3);
    }
}
