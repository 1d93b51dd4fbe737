#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Slider.h"
#include "game/coloring/BtnBack.h"
#include "game/storage/ProgressFiles.h"
#include "tests/game/support/ColoringDriveFixture.h"

using engine::Color32;
using engine::Vector2;
using engine::Vector3;
using hueworks_test::TempFolder;

namespace {

const Color32 kRed{204, 0, 0, 255};
const Color32 kBlack{0, 0, 0, 255};
constexpr int kSide = 12;
constexpr int kStripeRow = 5;

// Red everywhere (palette index 1) except every other cell of row 5, which is black (index 2).
Color32 stripes(int col, int row) {
    return row == kStripeRow && col % 2 == 0 ? kBlack : kRed;
}

}  // namespace

class ZoomInZoomOutTest : public hueworks_test::ColoringDriveTest {
protected:
    void SetUp() override {
        ColoringDriveTest::SetUp();
        writePicture(kSide, kSide, stripes);
        openScene();
    }
    int at(int col, int row) const { return indexAt(col, row, kSide); }
    using ColoringDriveTest::at;
    // A point of the free rectangle, as shares of its width and height from its bottom-left corner.
    Vector2 inView(float x, float y) const {
        const engine::Rect v = boardView();
        return {v.x + x * v.width, v.y + y * v.height};
    }
    // The slider's value for a camera size: its scale runs the other way.
    float sliderValueOf(float size) const { return zoom->minSize() + zoom->maxCameraSize - size; }
};

TEST_F(ZoomInZoomOutTest, TapPaintsAtTouchDownAndSavesOnceAtRelease) {
    const int target = at(8, 2);
    const Vector3 before = cameraPos();
    drive(at("down", screenOfCell(target)));
    EXPECT_TRUE(cell(target)->isColored());
    EXPECT_EQ(TempFolder::read(orderFile()), "");  // only the opening's save while the finger is down
    drive("up\nframes 1\n");
    EXPECT_EQ(TempFolder::read(orderFile()), std::to_string(target) + "\n");
    EXPECT_TRUE(engine::FileSystem::exists(user("ProgressArts/Animal/1_1.png")));
    EXPECT_FALSE(player()->isColoredSomething());
    ASSERT_TRUE(engine::FileSystem::deleteFile(orderFile()));
    drive("frames 5\n");
    EXPECT_FALSE(engine::FileSystem::exists(orderFile()));  // saved once, not every idle frame
    EXPECT_EQ(player()->listOrderColoring(), std::vector<int>{target});
    EXPECT_EQ(cameraPos(), before);
}

// The last cell painted by a tap or by a bomb: the finish writes the progress once (the finish's own
// save, the end of the touch and the back button find that state written), with the bomb counted.
TEST_F(ZoomInZoomOutTest, ALastCellSavesTheProgressOnceWithTheBoosterCounted) {
    for (const bool bomb : {false, true}) {
        SCOPED_TRACE(bomb ? "bomb" : "tap");
        if (bomb) {
            leave();
            engine::FileSystem::deleteDirectory(user("ProgressArts"));
            openScene();
        }
        drive("paint-colour 2 0\npaint-colour 1 1\n");
        ASSERT_EQ(player()->remainPixel(), 1);
        int last = 0;
        while (cell(last)->isColored()) ++last;
        const int bombs = skills->bombRemain;
        if (bomb) skills->chooseBomb();
        const int before = player()->progressSaves();
        drive(at("tap", screenOfCell(last)) + "wait 3\n");
        ASSERT_TRUE(player()->isDonePicture());
        EXPECT_EQ(player()->progressSaves() - before, 1);
        engine::GameObject::findIn("backBtn", false)->getComponent<hueworks::BtnBack>()->onClickBackBtn();
        EXPECT_EQ(player()->progressSaves() - before, 1);
        EXPECT_EQ(hueworks::ProgressFiles::readColoringOrder(orderFile())->entries.size(),
                  static_cast<std::size_t>(player()->colourableCount()));
        EXPECT_EQ(TempFolder::read(skillFile()),
                  std::to_string(bombs - (bomb ? 1 : 0)) + "\n" + std::to_string(skills->paintRemain) + "\n");
        frames(2);
    }
}

TEST_F(ZoomInZoomOutTest, OtherColourPressPansOnceTheFingerLeavesItsCell) {
    const int black = at(4, kStripeRow);
    const Vector2 start = screenOfCell(black);
    const Vector3 pressWorld = worldAt(start);
    const Vector3 before = cameraPos();
    drive(at("down", start) + at("move", start + Vector2{5, 3}));
    EXPECT_EQ(cameraPos(), before);  // still over the pressed cell
    EXPECT_FALSE(cell(black)->isColored());
    const Vector2 far = start + Vector2{90, 140};
    drive(at("move", far));
    EXPECT_NE(cameraPos(), before);
    // The world point under the finger is where the press began.
    EXPECT_NEAR(worldAt(far).x, pressWorld.x, 1e-4f);
    EXPECT_NEAR(worldAt(far).y, pressWorld.y, 1e-4f);
    ASSERT_TRUE(engine::FileSystem::deleteFile(orderFile()));  // the opening's save
    drive("up\nframes 1\n");
    EXPECT_TRUE(player()->listOrderColoring().empty());
    EXPECT_FALSE(engine::FileSystem::exists(orderFile()));  // nothing painted, nothing saved
}

TEST_F(ZoomInZoomOutTest, LongPressDragPaintsOnlyTheSelectedColourWithOneVibrationAndOneBurst) {
    const int first = at(1, kStripeRow);
    const Vector3 before = cameraPos();
    drive(at("down", screenOfCell(first)) + "wait 0.2\n");
    EXPECT_TRUE(cell(first)->isColored());
    EXPECT_TRUE(zoom->isLongClickPixel);
    EXPECT_EQ(haptics->vibrations, 1);
    // The long press paints the neighbours of the same colour at once; the burst marks the first of them.
    EXPECT_TRUE(cell(at(1, kStripeRow - 1))->isColored());
    EXPECT_TRUE(burst->isPlaying());
    const Vector3 burstAt = burst->transform()->position();

    const Vector2 from = screenOfCell(first), to = screenOfCell(at(9, kStripeRow));
    std::string moves;
    for (int step = 1; step <= 24; ++step) moves += at("move", from + (to - from) * (step / 24.0f));
    drive(moves);
    EXPECT_EQ(cameraPos(), before);
    EXPECT_EQ(haptics->vibrations, 1);
    EXPECT_EQ(burst->transform()->position(), burstAt);  // one burst per press
    for (int col = 0; col < kSide; ++col) {
        const bool red = col % 2 == 1;
        const bool onPath = col >= 1 && col <= 9;
        EXPECT_EQ(cell(at(col, kStripeRow))->isColored(), red && onPath) << "column " << col;
    }
    // Cells of the rows next to the path come within 0.11 too; two rows away they do not.
    EXPECT_TRUE(cell(at(5, kStripeRow - 1))->isColored());
    EXPECT_FALSE(cell(at(5, kStripeRow - 2))->isColored());
    drive("up\nframes 1\n");
    EXPECT_TRUE(engine::FileSystem::exists(orderFile()));
    EXPECT_FALSE(zoom->isLongClickPixel);
}

TEST_F(ZoomInZoomOutTest, PinchZoomsByTheDeltaDifferenceAndDriftsOnlyAfterFifteenPixels) {
    // Fingers around a point above the view's centre, moving apart 5 px each per frame.
    const Vector2 mid = inView(0.5f, 0.75f);
    const Vector3 before = cameraPos();
    const Vector3 centre = worldAt(mid);
    auto fingers = [&](float half) {
        return "touches " + std::to_string(mid.x - half) + " " + std::to_string(mid.y) + " " +
               std::to_string(mid.x + half) + " " + std::to_string(mid.y) + "\n";
    };
    const float size0 = cameraSize();
    drive(fingers(60));
    EXPECT_TRUE(zoom->isTwoTouchZooming);
    drive(fingers(65) + fingers(70));
    // The pinch speed scales with the opening view, so the zoom range stays the same relative to it.
    EXPECT_NEAR(cameraSize(), size0 - 2 * 10 * 0.0005f * zoom->viewScale, 1e-5f);
    EXPECT_EQ(cameraPos().y, before.y);  // distance changed by 10 since the pinch began: no drift yet
    drive(fingers(75));                  // now 20 pixels
    EXPECT_GT(cameraPos().y, before.y);
    EXPECT_LT(cameraPos().y, centre.y);
    // Far apart for a long time: the size stops at the smallest.
    std::string apart;
    for (int i = 1; i <= 60; ++i) apart += fingers(75 + 40.0f * i);
    drive(apart);
    EXPECT_FLOAT_EQ(cameraSize(), zoom->minSize());
    // Together again: never beyond the largest.
    std::string together;
    for (int i = 1; i <= 60; ++i) together += fingers(std::max(2475 - 40.0f * i, 5.0f));
    drive(together);
    EXPECT_LE(cameraSize(), zoom->maxCameraSize);
    drive("touches\nframes 1\n");
    EXPECT_FALSE(zoom->isTwoTouchZooming);
    EXPECT_TRUE(player()->listOrderColoring().empty());  // a pinch never paints
}

TEST_F(ZoomInZoomOutTest, SliderRunsTheOtherWayFromTheCameraSize) {
    engine::Slider* slider = sliderZoom->slider.get();
    EXPECT_FLOAT_EQ(slider->maxValue(), zoom->maxCameraSize);
    EXPECT_FLOAT_EQ(slider->minValue(), zoom->minSize());
    EXPECT_FLOAT_EQ(cameraSize(), zoom->maxCameraSize);  // starts fully out
    for (float share : {0.f, 0.4f, 0.7f, 1.f}) {
        const float v = zoom->minSize() + share * (zoom->maxCameraSize - zoom->minSize());
        slider->setValue(v);
        EXPECT_NEAR(cameraSize(), sliderValueOf(v), 1e-5f) << share;
    }
}

TEST_F(ZoomInZoomOutTest, CameraLimitsComeFromThePanArea) {
    panArea->transform()->setPosition({0, 0, 0});  // (the scene centres it on the board's middle)
    panArea->setSize({4, 6});
    zoom->setUpMapSize(zoom->maxCameraSize);
    camera()->setAspect(0.5f);
    camera()->setOrthographicSize(1);
    struct Case {
        Vector3 in, out;
    };
    const Case cases[] = {
        {{5, 5, -10}, {1.5f, 2, -10}},
        {{-5, -5, -10}, {-1.5f, -2, -10}},
        {{0.3f, -0.4f, -10}, {0.3f, -0.4f, -10}},
        {{1.5f, 2, 3}, {1.5f, 2, 3}},
    };
    for (const Case& c : cases) EXPECT_EQ(zoom->ClampCamera(c.in), c.out) << c.in.x << "," << c.in.y;
    // A view wider or taller than the pan area is centred on it, not pinned to one edge.
    camera()->setOrthographicSize(4);
    EXPECT_EQ(zoom->ClampCamera({0.7f, -5, -10}), (Vector3{0, 0, -10}));
    panArea->transform()->setPosition({1, -2, 0});
    zoom->setUpMapSize(zoom->maxCameraSize);
    EXPECT_EQ(zoom->ClampCamera({-3, 9, -10}), (Vector3{1, -2, -10}));
}

TEST_F(ZoomInZoomOutTest, PressOverThePaletteBarNeverPansOrPaints) {
    const Vector3 before = cameraPos();
    const Vector2 onBar = onPalette();
    drive(at("down", onBar));
    std::string moves;
    for (int step = 1; step <= 20; ++step) moves += at("move", onBar + Vector2{0, 20.0f * step});
    drive(moves + "wait 0.3\n" + at("move", inView(0.6f, 0.5f)));
    EXPECT_EQ(cameraPos(), before);
    EXPECT_TRUE(player()->listOrderColoring().empty());
    drive("up\nframes 1\n");
}

TEST_F(ZoomInZoomOutTest, WheelZoomKeepsTheWorldPointUnderThePointer) {
    const Vector2 pointer = inView(0.25f, 0.4f);
    drive(at("move", pointer));
    const Vector3 under = worldAt(pointer);
    const float size0 = cameraSize();
    drive("scroll 2\n");
    EXPECT_NEAR(cameraSize(), size0 * 0.64f, 1e-5f);  // a quarter closer a notch
    EXPECT_NEAR(worldAt(pointer).x, under.x, 1e-4f);
    EXPECT_NEAR(worldAt(pointer).y, under.y, 1e-4f);
    // The slider shows the same zoom in its reversed scale.
    EXPECT_NEAR(sliderZoom->slider->value(), sliderValueOf(cameraSize()), 1e-5f);
    drive("scroll -50\n");
    EXPECT_FLOAT_EQ(cameraSize(), zoom->maxCameraSize);
    drive(at("move", onPalette()) + "scroll 3\n");  // over the palette: its own scrolling
    EXPECT_FLOAT_EQ(cameraSize(), zoom->maxCameraSize);
}

TEST_F(ZoomInZoomOutTest, RightDragPansAndKeysZoomWithoutPainting) {
    const Vector2 start = screenOfCell(at(3, 3)), end = start + Vector2{-80, 60};
    const Vector3 pressWorld = worldAt(start);
    drive("button-down 1 " + std::to_string(start.x) + " " + std::to_string(start.y) + "\n" +
          at("move", end));
    EXPECT_NEAR(worldAt(end).x, pressWorld.x, 1e-4f);
    EXPECT_NEAR(worldAt(end).y, pressWorld.y, 1e-4f);
    drive("button-up 1\n");
    EXPECT_TRUE(player()->listOrderColoring().empty());

    const float size0 = cameraSize();
    drive("hold-key = 0.5\n");
    EXPECT_LT(cameraSize(), size0);
    EXPECT_NEAR(sliderZoom->slider->value(), sliderValueOf(cameraSize()), 1e-5f);
    const Vector3 p0 = cameraPos();
    drive("hold-key Left 0.2\n");
    EXPECT_LT(cameraPos().x, p0.x);
}
