/*
 * Builds small scenes and inspects the draw list that the render module makes from them. The
 * fixture sets up a 1000 × 1000 screen and a camera that shows 10 × 10 units around the origin, so
 * a world position p lands at pixel 500 + 100 · p on either axis. The tests then cover sorting,
 * culling, sprite geometry, text and the extra sources that draw after the world. The render
 * module is shared through current(), so objects, sources and renderers registered there take
 * effect without being passed to it.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class RenderModuleTest : public testing_support::EngineTest {
protected:
    std::shared_ptr<Sprite> sprite;  // 100 x 100 px at 100 px per unit: one world unit square
    Camera* camera = nullptr;

    void SetUp() override {
        RenderModule::current().setScreenSize(1000, 1000);
        auto* go = GameObject::create("Main Camera");
        go->transform()->setPosition({0, 0, -10});
        camera = go->addComponent<Camera>();  // 10 x 10 units, 100 px per unit
        camera->backgroundColor = Color::red();
        auto tex = std::make_shared<Texture2D>(200, 100);
        // The rectangle takes the right half of the 200 × 100 texture, so a wrong texture offset
        // shows up in the uv check.
        sprite = Sprite::create(tex, {100, 0, 100, 100});
    }
    SpriteRenderer* makeSprite(const std::string& name, Vector3 pos, int order) {
        auto* go = GameObject::create(name);
        go->transform()->setPosition(pos);
        auto* r = go->addComponent<SpriteRenderer>();
        r->setSprite(sprite);
        r->setSortingOrder(order);
        // Stores the sorting order as a tint so that drawnOrders can read it back from the quads:
        // order 3 becomes a red of 0.3.
        r->color = Color(static_cast<float>(order) / 10, 0, 0, 1);
        return r;
    }
    // Red channel of every quad's tint, as makeSprite encodes the sorting order there.
    std::vector<int> drawnOrders() {
        DrawList list;
        RenderModule::current().buildFrame(list);
        std::vector<int> out;
        for (const auto& item : list.items())
            if (auto* q = std::get_if<DrawQuad>(&item))
                out.push_back(static_cast<int>(std::lround(q->color.r * 10)));
        return out;
    }
};

TEST_F(RenderModuleTest, WorldSortsByOrderThenCreationAndCullsToTheCamera) {
    makeSprite("a", {0, 0, 0}, 3);
    makeSprite("b", {1, 0, 0}, 1);
    makeSprite("c", {2, 0, 0}, 3);
    makeSprite("far", {20, 0, 0}, 2);     // outside the 10 x 10 view
    // Its left edge is at 5.4 - 0.5 = 4.9, just within the view's border at 5, so culling has to
    // use the bounds and not the centre.
    makeSprite("edge", {5.4f, 0, 0}, 4);  // half a unit wide: its left edge is inside
    auto* hidden = makeSprite("hidden", {0, 1, 0}, 5);
    hidden->setEnabled(false);
    EXPECT_EQ(drawnOrders(), (std::vector<int>{1, 3, 3, 4}));
    hidden->setEnabled(true);
    EXPECT_EQ(drawnOrders(), (std::vector<int>{1, 3, 3, 4, 5}));
    Object::destroy(hidden->gameObject());
    // A frame has to run before the check so that the destruction has taken effect.
    frames(1);
    EXPECT_EQ(drawnOrders(), (std::vector<int>{1, 3, 3, 4}));
}

TEST_F(RenderModuleTest, SpriteQuadInPixelsWithUvAndFlip) {
    auto* r = makeSprite("s", {1, 2, 0}, 0);
    r->gameObject()->transform()->setLocalScale({2, 1, 1});
    r->flipX = true;
    DrawList list;
    RenderModule::current().buildFrame(list);
    EXPECT_EQ(list.background, Color::red());
    ASSERT_EQ(list.size(), 1u);
    const auto& q = std::get<DrawQuad>(list.items()[0]);
    // 2 x 1 units centred on (1, 2): pixels 500 + 100·(0..2), 500 + 100·(1.5..2.5).
    EXPECT_NEAR(q.corners[0].x, 500, 1e-3f);
    // y grows upwards in the draw list, so corner 0 is the lower left one and corner 2 the upper
    // right.
    EXPECT_NEAR(q.corners[0].y, 650, 1e-3f);
    EXPECT_NEAR(q.corners[2].x, 700, 1e-3f);
    EXPECT_NEAR(q.corners[2].y, 750, 1e-3f);
    // Mirroring starts at the right edge, u = 1, and runs back by 0.5 to the sprite's left edge.
    EXPECT_EQ(q.uv, Rect(1, 0, -0.5f, 1));  // right half of the texture, mirrored
    Rect b = r->bounds();
    EXPECT_NEAR(b.width, 2, 1e-5f);
    EXPECT_NEAR(b.xMin(), 0, 1e-5f);
    r->setSize({3, 4});  // stretched: 6 x 4 world units with the object's scale
    b = r->bounds();
    EXPECT_NEAR(b.width, 6, 1e-5f);
    EXPECT_NEAR(b.height, 4, 1e-5f);
    // The height of 4 is centred on y = 2, so the bottom lies at 0.
    EXPECT_NEAR(b.yMin(), 0, 1e-5f);
}

TEST_F(RenderModuleTest, SourcesFollowTheWorldInOrder) {
    auto& rm = RenderModule::current();
    std::vector<std::string> calls;
    makeSprite("s", {0, 0, 0}, 0);
    // Sources run by ascending number, and those with equal numbers in the order they were added.
    // The one at -5 is added last yet called first.
    rm.addSource(10, [&](DrawList&) { calls.push_back("ten"); });
    int late = rm.addSource(20, [&](DrawList&) { calls.push_back("twenty"); });
    rm.addSource(10, [&](DrawList& l) {
        // The size is already 1 because the sprite's quad was put in the list before the sources
        // ran.
        calls.push_back("ten again:" + std::to_string(l.size()));
        rm.removeSource(late);  // removed during the pass: not called this time
    });
    rm.addSource(-5, [&](DrawList&) { calls.push_back("first"); });
    DrawList list;
    rm.buildFrame(list);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "ten", "ten again:1"}));
}

TEST_F(RenderModuleTest, TextMeshIsAnchoredAtItsPosition) {
    auto* go = GameObject::create("Number");
    go->transform()->setPosition({1, 1, 0});
    auto* text = go->addComponent<TextMesh>();
    text->setText("12");
    text->setAnchor(TextAnchor::LowerLeft);  // position is the text block's bottom-left corner
    DrawList list;
    RenderModule::current().buildFrame(list);
    ASSERT_EQ(list.size(), 1u);
    const auto& run = std::get<DrawText>(list.items()[0]);
    EXPECT_EQ(run.text, "12");
    // Position (1, 1) maps to pixel 500 + 100 · 1 = 600 on both axes, and the lower left anchor
    // puts the box's corner exactly there.
    EXPECT_NEAR(run.box.xMin(), 600, 1e-3f);
    EXPECT_NEAR(run.box.yMin(), 600, 1e-3f);
    EXPECT_NEAR(run.box.height, 100, 1e-3f);  // a line of size 10 at character size 1 is one unit
    Rect b = text->bounds();
    EXPECT_NEAR(b.height, 1, 1e-5f);
    EXPECT_NEAR(b.width, run.box.width / 100, 1e-5f);
    text->setText("1234");  // a new text is measured anew
    EXPECT_NEAR(text->bounds().width, 2 * b.width, 1e-5f);
    text->setText("");
    // The list still holds the earlier run, so it can only come out empty if building a frame
    // clears it first.
    RenderModule::current().buildFrame(list);
    EXPECT_TRUE(list.empty());
}

// Text growing on screen fades in from the smallest readable glyph size to its fade-in size.
TEST_F(RenderModuleTest, TextMeshFadesInBetweenTheReadableAndItsFadeInSize) {
    auto* text = GameObject::create("Number")->addComponent<TextMesh>();
    text->setText("7");
    text->color = Color(0.2f, 0.2f, 0.2f, 0.8f);
    text->setFadeInPixels(12);
    // One unit is 100 pixels, so dividing the line height per glyph pixel by 100 gives the
    // character size that shows a glyph one pixel large.
    const float lineOfGlyph = EstimatedFontMetrics::kLineHeight / 100;  // world units a glyph pixel
    // Alpha rises in a straight line from 0 at 6 pixels to the text's own 0.8 at 12: a glyph of 9
    // is halfway and gets 0.4, and 6.5 gets 0.8 · 0.5 / 6. Above 12 it stays at 0.8.
    const struct {
        float glyph;
        float alpha;  // < 0: not drawn
    } cases[] = {{5, -1}, {6.5f, 0.8f / 12}, {9, 0.4f}, {12, 0.8f}, {30, 0.8f}};
    for (const auto& c : cases) {
        text->setCharacterSize(c.glyph * lineOfGlyph);
        DrawList list;
        RenderModule::current().buildFrame(list);
        if (c.alpha < 0) {
            EXPECT_TRUE(list.empty()) << c.glyph;
            continue;
        }
        ASSERT_EQ(list.size(), 1u) << c.glyph;
        const auto& run = std::get<DrawText>(list.items()[0]);
        EXPECT_NEAR(run.fontSize, c.glyph, 1e-3f);
        EXPECT_NEAR(run.color.a, c.alpha, 1e-4f) << c.glyph;
        // Fading changes only the alpha and leaves the colour channels as they were set.
        EXPECT_EQ(run.color.r, 0.2f);
    }
}

TEST_F(RenderModuleTest, NoCameraDrawsOnlyTheSources) {
    makeSprite("s", {0, 0, 0}, 0);
    camera->setEnabled(false);
    RenderModule::current().addSource(0, [](DrawList& l) {
        l.add(DrawQuad::fromRect({0, 0, 1, 1}, Color::blue()));
    });
    DrawList list;
    RenderModule::current().buildFrame(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(std::get<DrawQuad>(list.items()[0]).color, Color::blue());
    // The module takes ownership of the renderer. The raw pointer is kept only to query it, and is
    // valid as long as the module holds that renderer.
    auto* null = new NullRenderer;
    RenderModule::current().setRenderer(std::unique_ptr<Renderer>(null));
    RenderModule::current().render();
    // render() builds its own frame, and with the camera disabled the source's quad is the one
    // item in it.
    EXPECT_EQ(null->lastItemCount(), 1u);
    Texture2D shot;
    EXPECT_FALSE(RenderModule::current().renderer().readPixels(shot));
}

}  // namespace
