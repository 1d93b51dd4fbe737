// The SDL renderer on an off-screen surface, through SDL alone and with the surface fast path:
// colours, order, textures, text, clipping and batching.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "BuildConfig.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"
#include "host/sdl/FontLibrary.h"
#include "host/sdl/OffscreenTarget.h"
#include "host/sdl/SdlRenderer.h"
#include "host/sdl/SdlRuntime.h"

using namespace engine;
using hueworks::host::FontLibrary;
using hueworks::host::OffscreenTarget;
using hueworks::host::SdlRenderer;
using hueworks::host::SdlRuntime;

namespace {

// Each test runs twice: with true the renderer also gets the target's surface, with false it has
// only the SDL renderer. Both paths must give the same pixels within the tolerances, while call
// and upload counts are checked only for false.
class SdlRendererTest : public ::testing::TestWithParam<bool> {
protected:
    // Member order matters: SDL starts before the target is made, and in reverse the renderer is
    // destroyed before the target it draws to and before SDL itself.
    SdlRuntime sdl{false};
    OffscreenTarget target{64, 64};
    std::shared_ptr<FontLibrary> fonts = std::make_shared<FontLibrary>(HUEWORKS_SOURCE_DIR "/assets/fonts");
    std::unique_ptr<SdlRenderer> renderer;
    DrawList list;
    bool fast() const { return GetParam(); }

    void SetUp() override {
        ASSERT_TRUE(sdl.ok()) << sdl.error();
        ASSERT_TRUE(target.ok());
        renderer =
            std::make_unique<SdlRenderer>(target.renderer(), fonts, fast() ? target.surface() : nullptr);
        // Blue marks pixels that nothing has covered.
        list.background = Color(0, 0, 1, 1);
    }
    // The pixel at (x, y) with y from the bottom, as the engine counts.
    Color32 at(int x, int y) {
        // Reads the whole target back on each call, so it shows the latest draw.
        Texture2D shot;
        EXPECT_TRUE(renderer->readPixels(shot));
        return shot.getPixel(x, y);
    }
    // Point filtering keeps the four texels as hard-edged blocks. Stretched over 32 pixels, each
    // fills 16, so (4, 4) is red and (20, 4) green.
    std::shared_ptr<Texture2D> checker() {  // 2x2: bottom row red, green; top row white, black
        auto t = std::make_shared<Texture2D>(2, 2);
        t->filterMode = FilterMode::Point;
        t->setPixels32(
            std::vector<Color32>{{255, 0, 0, 255}, {0, 255, 0, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}});
        return t;
    }
};

}  // namespace

TEST_P(SdlRendererTest, FlatQuadsDrawInListOrderOverTheBackground) {
    list.add(DrawQuad::fromRect({0, 0, 32, 32}, Color(1, 0, 0, 1)));
    list.add(DrawQuad::fromRect({16, 16, 32, 32}, Color(0, 1, 0, 1)));
    list.add(DrawQuad::fromRect({40, 40, 8, 8}, Color(1, 1, 1, 0.5f)));
    renderer->draw(list);
    EXPECT_EQ(at(4, 4), Color32(255, 0, 0, 255));    // red, bottom-left (y up)
    EXPECT_EQ(at(20, 20), Color32(0, 255, 0, 255));  // green drawn later, on top
    EXPECT_EQ(at(60, 60), Color32(0, 0, 255, 255));  // background
    Color32 half = at(44, 44);                       // half white over green
    // Half white over green gives 0.5 * 255, about 128, in red and blue, while green stays full.
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_NEAR(half.g, 255, 3);
    EXPECT_NEAR(half.b, 128, 2);
}

TEST_P(SdlRendererTest, TexturesKeepPixelOrderTintAndReuploadOnlyWhenChanged) {
    auto tex = checker();
    list.add(DrawQuad::fromRect({0, 0, 32, 32}, Color::white(), tex));
    list.add(DrawQuad::fromRect({32, 0, 32, 32}, Color(1, 1, 1, 1) * Color(0.5f, 0.5f, 0.5f, 1), tex));
    renderer->draw(list);
    EXPECT_EQ(at(4, 4), Color32(255, 0, 0, 255));  // texture (0,0) is its bottom-left
    EXPECT_EQ(at(20, 4), Color32(0, 255, 0, 255));
    EXPECT_EQ(at(4, 20), Color32(255, 255, 255, 255));
    // The second quad starts at x = 32, so this is its red texel at half strength.
    EXPECT_NEAR(at(36, 4).r, 128, 2);  // tinted half
    if (!fast()) {
        EXPECT_EQ(renderer->lastStats().geometryCalls, 1) << "one call for a run of one texture";
        // Drawing again with the texture unchanged must leave the upload count at 1.
        renderer->draw(list);
        EXPECT_EQ(renderer->textures().uploads(), 1u);
    }
    // Changing a texel after the upload must make the next draw send the texture again, or the old
    // red would remain at (4, 4).
    tex->setPixel(0, 0, Color32(0, 0, 0, 255));
    renderer->draw(list);
    if (!fast()) {
        EXPECT_EQ(renderer->textures().uploads(), 2u);
    }
    EXPECT_EQ(at(4, 4), Color32(0, 0, 0, 255));
}

TEST_P(SdlRendererTest, ClipRectsCutQuadsAndBreakBatches) {
    DrawQuad q = DrawQuad::fromRect({0, 0, 64, 64}, Color(1, 0, 0, 1));
    q.clip = Rect(0, 0, 16, 64);  // the left quarter only
    list.add(q);
    list.add(DrawQuad::fromRect({48, 48, 16, 16}, Color(0, 1, 0, 1)));
    renderer->draw(list);
    EXPECT_EQ(at(8, 60), Color32(255, 0, 0, 255));
    EXPECT_EQ(at(30, 30), Color32(0, 0, 255, 255));
    EXPECT_EQ(at(56, 56), Color32(0, 255, 0, 255));
    if (!fast()) {
        // Neither quad has a texture, but their clips differ, so they cannot share one call.
        EXPECT_EQ(renderer->lastStats().geometryCalls, 2);
    }
}

TEST_P(SdlRendererTest, FlippedAndRotatedQuadsStillDraw) {
    DrawQuad flipped = DrawQuad::fromRect({0, 0, 32, 64}, Color::white(), checker());
    // The negative width runs u from 1 down to 0: at x = 28 it is 1 - 28/32 = 0.125, the red
    // texel.
    flipped.uv = Rect(1, 0, -1, 1);  // mirrored: red now on the right of the bottom row
    list.add(flipped);
    DrawQuad diamond;
    diamond.corners = {Vector2{48, 40}, Vector2{56, 48}, Vector2{48, 56}, Vector2{40, 48}};
    diamond.color = Color(1, 1, 0, 1);
    list.add(diamond);
    renderer->draw(list);
    EXPECT_EQ(at(4, 4), Color32(0, 255, 0, 255));
    EXPECT_EQ(at(28, 4), Color32(255, 0, 0, 255));
    EXPECT_EQ(at(48, 48), Color32(255, 255, 0, 255));
    // Inside the diamond's bounding box of 40..56 but outside its edges: 7 + 7 from the centre is
    // more than 8. Filling the box would turn it yellow.
    EXPECT_EQ(at(41, 41), Color32(0, 0, 255, 255));
}

// Converting NaN or a float beyond the int range to int is undefined in C++, so such values have
// to be caught before rounding to pixels. Passing means that draw returned.
TEST_P(SdlRendererTest, RunawayCoordinatesDrawNothingAndDoNotCrash) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    list.add(DrawQuad::fromRect({nan, 0, 10, 10}, Color(1, 0, 0, 1)));
    list.add(DrawQuad::fromRect({-inf, -inf, inf, inf}, Color(1, 0, 0, 1), checker()));
    DrawQuad huge = DrawQuad::fromRect({-1e30f, -1e30f, 2e30f, 2e30f}, Color(0, 1, 0, 1));
    huge.clip = Rect(nan, 1e30f, -5, inf);
    list.add(huge);
    DrawText t;
    t.text = "x";
    t.fontSize = 1e9f;
    t.box = Rect(nan, nan, nan, nan);
    list.add(t);
    renderer->draw(list);
    SUCCEED();
}

// Draws one scene twice, once without the two hidden items and once with them, and compares all
// pixels. Skipping may save work but must not change the picture.
TEST_P(SdlRendererTest, ItemsUnderALaterOpaqueQuadAreSkippedWithTheSamePixels) {
    auto white = std::make_shared<Texture2D>(4, 4);
    white->setPixels32(std::vector<Color32>(16, Color32(255, 255, 255, 255)));
    DrawText number;
    number.text = "8";
    number.fontSize = 8;
    number.box = Rect(14, 14, 8, 8);
    DrawQuad panel = DrawQuad::fromRect({0, 0, 40, 40}, Color(0, 0, 1, 1), white);  // a flat, opaque panel
    // Copied while the list holds only its background, so both lists start alike.
    DrawList reference = list;
    for (DrawList* l : {&list, &reference}) {
        l->add(DrawQuad::fromRect({0, 0, 64, 64}, Color(0.5f, 0.5f, 0.5f, 1), white));  // filled around it
        // It spans 30..50 and the panel ends at 40, so part of it stays visible and it must not be
        // counted as occluded.
        l->add(DrawQuad::fromRect({30, 30, 20, 20}, Color(0, 1, 0, 0.5f)));  // half under it: drawn
    }
    // The quad covers 2..22 and the text box 14..22, both within the panel's 0..40. These two are
    // the expected count of 2.
    list.add(DrawQuad::fromRect({2, 2, 20, 20}, Color(1, 0, 0, 1), checker()));  // wholly under the panel
    list.add(number);                                                            // so is the text
    for (DrawList* l : {&list, &reference}) {
        l->add(panel);
        l->add(DrawQuad::fromRect({10, 10, 4, 4}, Color(1, 1, 1, 1)));
    }
    list.screenWidth = list.screenHeight = 64;  // the reference's size is not the target's: nothing left out
    // The reference is read back before the second draw, which reuses the same target.
    renderer->draw(reference);
    Texture2D expected;
    ASSERT_TRUE(renderer->readPixels(expected));
    renderer->draw(list);
    EXPECT_EQ(renderer->lastStats().occluded, 2);
    Texture2D got;
    ASSERT_TRUE(renderer->readPixels(got));
    EXPECT_EQ(got.getPixels32(), expected.getPixels32());
    EXPECT_EQ(at(20, 20), Color32(0, 0, 255, 255));
    EXPECT_EQ(at(60, 10), Color32(128, 128, 128, 255));
    // Half-transparent green over grey, beyond the panel's edge.
    EXPECT_NE(at(45, 45), Color32(0, 0, 255, 255));
}

// Eight texels over 64 pixels make 8 pixels each, so texel (7, 0) is checked at (60, 4) and texel
// (3, 4) at (28, 36).
TEST_P(SdlRendererTest, AChangedTextureSendsItsChangedTexelsUpToTheEdges) {
    auto tex = std::make_shared<Texture2D>(8, 8);
    tex->filterMode = FilterMode::Point;
    std::vector<Color32> px(64, Color32(255, 0, 0, 255));
    // Index 9 is row 1, column 1 of the 8-wide texture, seen at (12, 12).
    px[9] = Color32(0, 0, 0, 255);  // not uniform: drawn as a texture
    tex->setPixels32(px);
    list.add(DrawQuad::fromRect({0, 0, 64, 64}, Color::white(), tex));
    renderer->draw(list);
    tex->setPixel(7, 0, Color32(0, 255, 0, 255));  // the bottom-right corner: the padding's texels
    tex->setPixel(3, 4, Color32(255, 255, 255, 255));
    renderer->draw(list);
    EXPECT_EQ(at(60, 4), Color32(0, 255, 0, 255));
    EXPECT_EQ(at(28, 36), Color32(255, 255, 255, 255));
    EXPECT_EQ(at(4, 4), Color32(255, 0, 0, 255));
    EXPECT_EQ(at(12, 12), Color32(0, 0, 0, 255));
    if (!fast()) {
        // One upload for the first draw and one for both changes together.
        EXPECT_EQ(renderer->textures().uploads(), 2u);
    }
}

// Tests defined after this line are covered too, because GoogleTest expands the suite when the run
// starts.
INSTANTIATE_TEST_SUITE_P(Paths, SdlRendererTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "SurfaceFastPath" : "SdlOnly"; });

TEST_P(SdlRendererTest, TextIsDrawnInItsBoxAndTinyTextIsSkipped) {
    ASSERT_FALSE(fonts->empty());
    DrawText t;
    t.text = "HH";
    t.fontSize = 24;
    t.color = Color::white();
    t.box = Rect(0, 32, 64, 32);  // upper half
    list.add(t);
    DrawText tiny = t;
    tiny.fontSize = 3;
    tiny.box = Rect(0, 0, 64, 32);
    list.add(tiny);
    renderer->draw(list);
    // Only the two letters of the large text count; the tiny one is left out whole and adds no
    // glyphs.
    EXPECT_EQ(renderer->lastStats().glyphs, 2);
    EXPECT_EQ(renderer->lastStats().textsSkipped, 1);
    Texture2D shot;
    ASSERT_TRUE(renderer->readPixels(shot));
    int lit[2] = {0, 0};  // bright pixels in the lower and upper halves
    // The blue background has no red, so a red value above 200 can only come from the white text.
    // The comparison picks the counter: 0 below y = 32, 1 from there up.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (shot.getPixel(x, y).r > 200) ++lit[y >= 32];
    EXPECT_GT(lit[1], 20);
    EXPECT_EQ(lit[0], 0);
}
