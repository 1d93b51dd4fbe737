#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Ui.h"
#include "tests/host/DriverFixture.h"

using host_tests::DriverTest;
using Strings = std::vector<std::string>;

TEST_F(DriverTest, PointerCommandsPressAndReleaseOnSeparateFrames) {
    ASSERT_EQ(run("tap 10 20\ndown 1 2\nmove 3 4\nup\n"), "");
    // The recorder has no entry for plain movement; move shows only in the release happening at
    // 3,4.
    EXPECT_EQ(log, (Strings{"down 10,20", "up 10,20", "down 1,2", "up 3,4"}));
    // tap takes two frames, one for the press and one for the release; down, move and up take one
    // each, so 2 + 3 = 5.
    EXPECT_EQ(host.framesRun, 5);
}

TEST_F(DriverTest, TouchesDerivePhasesFromTheFingerSets) {
    ASSERT_EQ(run("touches 1 1\ntouches 1 1 5 5\ntouches 2 1 5 5\ntouches 5 5\ntouches\nframes 1\n"), "");
    EXPECT_EQ(log, (Strings{"touch 0 began 1,1", "touch 0 stationary 1,1", "touch 1 began 5,5",
                            "touch 0 moved 2,1", "touch 1 stationary 5,5",
                            // finger ids follow argument order, so the first pair is finger 0 again
                            "touch 0 moved 5,5", "touch 1 ended 5,5", "touch 0 ended 5,5"}));
}

TEST_F(DriverTest, KeysScrollAndApplicationEvents) {
    ASSERT_EQ(run("key Return\nkey Shift+Tab\nscroll -2\nfocus off\npause on\npause off\nfocus on\n"), "");
    EXPECT_EQ(log,
              (Strings{"key+ Return", "key- Return", "key+ Tab", "key+ Left Shift", "key- Tab",
                       "key- Left Shift", "scroll -2", "focus off", "pause on", "pause off", "focus on"}));
}

TEST_F(DriverTest, WaitRunsGameTimeAndFramesCounts) {
    ASSERT_EQ(run("frames 3\nwait 0.5\n"), "");
    // At 1/60 s a frame, 0.5 s takes 30 frames on top of the 3 requested.
    EXPECT_EQ(host.framesRun, 3 + 30);
    EXPECT_NEAR(host.engine_.time().time, 33.0 / 60.0, 1e-6);
}

TEST_F(DriverTest, WaitFailsInsteadOfHangingWhenGameTimeIsFrozen) {
    // At scale 0 the game clock stands still however many frames run, so a wait that only watched
    // the clock would never end.
    host.engine_.time().timeScale = 0;
    EXPECT_EQ(run("wait 1\n"), "t.txt:1: game time does not advance (time scale 0?)");
}

TEST_F(DriverTest, ExpectStatesTable) {
    auto* parent = engine::GameObject::create("Panel");
    engine::GameObject::create("Label", parent->transform());
    engine::GameObject::create("Off")->setActive(false);
    parent->setActive(false);
    struct Case {
        std::string line, error;
    } cases[] = {
        {"expect Recorder active", ""},
        {"expect Panel/Label inactive", ""},
        {"expect Off inactive", ""},
        {"expect Nothing missing", ""},
        {"expect Recorder visible", ""},
        {"expect Panel/Label hidden", ""},
        {"expect Nothing hidden", ""},
        {"expect Recorder inactive", "t.txt:1: 'Recorder' is active, expected inactive"},
        {"expect Nothing active", "t.txt:1: 'Nothing' is missing, expected active"},
        {"expect Off visible", "t.txt:1: 'Off' is inactive and hidden, expected visible"},
        {"expect Recorder shown",
         "t.txt:1: expected active, inactive, missing, visible or hidden, not 'shown'"},
        {"expect Recorder", "t.txt:1: usage: expect PATH active|inactive|missing|visible|hidden"},
    };
    for (const auto& c : cases) EXPECT_EQ(run(c.line), c.error) << c.line;
}

TEST_F(DriverTest, ScenesAreAwaitedAndChecked) {
    host.engine_.scenes().registerScene("B", 1, [](engine::Scene&) {});
    EXPECT_EQ(run("expect-scene A\n"), "");
    EXPECT_EQ(run("expect-scene B\n"), "t.txt:1: scene 'B' is not loaded (loaded: 'A')");
    // expect-scene judges the present moment, while until-scene keeps running frames until the
    // scene appears or the given time is up.
    EXPECT_EQ(run("until-scene B 0.5\n"), "t.txt:1: scene 'B' not loaded after 0.5 s (loaded: 'A')");
    // The load is only requested here; until-scene supplies the frames it needs, after which
    // expect-scene passes.
    host.engine_.scenes().loadScene("B");
    EXPECT_EQ(run("until-scene B\nexpect-scene B\n"), "");
}

TEST_F(DriverTest, ClickTapsAWorldObjectThroughTheMainCameraAndRefusesAbsentOnes) {
    engine::GameObject::create("Main Camera")->addComponent<engine::Camera>();
    engine::GameObject::create("Target")->transform()->setPosition({1, -2, 0});
    engine::GameObject::create("Hidden")->setActive(false);
    // 1920 px for 10 units: 192 px per unit around the screen centre (540, 960).
    ASSERT_EQ(run("click Target\n"), "");
    // x is 540 + 1 × 192 = 732 and y is 960 - 2 × 192 = 576, so screen y grows upward.
    EXPECT_EQ(log, (Strings{"down 732,576", "up 732,576"}));
    EXPECT_EQ(run("click Hidden\n"), "t.txt:1: 'Hidden' is inactive");
    EXPECT_EQ(run("click Gone\n"), "t.txt:1: 'Gone' is missing");
}

TEST_F(DriverTest, BadLinesFailAtTheirLineAndUnknownCommandsFailBeforeAnyFrame) {
    EXPECT_EQ(run("frames 2\nfly 1\n"), "t.txt:2: unknown command 'fly'");
    EXPECT_EQ(host.framesRun, 0);
    struct Case {
        std::string line, error;
    } cases[] = {
        {"tap 1", "t.txt:1: usage: tap X Y"},
        {"tap 1 y", "t.txt:1: Y must be a number, not 'y'"},
        {"frames -1", "t.txt:1: N must not be negative"},
        {"frames 1.5", "t.txt:1: N must be a whole number, not '1.5'"},
        {"touches 1 2 3", "t.txt:1: touches needs pairs of coordinates"},
        {"focus maybe", "t.txt:1: expected on or off, not 'maybe'"},
        {"wait nan", "t.txt:1: SECONDS must be a number, not 'nan'"},
        {"screenshot out.png", "t.txt:1: screenshot: no pixels here"},
        {"expect-text Recorder", "t.txt:1: usage: expect-text PATH TEXT"},
        {"expect-text Recorder x", "t.txt:1: 'Recorder' shows no text"},
        {"resize 0 800", "t.txt:1: resize: W and H must be whole pixels from 64 to 16384"},
        {"resize 1280.5 800", "t.txt:1: resize: W and H must be whole pixels from 64 to 16384"},
        {"resize 1280", "t.txt:1: usage: resize W H"},
    };
    for (const auto& c : cases) EXPECT_EQ(run(c.line), c.error) << c.line;
}

TEST_F(DriverTest, QuitStopsTheScriptAndGameCommandsJoinTheTable) {
    std::vector<std::string> seen;
    driver.registerCommand("open", "CATEGORY NAME", [&](hueworks::host::Driver& d, const auto& l) {
        d.expectArgs(l, 2, 2);
        seen.push_back(l.args[0] + "/" + l.args[1]);
    });
    EXPECT_EQ(run("open Animal cat\nquit\nopen never here\n"), "");
    EXPECT_EQ(seen, (Strings{"Animal/cat"}));
    EXPECT_EQ(run("open Animal\n"), "t.txt:1: usage: open CATEGORY NAME");
    driver.registerCommand("quit-game", "",
                           [](hueworks::host::Driver& d, const auto&) { d.engine().quit(); });
    EXPECT_EQ(run("quit-game\nopen never here\n"), "") << "the script ends when the game quits";
    EXPECT_EQ(seen.size(), 1u);
}

namespace {
// Publishes its text through describe, the route by which both expect-text and dump get to see a
// component they know nothing about.
class Label : public engine::Component {
public:
    std::string text;
    void describe(nlohmann::json& out) const override { out["text"] = text; }
};
}  // namespace

TEST_F(DriverTest, ExpectTextReadsTheObjectOrItsFirstDescribedChild) {
    auto* button = engine::GameObject::create("PlayBtn");
    auto* label = engine::GameObject::create("Caption", button->transform());
    label->addComponent<Label>()->text = "Play  now";
    // PlayBtn has no text of its own, so the first line finds its child's. The double space must
    // survive with or without quotes.
    EXPECT_EQ(run("expect-text PlayBtn Play  now\nexpect-text PlayBtn/Caption \"Play  now\"\n"), "");
    EXPECT_EQ(run("expect-text PlayBtn Stop"), "t.txt:1: 'PlayBtn' shows \"Play  now\", expected \"Stop\"");
}

TEST_F(DriverTest, DumpWritesTheObjectTreeWithDescribedFields) {
    auto* board = engine::GameObject::create("Board");
    board->transform()->setPosition({1, 2, 0});
    auto* cell = engine::GameObject::create("Cell", board->transform());
    cell->addComponent<Label>()->text = "7";
    cell->setActive(false);
    std::string path = ::testing::TempDir() + "driver-dump.json";
    ASSERT_EQ(run("dump " + path), "");
    auto text = engine::FileSystem::readAllText(path);
    ASSERT_TRUE(text);
    auto j = nlohmann::json::parse(*text);
    const auto& objects = j["scenes"][0]["objects"];
    EXPECT_EQ(j["scenes"][0]["name"], "A");
    EXPECT_EQ(objects[0]["name"], "Recorder");
    const auto& b = objects[1];
    EXPECT_EQ(b["position"], nlohmann::json({1.0, 2.0, 0.0}));
    EXPECT_EQ(b["children"][0]["name"], "Cell");
    EXPECT_EQ(b["children"][0]["active"], false);
    EXPECT_EQ(b["children"][0]["components"][0],
              nlohmann::json({{"type", "Label"}, {"enabled", true}, {"text", "7"}}));
    EXPECT_EQ(run("dump /nonexistent-folder/x.json"),
              "t.txt:1: dump: cannot write '/nonexistent-folder/x.json'");
}

TEST_F(DriverTest, UiRectanglesAreClickedAtTheirCentreAndDisabledCanvasesHide) {
    engine::Canvas* canvas = engine::Ui::pixelCanvas("Canvas");
    engine::RectTransform* panel = engine::Ui::rect("Panel", canvas->transform(), {200, 100});
    panel->setAnchoredPosition({100, -300});  // centre (640, 660) on 1080x1920
    auto* inner = engine::GameObject::createWith(std::make_unique<engine::RectTransform>(), "Inner", panel);
    inner->addComponent<engine::Canvas>();
    host.engine_.step(1.0 / 60.0);
    ASSERT_EQ(run("click Panel\nexpect Canvas/Panel/Inner visible\n"), "");
    EXPECT_EQ(log, (Strings{"down 640,660", "up 640,660"}));
    inner->getComponent<engine::Canvas>()->setEnabled(false);
    EXPECT_EQ(run("expect Inner hidden\nexpect Panel visible\n"), "");
    canvas->setEnabled(false);
    EXPECT_EQ(run("expect Panel visible\n"), "t.txt:1: 'Panel' is active and hidden, expected visible");
}

TEST_F(DriverTest, SlidersAreDraggedAndListsScrolledByPath) {
    engine::Canvas* canvas = engine::Ui::pixelCanvas("Canvas");
    engine::RectTransform* track = engine::Ui::rect("Volume", canvas->transform(), {400, 40});
    track->gameObject()->addComponent<engine::Image>();
    auto* slider = track->gameObject()->addComponent<engine::Slider>();
    slider->setMaxValue(10);
    engine::RectTransform* list = engine::Ui::rect("List", canvas->transform(), {300, 300});
    list->setAnchoredPosition({0, -500});
    list->gameObject()->addComponent<engine::Image>();
    int scrolls = 0;
    struct WheelProbe : engine::Behaviour {
        int* seen = nullptr;
        void update() override {
            if (engine::Input::mouseScrollDelta().y != 0 && engine::Input::mousePosition().y < 960) ++*seen;
        }
    };
    list->gameObject()->addComponent<WheelProbe>()->seen = &scrolls;
    host.engine_.step(1.0 / 60.0);
    ASSERT_EQ(run("drag Volume 200 0\nscroll-over List -3\n"), "");
    EXPECT_FLOAT_EQ(slider->value(), 10);  // from the middle to the right end
    EXPECT_EQ(scrolls, 1);
    EXPECT_EQ(run("drag Nowhere 1 1\n"), "t.txt:1: 'Nowhere' is missing");
}

TEST_F(DriverTest, ResizeChangesTheScreenAndCanvasesRefitInTheNextFrame) {
    host.engine_.get<engine::RenderModule>().setScreenSize(540, 960);
    engine::Canvas* canvas = engine::Ui::canvas("Design");
    ASSERT_EQ(run("resize 1280 800\n"), "");
    EXPECT_EQ(engine::Screen::width(), 1280);
    EXPECT_EQ(engine::Screen::height(), 800);
    EXPECT_EQ(engine::Ui::size(canvas), (engine::Vector2{1920, 1200}));
}
