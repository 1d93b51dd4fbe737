#pragma once
// The real coloring scene on a generated picture, played through the scripted driver's pointer and
// touch commands. The gesture control, the painter, the boosters, the zoom slider, the pan area and
// the palette are found in the scene as the program builds it; geometry comes from the scene too (the
// camera frames the board in the free rectangle the layout leaves), so tests point at cells through
// the camera and zoom relative to the opening view.
#include <functional>
#include <string>
#include <vector>

#include "app/driver/GameCommands.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PngCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/board/Importer.h"
#include "game/board/Pixel.h"
#include "game/boosters/SkillController.h"
#include "game/coloring/Player.h"
#include "game/input/RayCastControll.h"
#include "game/input/SliderZoom.h"
#include "game/input/ZoomInZoomOut.h"
#include "game/picture/PixelGrid.h"
#include "host/driver/Driver.h"
#include "platform/haptics/FakeHaptics.h"
#include "platform/haptics/Haptics.h"
#include "tests/game/support/ColoringSceneFixture.h"

namespace hueworks_test {

// Steps the engine at 1/60 s for the driver, at the window's size; it takes no screenshots.
class SceneDriverHost : public hueworks::host::DriverHost {
public:
    explicit SceneDriverHost(engine::Engine& e) : engine_(e) {}
    engine::Engine& engine() override { return engine_; }
    void runFrame() override { engine_.step(1.0 / 60.0); }
    engine::Vector2 screenSize() const override {
        return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    }
    bool saveScreenshot(const std::string&, std::string* error) override {
        *error = "no pixels here";
        return false;
    }

private:
    engine::Engine& engine_;
};

class ColoringDriveTest : public ColoringSceneTest {
protected:
    // The colour of the pixel at (column from the left, row from the top); the top-right one is always white.
    using Painter = std::function<engine::Color32(int column, int row)>;

    hueworks::ZoomInZoomOut* zoom = nullptr;
    hueworks::RayCastControll* painter = nullptr;
    hueworks::SkillController* skills = nullptr;
    hueworks::SliderZoom* sliderZoom = nullptr;
    engine::ParticleSystem* burst = nullptr;
    engine::SpriteRenderer* panArea = nullptr;
    engine::RectTransform* paletteArea = nullptr;
    platform::FakeHaptics* haptics = nullptr;
    SceneDriverHost host{engine};
    hueworks::host::Driver driver{host};

    ColoringDriveTest() {
        auto device = std::make_unique<platform::FakeHaptics>();
        haptics = device.get();
        engine.get<platform::Haptics>().setDevice(std::move(device));
        hueworks::app::registerGameCommands(driver);
    }

    // Writes Animal/1_1 into the library, as a first run's copy would.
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

    // Opens Animal/1_1 the way a tile does and finds the objects the tests drive.
    void openScene() {
        openPicture("Animal", "1_1");
        ASSERT_NE(player(), nullptr);
        auto* cameraObject = engine::GameObject::find("Main Camera");
        zoom = cameraObject->getComponent<hueworks::ZoomInZoomOut>();
        painter = player()->getComponent<hueworks::RayCastControll>();
        skills = player()->getComponent<hueworks::SkillController>();
        sliderZoom = engine::GameObject::find("sliderZoom")->getComponent<hueworks::SliderZoom>();
        burst = zoom->particleSystem_longclick.get();
        panArea = player()->bg_map.get();
        paletteArea =
            static_cast<engine::RectTransform*>(engine::GameObject::find("PaletteArea")->transform());
        ASSERT_TRUE(zoom && painter && skills && sliderZoom && burst && panArea);
    }

    hueworks::Importer* importer() const { return player()->importer.get(); }
    hueworks::Pixel* cell(int index) const { return player()->cellAt(index); }
    // Cell index of (column from the left, row from the top) in a w-wide picture.
    static int indexAt(int column, int row, int w) { return row * w + (w - 1 - column); }

    engine::Vector2 screenOf(engine::Vector3 world) const {
        const engine::Vector3 s = camera()->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    engine::Vector2 screenOfCell(int index) const { return screenOf(cell(index)->transform()->position()); }
    engine::Vector3 worldAt(engine::Vector2 screen) const {
        return camera()->screenToWorldPoint({screen.x, screen.y, 0});
    }
    engine::Vector3 cameraPos() const { return camera()->transform()->position(); }
    float cameraSize() const { return camera()->orthographicSize(); }
    // The free rectangle the board is framed in, in screen pixels.
    engine::Rect boardView() const { return camera()->pixelRect(); }
    // A point in the free rectangle but off the board: halfway between the board's top edge and the
    // view's top, at the view's middle.
    engine::Vector2 besideBoard() const {
        const engine::Rect view = boardView();
        const engine::Rect board =
            hueworks::PixelGrid::boardRect(importer()->grid().width, importer()->grid().height);
        const float top = screenOf({board.center().x, board.yMax(), 0}).y;
        return {view.center().x, (top + view.yMax()) / 2};
    }
    // The middle of the palette, in screen pixels.
    engine::Vector2 onPalette() const { return paletteArea->worldRect().center(); }

    // Runs driver commands, one per line; fails the test with the driver's message.
    void drive(const std::string& text) {
        hueworks::host::Script script;
        std::string error;
        ASSERT_TRUE(hueworks::host::Script::parse("t.txt", text, script, &error)) << error;
        const auto result = driver.run(script);
        ASSERT_TRUE(result.ok) << result.message;
    }
    static std::string at(const char* command, engine::Vector2 p) {
        return std::string(command) + " " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
    }

    std::string orderFile() const { return user("ProgressArts/Animal/ColoredData/1_1"); }
    std::string skillFile() const { return user("SkillRemain"); }
};

}  // namespace hueworks_test
