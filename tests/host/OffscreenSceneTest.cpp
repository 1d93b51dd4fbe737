// A small known scene drawn by the headless host's off-screen renderer, checked through the PNG a
// screenshot writes: sprite tint, sorting order, a masked UI panel, and text.
#include <gtest/gtest.h>

#include "BuildConfig.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/FileSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "host/headless/HeadlessHost.h"
#include "host/sdl/SdlServices.h"

using namespace engine;

namespace {

// White texels times the tint give the tint itself, so the scene test can compare pixels with
// exact colours. The pivot is the centre: a sprite at x = -0.5 covers world x -1 to 0, which is
// pixels 0 to 100.
std::shared_ptr<Sprite> whiteSprite() {
    auto t = std::make_shared<Texture2D>(4, 4);
    t->filterMode = FilterMode::Point;
    t->setPixels32(std::vector<Color32>(16, Color32(255, 255, 255, 255)));
    return Sprite::create(t, Rect(0, 0, 4, 4), {0.5f, 0.5f}, 4);  // one unit
}

SpriteRenderer* sprite(const char* name, Vector3 at, Color tint, int order) {
    auto* go = GameObject::create(name);
    go->transform()->setPosition(at);
    auto* r = go->addComponent<SpriteRenderer>();
    r->setSprite(whiteSprite());
    r->color = tint;
    r->setSortingOrder(order);
    return r;
}

// 200x200 pixels: the camera shows 2 units, so 100 pixels per unit around (100, 100).
void buildKnownScene() {
    // The orthographic size is half the visible height, so size 1 shows 2 units over 200 pixels.
    auto* cam = GameObject::create("Main Camera")->addComponent<Camera>();
    cam->setOrthographicSize(1);
    cam->backgroundColor = Color(0, 0, 0, 1);
    // Red is created first but has the higher order. Drawing in creation order would leave green
    // on top where they overlap, at x 50..100.
    sprite("Red", {-0.5f, 0.5f, 0}, Color(1, 0, 0, 1), 1);  // x 0..100, y 100..200, drawn over green
    sprite("Green", {0, 0.5f, 0}, Color(0, 1, 0, 1), 0);    // x 50..150, y 100..200
    Canvas* canvas = Ui::pixelCanvas("Canvas");
    RectTransform* mask = Ui::rect("Window", canvas->transform(), {60, 60});
    mask->setAnchoredPosition({-50, -50});  // centred on (50, 50): x 20..80, y 20..80
    // The mask's own grey stays visible wherever the child does not cover it; the check at (50,
    // 75) relies on that.
    mask->gameObject()->addComponent<Image>()->setColor(Color(0.5f, 0.5f, 0.5f, 1));
    mask->gameObject()->addComponent<Mask>();
    // Centred in the window, the child spans x -50..150 and y 35..65. Masking leaves x 20..80, so
    // (10, 50) and (90, 50) would turn blue if clipping failed.
    RectTransform* inner = Ui::rect("Blue", mask, {200, 30});  // wider than the mask: clipped to it
    inner->gameObject()->addComponent<Image>()->setColor(Color(0, 0, 1, 1));
    RectTransform* label = Ui::rect("Label", canvas->transform(), {90, 40});
    label->setAnchoredPosition({50, -50});  // x 105..195, y 30..70
    auto* text = label->gameObject()->addComponent<Text>();
    text->setText("HUE");
    text->setFontSize(28);
    text->setColor(Color(1, 1, 1, 1));
    text->setAlignment(TextAnchor::MiddleCenter);
}

}  // namespace

TEST(OffscreenScene, ScreenshotShowsTintOrderMaskAndText) {
    // Declared before the engine and the host, so it is destroyed after both.
    hueworks::host::SdlServices sdl(false, HUEWORKS_SOURCE_DIR "/assets");
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    Engine engine;
    hueworks::host::HostSettings settings;
    settings.screenWidth = settings.screenHeight = 200;
    hueworks::host::HeadlessHost host(engine, settings);
    ASSERT_TRUE(sdl.installOffscreenRenderer(engine));
    // The scene must be loaded before runFrame, since the screenshot shows what that single frame
    // drew.
    engine.scenes().registerScene("Known", 0, [](Scene&) { buildKnownScene(); });
    engine.scenes().loadSceneNow("Known");
    host.runFrame();

    std::string path = ::testing::TempDir() + "offscreen-known.png";
    std::string error;
    ASSERT_TRUE(host.saveScreenshot(path, &error)) << error;
    auto bytes = FileSystem::readAllBytes(path);
    ASSERT_TRUE(bytes);
    auto image = PngCodec::decode(*bytes);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 200);
    ASSERT_EQ(image->height, 200);
    // PNG rows run from the top, so y is turned round: (25, 150) is row 49, index 49 * 200 + 25 =
    // 9825.
    auto at = [&](int x, int y) {  // y from the bottom
        return image->pixels[static_cast<std::size_t>(199 - y) * 200 + static_cast<std::size_t>(x)];
    };
    EXPECT_EQ(at(25, 150), Color32(255, 0, 0, 255)) << "red sprite, tinted white texture";
    EXPECT_EQ(at(75, 150), Color32(255, 0, 0, 255)) << "higher sorting order on top";
    EXPECT_EQ(at(125, 150), Color32(0, 255, 0, 255));
    EXPECT_EQ(at(175, 150), Color32(0, 0, 0, 255)) << "camera background";
    EXPECT_EQ(at(50, 50), Color32(0, 0, 255, 255)) << "masked child inside the mask";
    // Half of 255 is 127.5, so a tolerance of 1 accepts rounding either way.
    EXPECT_NEAR(at(50, 75).r, 128, 1) << "mask graphic above the child";
    EXPECT_EQ(at(10, 50), Color32(0, 0, 0, 255)) << "child clipped left of the mask";
    EXPECT_EQ(at(90, 50), Color32(0, 0, 0, 255)) << "child clipped right of the mask";
    // Glyph shapes depend on the font, so this counts bright pixels in the label's box instead of
    // comparing exact ones. Nothing else in the scene reaches that box.
    int bright = 0;
    for (int y = 30; y < 70; ++y)
        for (int x = 105; x < 195; ++x) bright += at(x, y).r > 200 ? 1 : 0;
    EXPECT_GT(bright, 60) << "text drawn in its box";
}
