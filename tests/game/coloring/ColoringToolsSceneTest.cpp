// The whole coloring scene with the gesture, booster and end-screen objects, played with the mouse
// alone through the driver: paint by tapping and dragging, zoom with the wheel, use a booster, finish,
// change the shape, save the picture and go home.
#include <gtest/gtest.h>

#include "app/driver/GameCommands.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/board/Pixel.h"
#include "game/boosters/SkillController.h"
#include "game/coloring/Player.h"
#include "game/endscreen/CellShapes.h"
#include "game/input/ZoomInZoomOut.h"
#include "game/storage/PictureOpener.h"
#include "host/driver/Driver.h"
#include "platform/gallery/FakeGallerySaver.h"
#include "platform/gallery/Gallery.h"
#include "scenes/GameScene.h"
#include "sdk/RemoteConfig.h"
#include "tests/game/support/ColoringDriveFixture.h"

using namespace hueworks;
using engine::Vector2;

class ColoringToolsSceneTest : public hueworks_test::GameTest {
protected:
    hueworks_test::SceneDriverHost host{engine};
    host::Driver driver{host};
    platform::FakeGallerySaver* gallery = nullptr;

    void SetUp() override {
        // The free booster offer would cover the end screen at random; this walk-through never draws it.
        Tamber::RemoteConfig config = Tamber::RemoteConfig::CONFIG();
        config.percentShowClaimTool = -1;
        Tamber::RemoteConfig::setCONFIG(config);
        engine::RenderModule::current().setScreenSize(540, 960);
        engine.scenes().registerScene("GameMenu", 1, [](engine::Scene&) {});
        hueworks_test::registerColoringScene(engine);
        auto fake = std::make_unique<platform::FakeGallerySaver>();
        gallery = fake.get();
        engine.get<platform::Gallery>().setSaver(std::move(fake));
        engine.scenes().loadSceneNow("GameMenu");
        makeManager(false);
        app::registerGameCommands(driver);
    }
    Player* player() const { return hueworks_test::coloringPlayer(); }
    void drive(const std::string& text) {
        host::Script script;
        std::string error;
        ASSERT_TRUE(host::Script::parse("t.txt", text, script, &error)) << error;
        const auto result = driver.run(script);
        ASSERT_TRUE(result.ok) << result.message;
    }
    Vector2 screenOfCell(int index) const {
        const auto p =
            engine::Camera::main()->worldToScreenPoint(player()->cellAt(index)->transform()->position());
        return {p.x, p.y};
    }
    static std::string at(const char* command, Vector2 p) {
        return std::string(command) + " " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
    }
    // An unpainted cell of the selected colour well inside the board's free rectangle.
    int visibleCellOfSelectedColour() const {
        Player* p = player();
        const engine::Rect view = engine::Camera::main()->pixelRect();
        for (int index : p->listPixelColor()) {
            Pixel* cell = p->cellAt(index);
            const Vector2 s = screenOfCell(index);
            if (!cell->isColored() && cell->colorID == p->selectedColorID() && s.x > view.xMin() + 30 &&
                s.x < view.xMax() - 30 && s.y > view.yMin() + 30 && s.y < view.yMax() - 30)
                return index;
        }
        return -1;
    }
};

TEST_F(ColoringToolsSceneTest, APictureIsPlayedToTheEndWithTheMouseAlone) {
    ASSERT_TRUE(PictureOpener::open("Animal", "1_1"));
    drive("frames 3\nwait 2.5\n");  // the restore of a new picture ends at once
    Player* p = player();
    ASSERT_TRUE(p->zoomInZoomOut && p->zoomInZoomOut->enabled());
    EXPECT_EQ(engine::GameObject::find("bombBtn/count/text")->getComponent<engine::Text>()->text(), "2");

    // Zoom in around a cell of the selected colour, then tap one.
    const float size0 = engine::Camera::main()->orthographicSize();
    const int around = visibleCellOfSelectedColour();
    ASSERT_GE(around, 0);
    const Vector2 c = screenOfCell(around);
    drive("wheel-at " + std::to_string(c.x) + " " + std::to_string(c.y) + " 3\n");
    EXPECT_LT(engine::Camera::main()->orthographicSize(), size0);
    const int tapped = visibleCellOfSelectedColour();
    ASSERT_GE(tapped, 0);
    drive(at("tap", screenOfCell(tapped)));
    EXPECT_TRUE(p->cellAt(tapped)->isColored());

    // The bomb from its button, then on a cell.
    drive("click bombBtn\n");
    EXPECT_TRUE(p->skillController->isBombing);
    const int target =
        visibleCellOfSelectedColour() >= 0 ? visibleCellOfSelectedColour() : p->listPixelColor()[0];
    const std::size_t before = p->listOrderColoring().size();
    drive(at("tap", screenOfCell(target)) + "frames 2\n");
    EXPECT_GT(p->listOrderColoring().size(), before + 1);
    EXPECT_EQ(p->skillController->bombRemain, 1);

    // Finish: the time-lapse runs, then the end screen shows its buttons.
    p->colorAll();
    drive("wait 4\n");
    ASSERT_TRUE(engine::GameObject::find("GameEndCanvas"));
    EXPECT_FALSE(p->zoomInZoomOut->enabled());
    drive("click changeShapeBtn\n");
    EXPECT_FALSE(engine::GameObject::find("downloadBtn"));
    drive("click ShapesBoard/shape_heart\nclick ShapesBoard/closeShapeBtn\n");
    const auto heart = CellShapes::sprite(CellShape::Heart);
    const int colored = p->listPixelColor()[0];
    EXPECT_EQ(p->cellAt(colored)
                  ->transform()
                  ->getChild(0)
                  ->gameObject()
                  ->getComponent<engine::SpriteRenderer>()
                  ->sprite(),
              heart);
    drive("click downloadBtn\n");
    ASSERT_EQ(gallery->saved.size(), 1u);
    EXPECT_EQ(gallery->saved[0].album, "Hueworks");
    EXPECT_EQ(gallery->saved[0].fileName, "1_1");
    drive("click returnBtn\nframes 2\n");
    EXPECT_EQ(engine.scenes().activeScene()->name(), "GameMenu");
}
