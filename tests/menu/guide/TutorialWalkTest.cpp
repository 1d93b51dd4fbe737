// A scripted walk through the whole guide on the shipped tutorial picture, with the mouse: from the
// home screen's offer on a fresh install to the guide hiding itself after the paint bucket.
#include <gtest/gtest.h>

#include <string>

#include "app/driver/GameCommands.h"
#include "engine/core/FindObjects.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/Pixel.h"
#include "game/boosters/SkillController.h"
#include "game/coloring/Player.h"
#include "host/driver/Driver.h"
#include "host/driver/DriverHost.h"
#include "host/driver/Script.h"
#include "menu/guide/TutorialPlay.h"
#include "scenes/TutorialScene.h"
#include "tests/menu/MenuFixture.h"
#include "tests/support/LayoutSweep.h"

namespace {

using hueworks::Tutorial;
using hueworks::TutorialPlay;

class WalkHost : public hueworks::host::DriverHost {
public:
    explicit WalkHost(engine::Engine& e) : engine_(e) {}
    engine::Engine& engine() override { return engine_; }
    void runFrame() override { engine_.step(1.0 / 60.0); }
    engine::Vector2 screenSize() const override { return {1080, 1920}; }
    bool saveScreenshot(const std::string&, std::string* error) override {
        *error = "no pixels here";
        return false;
    }

private:
    engine::Engine& engine_;
};

class TutorialWalkTest : public menu_test::MenuTest {
protected:
    WalkHost host{engine};
    hueworks::host::Driver driver{host};

    TutorialWalkTest() {
        engine::RenderModule::current().setScreenSize(1080, 1920);
        engine.scenes().registerScene("TutorialScene", hueworks::kTutorialBuildIndex,
                                      hueworks::buildTutorialScene);
        hueworks::app::registerGameCommands(driver);
    }
    void drive(const std::string& text) {
        hueworks::host::Script script;
        std::string error;
        ASSERT_TRUE(hueworks::host::Script::parse("walk.txt", text, script, &error)) << error;
        const auto result = driver.run(script);
        ASSERT_TRUE(result.ok) << result.message << "\n" << text;
    }
    TutorialPlay* guide() const { return engine::findObjectOfType<TutorialPlay>(); }
    std::string tapOn(const engine::GameObject* cell) const {
        const engine::Vector3 s = guide()->cam->worldToScreenPoint(cell->transform()->position());
        return "tap " + std::to_string(s.x) + " " + std::to_string(s.y) + "\nframes 2\n";
    }
    static std::string wheel(int notches, int dy) {
        std::string out;
        for (int i = 0; i < notches; ++i) out += "wheel-at 540 1100 " + std::to_string(dy) + "\n";
        return out;
    }
};

TEST_F(TutorialWalkTest, FromTheOfferToTheHiddenGuide) {
    loadMenu();
    drive(
        "expect PopupCanvas/tutorialPopup active\n"
        "click PopupCanvas/tutorialPopup/acceptBtn\n"
        "until-scene TutorialScene 5\n"
        "frames 5\n"
        "click TutorialPlay/startCard/startBtn\n"
        "frames 2\n");
    ASSERT_NE(guide(), nullptr);
    ASSERT_EQ(guide()->tutorialState, Tutorial::drag);

    drive("button-down 1 140 1100\nmove 400 1100\nmove 700 1100\nmove 1000 1100\nbutton-up 1\nframes 2\n");
    ASSERT_EQ(guide()->tutorialState, Tutorial::zoomIn)
        << "camera x " << guide()->cam->transform()->position().x;

    drive(wheel(14, 1) + "frames 2\n");
    ASSERT_EQ(guide()->tutorialState, Tutorial::zoomOut) << guide()->cam->orthographicSize();
    drive(wheel(14, -1) + "frames 40\n");
    ASSERT_EQ(guide()->tutorialState, Tutorial::coloring1) << guide()->cam->orthographicSize();

    drive("click ColorsBoardMask/ColorBtn_5\nframes 70\n");  // the hand takes 1 s to reach the cell
    ASSERT_EQ(guide()->tutorialState, Tutorial::coloring2);
    drive(tapOn(guide()->pixelColor5.get()));
    ASSERT_EQ(guide()->tutorialState, Tutorial::coloring3);
    drive("click ColorsBoardMask/ColorBtn_1\nframes 2\n");
    ASSERT_EQ(guide()->tutorialState, Tutorial::coloring4);

    drive("click bombBtn\nframes 70\n");
    ASSERT_EQ(guide()->tutorialState, Tutorial::usingItems1);
    ASSERT_TRUE(guide()->skillControler->isBombing);
    drive(tapOn(guide()->pixelColor5.get()));
    ASSERT_EQ(guide()->tutorialState, Tutorial::usingItems2);

    drive("click paintBtn\nframes 70\n");
    ASSERT_TRUE(guide()->skillControler->isPainting);
    drive(tapOn(guide()->pixelColor5.get()) + "expect TutorialPlay inactive\n");
    // The guide ends with a line of praise that points on to the library, for a few seconds.
    drive("expect TutorialPraise/praise visible\n");
    auto* praise = engine::GameObject::find("TutorialPraise/praise/Text")->getComponent<engine::Text>();
    EXPECT_NE(praise->text().find("library"), std::string::npos) << praise->text();
    drive("wait " + std::to_string(TutorialPlay::kPraiseSeconds + 0.2f) +
          "\nexpect TutorialPraise/praise hidden\n");

    // Home again by the back button: the rebuilt home screen makes no second offer in this run.
    drive(
        "click GamePlayCanvas/backBtn\n"
        "until-scene GameMenu 5\n"
        "frames 3\n"
        "expect PopupCanvas/tutorialPopup inactive\n");
}

}  // namespace

// The guide's screen at every window size: its start card and the coloring widgets fit, and the guide
// starts from the card in a desktop window too.
TEST_F(TutorialWalkTest, TheGuideFitsEveryWindowAndStartsFromItsCard) {
    loadMenu();
    drive(
        "click PopupCanvas/tutorialPopup/acceptBtn\n"
        "until-scene TutorialScene 5\n"
        "frames 5\n");
    auto options = [] {
        engine::LayoutAuditOptions o;
        o.keepClear = engine::Camera::main()->pixelRect();  // the board's free rectangle
        o.mayCover = {"TutorialPlay"};                      // the guide's card, dims and hands stand over it
        return o;
    };
    const auto problems = testing_support::sweepLayout(engine, options);
    EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
    engine::RenderModule::current().setScreenSize(1280, 800);
    drive("frames 2\nclick TutorialPlay/startCard/startBtn\nframes 2\n");
    EXPECT_EQ(guide()->tutorialState, Tutorial::drag);
}
