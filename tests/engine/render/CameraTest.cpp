#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/io/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class CameraTest : public testing_support::EngineTest {
protected:
    // The default z of -10 gives points on the z = 0 plane a screen depth of 10.
    Camera* makeCamera(const std::string& name, Vector3 pos = {0, 0, -10}) {
        auto* go = GameObject::create(name);
        go->transform()->setPosition(pos);
        return go->addComponent<Camera>();
    }
    void SetUp() override { RenderModule::current().setScreenSize(1080, 1920); }
};

void expectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

// A viewport: the camera's size spans the rect's height, its point is the rect's centre, its aspect the
// rect's, and what it draws of the world is cut to the rect.
TEST_F(CameraTest, AViewportFramesTheViewInsideItsRectAndClipsTheWorldToIt) {
    Camera* cam = makeCamera("Main Camera", {1, 2, -10});
    cam->setOrthographicSize(2);
    cam->setViewport({100, 500, 800, 400});
    EXPECT_FLOAT_EQ(cam->aspect(), 2);
    EXPECT_FLOAT_EQ(cam->pixelsPerUnitY(), 100);
    expectNear(cam->worldToScreenPoint({1, 2, 0}), {500, 700, 10});
    expectNear(cam->worldToScreenPoint({1 - 4, 2 - 2, 0}), {100, 500, 10});
    expectNear(cam->screenToWorldPoint({900, 900, 0}), {5, 4, -10});
    EXPECT_EQ(cam->viewRect(), (Rect{-3, 0, 8, 4}));

    auto* quad = GameObject::create("quad")->addComponent<SpriteRenderer>();
    quad->setSprite(Sprite::create(std::make_shared<Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f}, 4));
    quad->setSize({20, 20});  // far larger than the view: drawn, but only inside the viewport
    DrawList out;
    RenderModule::current().buildFrame(out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(std::get<DrawQuad>(out.items()[0]).clip, (Rect{100, 500, 800, 400}));
    cam->clearViewport();
    RenderModule::current().buildFrame(out);
    EXPECT_FALSE(std::get<DrawQuad>(out.items()[0]).clip.has_value());
    EXPECT_FLOAT_EQ(cam->aspect(), 1080.0f / 1920.0f);
}

TEST_F(CameraTest, WorldAndScreenPointsConvertBothWays) {
    Camera* cam = makeCamera("Main Camera", {1, 2, -10});
    cam->setOrthographicSize(4);  // 8 units over 1920 px: 240 px per unit; 4.5 units across
    EXPECT_FLOAT_EQ(cam->aspect(), 1080.0f / 1920.0f);
    struct Case {
        Vector3 world, screen;
    } cases[] = {
        {{1, 2, 0}, {540, 960, 10}},          // the camera's own point is the screen centre
        {{1 - 2.25f, 2 - 4, 0}, {0, 0, 10}},  // bottom-left corner of the view
        {{1 + 2.25f, 2 + 4, 5}, {1080, 1920, 15}},
        {{2, 2.5f, -10}, {780, 1080, 0}},
    };
    for (const Case& c : cases) {
        expectNear(cam->worldToScreenPoint(c.world), c.screen);
        expectNear(cam->screenToWorldPoint(c.screen), c.world);
    }
    Rect view = cam->viewRect();
    EXPECT_NEAR(view.xMin(), -1.25f, 1e-5f);
    EXPECT_NEAR(view.yMax(), 6, 1e-5f);
}

TEST_F(CameraTest, ExplicitAspectAndScreenResize) {
    Camera* cam = makeCamera("Main Camera");
    RenderModule::current().setScreenSize(540, 960);
    // The size is 5 without being set, so y = 5 lies on the top edge at any screen height.
    expectNear(cam->worldToScreenPoint({0, 5, 0}), {270, 960, 10});
    cam->setAspect(1);  // the view is now 10 x 10 units squeezed into 540 x 960
    // Half the view is now 5 units wide, which puts x = 5 on the right edge; pixels per unit
    // differ between the axes.
    expectNear(cam->worldToScreenPoint({5, 0, 0}), {540, 480, 10});
    cam->setOrthographicSize(-1);  // refused
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 5);
    RenderModule::current().setScreenSize(0, 10);  // refused
    // One bad dimension rejects the pair, so the earlier width stays.
    EXPECT_EQ(cam->pixelWidth(), 540);
}

TEST_F(CameraTest, MainIsTheCameraNamedMainCameraElseTheFirst) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = makeCamera("Side");
    Camera* second = makeCamera("Other");
    EXPECT_EQ(Camera::main(), first);
    Camera* named = makeCamera("Main Camera");
    EXPECT_EQ(Camera::main(), named);
    // A disabled camera loses its claim despite the name, and the choice falls back to creation
    // order.
    named->setEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    first->gameObject()->setActive(false);
    EXPECT_EQ(Camera::main(), second);
    first->gameObject()->setActive(true);  // back in creation order, ahead of the second
    EXPECT_EQ(Camera::main(), first);
    Object::destroy(first->gameObject());
    frames(1);
    EXPECT_EQ(Camera::main(), second);
}

}  // namespace

namespace {

TEST_F(CameraTest, FollowsTheScreenSizeSetEitherWay) {
    Camera* cam = makeCamera("Main Camera");
    EXPECT_EQ(Screen::width(), 1080);  // set through the render module in SetUp
    Screen::setSize(500, 1000);
    // Runs a frame before the camera is asked about the size set through Screen.
    frames(1);
    EXPECT_EQ(cam->pixelWidth(), 500);
    // Half of the 500 pixel width, and the top of the new 1000 pixel height.
    expectNear(cam->worldToScreenPoint({0, 5, 0}), {250, 1000, 10});
}

}  // namespace
