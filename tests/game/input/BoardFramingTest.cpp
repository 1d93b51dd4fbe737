// Pictures of every size, one cell to 512 a side, in the windows players use: the board opens centred
// in the free rectangle with every cell inside it and within a tap's reach, and the finished picture is
// centred in the end screen's picture area the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/EventSystem.h"
#include "tests/game/support/ColoringDriveFixture.h"

using engine::Rect;
using engine::Vector2;

namespace {

struct FramedSize {
    int w, h;
};
constexpr FramedSize kFramedPictures[] = {{1, 1},   {5, 4},   {7, 3},     {3, 7},    {16, 16},
                                          {31, 17}, {32, 32}, {256, 176}, {512, 512}};
constexpr FramedSize kFramedWindows[] = {{360, 640}, {540, 960}, {1280, 800}, {1920, 1080}, {1080, 1920}};
// Pictures with this many cells or fewer are tapped cell by cell to the finish; larger ones at their
// corners and middle (every cell is still hit-tested through the screen, as a tap finds it; every tap
// that paints saves, which costs file syncs), then painted whole up to the second bound (the end
// screen frames every size alike; painting the largest whole takes seconds).
constexpr int kTapEveryCellUpTo = 21;
constexpr int kFinishUpTo = 32 * 32;

class BoardFramingTest : public hueworks_test::ColoringDriveTest {
protected:
    // One colour on every cell (a lone cell included), but the top-right one of a larger picture,
    // which is white as the pictures' rules want.
    void writeOneColour(int w, int h) {
        std::vector<engine::Color32> rows(static_cast<std::size_t>(w) * h, {40, 120, 200, 255});
        if (w * h > 1) rows[w - 1] = {255, 255, 255, 255};
        engine::FileSystem::createDirectory(user("DefaultArts/Animal"));
        ASSERT_TRUE(engine::FileSystem::writeAllBytes(user("DefaultArts/Animal/1_1.png"),
                                                      engine::PngCodec::encode(w, h, rows.data())));
    }
    // The board's cells on the screen now.
    Rect boardOnScreen(const hueworks::Player& p) const {
        const auto& grid = p.importer->grid();
        const Rect board = hueworks::PixelGrid::boardRect(grid.width, grid.height);
        const engine::Vector3 root = p.pictureObj->transform()->position();
        return Rect::minMax(screenOf({board.xMin() + root.x, board.yMin() + root.y, 0}),
                            screenOf({board.xMax() + root.x, board.yMax() + root.y, 0}));
    }
    // What is wrong with `inner` as a picture framed in `outer`: off its centre by more than a pixel,
    // or reaching out of it; "" when nothing is.
    static std::string framing(Rect inner, Rect outer) {
        const Vector2 off = inner.center() - outer.center();
        if (std::abs(off.x) > 1 || std::abs(off.y) > 1)
            return "off centre by " + std::to_string(off.x) + ", " + std::to_string(off.y);
        if (inner.xMin() < outer.xMin() - 0.5f || inner.xMax() > outer.xMax() + 0.5f ||
            inner.yMin() < outer.yMin() - 0.5f || inner.yMax() > outer.yMax() + 0.5f)
            return "reaching out of its area";
        return "";
    }
    // The cell a tap at screen point s reaches: inside the free rectangle, no widget over it, and the
    // camera's ray finding that cell's collider.
    const hueworks::Pixel* reached(Vector2 s, Rect view) const {
        if (!view.contains(s) || !engine::EventSystem::current().raycastAll(s).empty()) return nullptr;
        const engine::Vector3 world = worldAt(s);
        const auto* hit = engine::Physics2D::overlapPoint({world.x, world.y}, engine::LayerMask::kEverything);
        return hit ? hit->gameObject()->getComponent<hueworks::Pixel>() : nullptr;
    }
    static std::vector<int> cornersAndMiddle(int w, int h) {
        std::vector<int> cells = {indexAt(0, 0, w), indexAt(0, h - 1, w), indexAt(w - 1, h - 1, w),
                                  indexAt(w / 2, h / 2, w)};
        if (w * h > 1) cells.push_back(indexAt(w - 1, 0, w));  // white: a tap paints nothing there
        std::sort(cells.begin(), cells.end());
        cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
        return cells;
    }
};

TEST_F(BoardFramingTest, EveryPictureOpensCentredWithEveryCellInReachAndFinishesCentred) {
    std::vector<std::string> problems;
    for (const FramedSize window : kFramedWindows) {
        for (const FramedSize picture : kFramedPictures) {
            const std::string at = std::to_string(picture.w) + "x" + std::to_string(picture.h) + " in " +
                                   std::to_string(window.w) + "x" + std::to_string(window.h);
            auto fail = [&](const std::string& what) { problems.push_back(at + ": " + what); };
            resize(window.w, window.h);
            std::filesystem::remove_all(user("ProgressArts"));
            writeOneColour(picture.w, picture.h);
            openScene();
            frames(1);  // the restore of a new picture ends on its first frame
            // Found once: a search by name walks every cell.
            hueworks::Player& p = *player();

            const Rect view = boardView();
            if (const std::string wrong = framing(boardOnScreen(p), view); !wrong.empty())
                fail("the opening board is " + wrong);
            int unreached = 0;
            for (const auto& ref : p.importer->listPixel())
                if (const hueworks::Pixel* c = ref.get();
                    c->colorID != 0 && reached(screenOf(c->transform()->position()), view) != c)
                    ++unreached;
            if (unreached > 0) fail(std::to_string(unreached) + " cells out of a tap's reach");
            // The closest zoom is a share of the opening view, never past it.
            if (!(zoom->minSize() > 0 && zoom->minSize() <= zoom->maxCameraSize))
                fail("the zoom runs from " + std::to_string(zoom->minSize()) + " to " +
                     std::to_string(zoom->maxCameraSize));

            // Taps as a player makes them, the last one finishing the picture when every cell is tapped.
            const int cells = picture.w * picture.h;
            std::vector<int> taps = cornersAndMiddle(picture.w, picture.h);
            if (cells <= kTapEveryCellUpTo) {
                taps.clear();
                for (int i = 0; i < cells; ++i) taps.push_back(i);
            }
            for (int index : taps) {
                hueworks::Pixel* c = p.cellAt(index);
                drive(ColoringDriveTest::at("tap", screenOf(c->transform()->position())));
                if (c->colorID != 0 && !c->isColored())
                    fail("a tap on cell " + std::to_string(index) + " paints nothing");
            }
            if (cells <= kFinishUpTo) {
                if (cells > kTapEveryCellUpTo) drive("paint-all\n");
                drive("wait 3\n");  // the time-lapse, the picture moving up, the end screen
                const auto* area = static_cast<engine::RectTransform*>(
                    engine::GameObject::find("EndBoardArea")->transform());
                if (!p.isDonePicture() || !p.GameEndCanvas->activeSelf())
                    fail("the picture does not finish");
                else if (const std::string wrong = framing(boardOnScreen(p), area->worldRect());
                         !wrong.empty())
                    fail("the finished picture is " + wrong);
            }
            leave();
        }
    }
    EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
}

}  // namespace
