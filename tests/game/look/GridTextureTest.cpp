// The zoomed-out board drawn as one texture of a texel per cell must look exactly like the cells
// drawing themselves: the coloring scene is rendered both ways just under the size at which numbers
// become readable, and the pixels are compared.
#include <gtest/gtest.h>

#include "BuildConfig.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/io/FileSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TileLayer.h"
#include "engine/resources/ResourceStore.h"
#include "game/board/Pixel.h"
#include "game/coloring/Player.h"
#include "game/look/GridTexture.h"
#include "game/storage/DisplaySettings.h"
#include "game/storage/PictureOpener.h"
#include "host/sdl/SdlServices.h"
#include "scenes/GameScene.h"
#include "tests/game/support/ColoringSceneFixture.h"

using namespace hueworks;

namespace {

// side × side cells in a few colour bands on white, like the shipped pictures.
std::vector<std::uint8_t> bandedPicture(int side) {
    std::vector<engine::Color32> px(static_cast<std::size_t>(side) * side,
                                    engine::Color32{255, 255, 255, 255});
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if ((x + 2 * y) % 7 != 0 && x > 1 && x < side - 2)
                px[static_cast<std::size_t>(y) * side + x] = {
                    static_cast<std::uint8_t>(40 * ((x / 5) % 6)),
                    static_cast<std::uint8_t>(200 - 30 * ((y / 4) % 5)), 90, 255};
    return engine::PngCodec::encode(side, side, px.data());
}

// SDL is set up before the engine and torn down after it.
struct WithSdl {
    host::SdlServices sdl{false, HUEWORKS_SOURCE_DIR "/assets"};
};

class GridTextureTest : public WithSdl, public hueworks_test::GameTest {
protected:
    static constexpr int kSide = 96;

    void SetUp() override {
        ASSERT_TRUE(sdl.ok()) << sdl.error();
        engine.get<engine::ResourceStore>().setRoot(HUEWORKS_SOURCE_DIR "/assets");
        engine::RenderModule::current().setScreenSize(540, 960);
        ASSERT_TRUE(sdl.installOffscreenRenderer(engine));
        engine.scenes().registerScene("GameMenu", 1, [](engine::Scene&) {});
        hueworks_test::registerColoringScene(engine);
        engine.scenes().loadSceneNow("GameMenu");
        makeManager(false);
        engine::FileSystem::createDirectory(user("DefaultArts/Test"));
        engine::FileSystem::writeAllBytes(user("DefaultArts/Test/1_1.png"), bandedPicture(kSide));
        ASSERT_TRUE(PictureOpener::open("Test", "1_1"));
        frames(3);
        player = hueworks_test::coloringPlayer();
        view = player->pictureObj->getComponent<GridTexture>();
        ASSERT_NE(view, nullptr);
        // Some cells painted, colour 2 selected: white, grey, painted and veiled cells side by side.
        for (int k = 0; k < player->colourableCount(); k += 3) {
            Pixel* cell = player->cellAt(player->listPixelColor()[k]);
            player->board->paint(*cell);
        }
        player->board->select(2);
        player->changeSelectedPixelColor();
    }

    // The camera size at which a cell's number is drawn at `fraction` of the readable glyph size.
    float sizeForNumbers(float fraction) const {
        const auto* number = player->cellAt(player->listPixelColor()[0])->numberText.get();
        const float perUnit = number->glyphPixels(1, engine::RenderModule::current().fontMetrics());
        const float ppu = fraction * engine::DrawText::kMinReadablePixels / perUnit;
        return engine::Camera::main()->pixelRect().height / (2 * ppu);
    }
    void look(float size, engine::Vector2 at) {
        auto* camera = engine::Camera::main();
        camera->setOrthographicSize(size);
        camera->transform()->setPosition({at.x, at.y, -10});
        player->changeAlphaBGZoom(size);
        frames(1);
    }
    // The world alone: the screens over it animate from frame to frame.
    engine::Texture2D render(std::size_t* items = nullptr) {
        auto& module = engine::RenderModule::current();
        engine::DrawList world;
        module.buildWorldFrame(world);
        module.renderer().draw(world);
        if (items) *items = world.size();
        engine::Texture2D frame;
        EXPECT_TRUE(module.renderer().readPixels(frame));
        return frame;
    }
    // The frame drawn through the texture and by the cells themselves; the pixels that differ.
    int differingPixels(const std::string& what) {
        EXPECT_TRUE(view->active()) << what;
        std::size_t items = 0, cellItems = 0;
        const engine::Texture2D lod = render(&items);
        view->setEnabled(false);
        frames(1);
        const engine::Texture2D cells = render(&cellItems);
        EXPECT_LT(items * 4, cellItems) << what << ": the board is a texture or two, not a quad per cell";
        view->setEnabled(true);
        frames(1);
        int differ = 0;
        for (std::size_t i = 0; i < lod.getPixels32().size(); ++i)
            differ += lod.getPixels32()[i] != cells.getPixels32()[i];
        return differ;
    }

    static engine::TileLayer* underLayer() {
        return engine::GameObject::find("gridTextureUnder")->getComponent<engine::TileLayer>();
    }

    Player* player = nullptr;
    GridTexture* view = nullptr;
};

TEST_F(GridTextureTest, AtTheReadableSizeTheTextureLooksExactlyLikeTheCells) {
    look(sizeForNumbers(0.99f), {0.3f, -0.2f});  // just too small to read: the textures
    EXPECT_TRUE(underLayer()->enabled()) << "grid lines show between the unpainted and the painted layer";
    EXPECT_EQ(differingPixels("just under the readable size"), 0);
    look(sizeForNumbers(1.01f), {0.3f, -0.2f});
    EXPECT_FALSE(view->active()) << "numbers readable: the cells draw themselves";
    look(sizeForNumbers(0.3f), {0.013f, 0.027f});  // the whole board under a stronger veil
    EXPECT_FALSE(underLayer()->enabled()) << "no grid lines: one opaque copy";
    EXPECT_EQ(differingPixels("zoomed out"), 0);
}

TEST_F(GridTextureTest, CellsPaintedWhileZoomedOutAndAVeilOffTheCellEdgesLookTheSame) {
    look(sizeForNumbers(0.9f), {-0.41f, 0.37f});
    ASSERT_TRUE(view->active());
    for (int k = 1; k < 40; k += 2) {  // a few cells: only their texels are sent again
        Pixel* cell = player->cellAt(player->listPixelColor()[k]);
        player->board->paint(*cell);
    }
    frames(1);
    EXPECT_EQ(differingPixels("after painting"), 0);
    // Half a cell off: the veil cannot be folded into whole texels and draws itself between two layers.
    player->bg_zoom->transform()->setPosition({0.05f, 0.05f, 0});
    frames(1);
    EXPECT_TRUE(underLayer()->enabled());
    EXPECT_EQ(differingPixels("veil off the cell edges"), 0);
}

// Night mode switched on with the board zoomed out: the textures take the night look with the cells.
TEST_F(GridTextureTest, NightModeSwitchedWhileZoomedOutLooksTheSame) {
    look(sizeForNumbers(0.99f), {0.3f, -0.2f});
    ASSERT_TRUE(view->active());
    DisplaySettings::setNightMode(true);
    frames(1);
    EXPECT_EQ(differingPixels("night, just under the readable size"), 0);
    look(sizeForNumbers(0.3f), {0.013f, 0.027f});
    EXPECT_EQ(differingPixels("night, zoomed out"), 0);
}

}  // namespace
