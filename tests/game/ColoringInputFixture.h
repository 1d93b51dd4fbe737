/*
 * Assembles a small coloring scene by hand and plays scripted input into it at a fixed frame rate.
 * The constructor sets the screen size, the haptics device and the driver's game commands; a test
 * then calls writePicture and after it openScene, whose scene callback runs build and buildUi and
 * fills the component pointers. From there drive passes commands to the driver, which reaches the
 * engine through the host, and the coordinate helpers turn cells into screen points for those
 * commands. The pointers are null until openScene has run, so helpers that use them must wait for
 * it.
 */
#pragma once
// A coloring scene as the gestures and boosters see it: "Main Camera" with the zoom control, the pan
// area, the grid of a generated picture, "Player" with the painter and the boosters, a palette bar
// widget at the bottom of the screen and the zoom slider. Input goes through the scripted driver's
// pointer and touch commands.
#include <functional>
#include <string>

#include "app/driver/GameCommands.h"
#include "engine/core/Scene.h"
#include "engine/io/FileSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/Importer.h"
#include "game/Pixel.h"
#include "game/Player.h"
#include "game/RayCastControll.h"
#include "game/SkillController.h"
#include "game/SliderZoom.h"
#include "game/ZoomInZoomOut.h"
#include "game/picture/PixelGrid.h"
#include "host/driver/Driver.h"
#include "platform/haptics/FakeHaptics.h"
#include "platform/haptics/Haptics.h"
#include "tests/game/support/GameFixture.h"

namespace hueworks_test {

// Keeps a reference to the engine, which must therefore outlive it. No window stands behind it: a
// frame is one engine step.
class FixtureHost : public hueworks::host::DriverHost {
public:
    explicit FixtureHost(engine::Engine& e) : engine_(e) {}
    engine::Engine& engine() override { return engine_; }
    // A fixed step instead of the wall clock keeps gesture timing repeatable: 30 frames are half a
    // second of engine time.
    void runFrame() override { engine_.step(1.0 / 60.0); }
    engine::Vector2 screenSize() const override { return {kWidth, kHeight}; }
    // Screenshots are refused with a message; error is written without a check, so the caller must
    // pass a string.
    bool saveScreenshot(const std::string&, std::string* error) override {
        *error = "no pixels here";
        return false;
    }
    // The constructor gives the render module the same size, so script coordinates and the camera
    // share one pixel space. At orthographic size 1.5 the 1000 pixels of height show 3 world
    // units, about 333 pixels a unit.
    static constexpr float kWidth = 500, kHeight = 1000;

private:
    engine::Engine& engine_;
};

class ColoringInputTest : public GameTest {
protected:
    // The colour of the pixel at (column from the left, row from the top); the top-right one is always white.
    using Painter = std::function<engine::Color32(int column, int row)>;

    // Not owned: build points these at objects of the scene it is making, and a further load sets
    // them anew.
    hueworks::Player* player = nullptr;
    hueworks::Importer* importer = nullptr;
    hueworks::ZoomInZoomOut* zoom = nullptr;
    hueworks::RayCastControll* painter = nullptr;
    hueworks::SkillController* skills = nullptr;
    hueworks::SliderZoom* sliderZoom = nullptr;
    engine::Camera* camera = nullptr;
    engine::ParticleSystem* burst = nullptr;
    engine::SpriteRenderer* panArea = nullptr;
    engine::RectTransform* paletteBar = nullptr;
    platform::FakeHaptics* haptics = nullptr;
    // Declared before the driver because members are built in declaration order and the driver's
    // initialiser takes the host.
    FixtureHost host{engine};
    hueworks::host::Driver driver{host};

    ColoringInputTest() {
        engine::RenderModule::current().setScreenSize(static_cast<int>(FixtureHost::kWidth),
                                                      static_cast<int>(FixtureHost::kHeight));
        auto device = std::make_unique<platform::FakeHaptics>();
        // Taken before the move, which leaves the unique_ptr empty; the Haptics service owns the
        // device from then on.
        haptics = device.get();
        engine.get<platform::Haptics>().setDevice(std::move(device));
        hueworks::app::registerGameCommands(driver);
    }

    // The painter is not asked for the corner pixel: in a 5-wide picture that is column 4 of row
    // 0, which indexAt maps to cell 0 * 5 + (5 - 1 - 4) = 0.
    void writePicture(int w, int h, const Painter& colour) {
        std::vector<engine::Color32> rows;
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col)
                rows.push_back(row == 0 && col == w - 1 ? engine::Color32{255, 255, 255, 255}
                                                        : colour(col, row));
        engine::FileSystem::createDirectory(user("DefaultArts/Animal"));
        ASSERT_TRUE(engine::FileSystem::writeAllBytes(user("DefaultArts/Animal/1_1.png"),
                                                      engine::PngCodec::encode(w, h, rows.data())));
    }

    // Opens the picture with the camera at size cameraSize over a pan area of mapW x mapH world units.
    void openScene(float cameraSize = 1.5f, float mapW = 8, float mapH = 12) {
        // A manager that the test made beforehand is kept, with the picture it has selected.
        if (!hueworks::GameManager::instance) {
            makeManager(false);
            hueworks::GameManager::instance->setCurrentPicture("Animal", "1_1");
        }
        // The sizes are captured by value because the scene registry keeps the callback, and a
        // later load would otherwise read parameters that are gone.
        engine.scenes().registerScene("GameScene", 2,
                                      [=, this](engine::Scene&) { build(cameraSize, mapW, mapH); });
        engine.scenes().loadSceneNow("GameScene");
        frames(2);
        // What the controller's set-up does: the pan area's limits, then the camera at the centre.
        zoom->setUpMapSize(cameraSize);
        camera->transform()->setPosition({0, 0, -10});
    }

    void build(float cameraSize, float mapW, float mapH) {
        auto* camObj = engine::GameObject::create("Main Camera");
        camObj->transform()->setPosition({0, 0, -10});
        camera = camObj->addComponent<engine::Camera>();
        zoom = camObj->addComponent<hueworks::ZoomInZoomOut>();
        zoom->maxCameraSize = cameraSize;

        auto* map = engine::GameObject::create("bg_map");
        panArea = map->addComponent<engine::SpriteRenderer>();
        // One texel is enough: the pan area's extent comes from setSize, so mapW and mapH hold
        // whatever the texture measures.
        auto texture = std::make_shared<engine::Texture2D>(1, 1);
        panArea->setSprite(engine::Sprite::create(texture));
        panArea->setSize({mapW, mapH});
        zoom->pictureRenderer = panArea;

        auto* burstObj = engine::GameObject::create("particleSystem_longclick");
        burst = burstObj->addComponent<engine::ParticleSystem>();
        zoom->particleSystem_longclick = burst;

        auto* game = engine::GameObject::create("Game");
        engine::GameObject::create("bg_zoom", game->transform());
        auto* root = engine::GameObject::create("picture", game->transform());
        auto* protector = engine::GameObject::create("disableProtector");

        auto* playerObj = engine::GameObject::create("Player");
        player = playerObj->addComponent<hueworks::Player>();
        painter = playerObj->addComponent<hueworks::RayCastControll>();
        skills = playerObj->addComponent<hueworks::SkillController>();
        auto* imp = engine::GameObject::create("Importer")->addComponent<hueworks::Importer>();
        player->importer = imp;
        player->pictureObj = root;
        player->disableProtector = protector;
        player->mainCamera = camera;
        imp->player = player;
        imp->picture = root;
        importer = imp;
        zoom->player = player;
        painter->player = player;
        painter->zoomInZoomOut = zoom;

        // Comes last because it writes through skills and zoom, which the lines above have just
        // set.
        buildUi();
    }

    void buildUi() {
        engine::Canvas* canvas = engine::Ui::pixelCanvas("GamePlayCanvas");
        auto* bar = engine::Ui::rect("ColorsBoardMask", canvas->transform(), {FixtureHost::kWidth, 100});
        // Anchor and pivot share the bottom-left corner, so the bar covers x 0 to 500 and y 0 to
        // 100.
        bar->setAnchors({0, 0}, {0, 0});
        bar->setPivot({0, 0});
        bar->setAnchoredPosition({0, 0});
        bar->gameObject()->addComponent<engine::Image>();
        bar->gameObject()->setLayer(5);
        paletteBar = bar;
        skills->colorBoardMask = bar->gameObject();
        // Both buttons are 80 pixels square at the right edge: they cover x 420 to 500, with y 400
        // to 480 for this one and 300 to 380 for the next, clear of the bar and of each other.
        skills->bombBtn = boosterButton("bombBtn", canvas, 400);
        skills->paintBtn = boosterButton("paintBtn", canvas, 300);

        auto* sliderRect = engine::Ui::rect("sliderZoom", canvas->transform(), {300, 40});
        // Hung from the top-left corner, the slider covers x 0 to 300 and y 960 to 1000.
        sliderRect->setAnchors({0, 1}, {0, 1});
        sliderRect->setPivot({0, 1});
        sliderRect->gameObject()->setLayer(5);
        sliderRect->gameObject()->addComponent<engine::Slider>();
        sliderZoom = sliderRect->gameObject()->addComponent<hueworks::SliderZoom>();
        sliderZoom->zoomInZoomOut = zoom;
        sliderZoom->mainCamera = camera;
        zoom->slider = sliderZoom;
    }

    // A booster button at the right edge: icon image as child 0, the count text under child 1.
    static engine::Button* boosterButton(const char* name, engine::Canvas* canvas, float y) {
        auto* rect = engine::Ui::rect(name, canvas->transform(), {80, 80});
        rect->setAnchors({1, 0}, {1, 0});
        rect->setPivot({1, 0});
        rect->setAnchoredPosition({0, y});
        rect->gameObject()->setLayer(5);
        rect->gameObject()->addComponent<engine::Image>();
        auto* button = rect->gameObject()->addComponent<engine::Button>();
        // Created before the count box so that it becomes child 0; swapping the two would swap
        // their indices.
        engine::Ui::rect("icon", rect)->gameObject()->addComponent<engine::Image>();
        auto* countBox = engine::Ui::rect("count", rect);
        engine::Ui::rect("text", countBox)->gameObject()->addComponent<engine::Text>();
        return button;
    }

    hueworks::Pixel* cell(int index) const { return player->cellAt(index); }
    // Cell index of (column from the left, row from the top) in a w-wide picture.
    static int indexAt(int column, int row, int w) { return row * w + (w - 1 - column); }

    engine::Vector2 screenOf(engine::Vector3 world) const {
        const engine::Vector3 s = camera->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    engine::Vector2 screenOfCell(int index) const { return screenOf(cell(index)->transform()->position()); }
    engine::Vector3 worldAt(engine::Vector2 screen) const {
        return camera->screenToWorldPoint({screen.x, screen.y, 0});
    }
    engine::Vector3 cameraPos() const { return camera->transform()->position(); }

    // Runs driver commands, one per line; fails the test with the driver's message.
    void drive(const std::string& text) {
        // A script that does not parse ends the helper before any command runs. A failed assertion
        // leaves this helper alone, and the calling test goes on with the failure recorded.
        hueworks::host::Script script;
        std::string error;
        ASSERT_TRUE(hueworks::host::Script::parse("t.txt", text, script, &error)) << error;
        const auto result = driver.run(script);
        ASSERT_TRUE(result.ok) << result.message;
    }
    // The trailing newline lets several calls be joined with + into one script; the point {250,
    // 500} is written as 250.000000 500.000000.
    static std::string at(const char* command, engine::Vector2 p) {
        return std::string(command) + " " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
    }

    // Names the picture openScene selects by default; a test that selects another needs its own
    // path.
    std::string orderFile() const { return user("ProgressArts/Animal/ColoredData/1_1"); }
    std::string skillFile() const { return user("SkillRemain"); }
};

}  // namespace hueworks_test
