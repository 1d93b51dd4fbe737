// The numbers' contrast measured where the player sees it: the real coloring scene drawn by the
// off-screen pixel renderer with the shipped fonts, the veil at its strongest, and every unpainted cell
// in view read from the screenshot (unpainted, selected and hovered): the number's ink against the
// cell's fill is 4.5:1 or more, by day and by night (switched on live, the board open), with the
// colour-blind help's marks on the selected cells.
#include <gtest/gtest.h>

#include <map>

#include "BuildConfig.h"
#include "engine/io/FileSystem.h"
#include "engine/math/Contrast.h"
#include "engine/render/PngCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/board/Importer.h"
#include "game/board/Pixel.h"
#include "game/look/CellMarks.h"
#include "game/storage/DisplaySettings.h"
#include "game/theme/BoardLook.h"
#include "game/theme/Theme.h"
#include "host/Screenshot.h"
#include "host/sdl/SdlServices.h"
#include "tests/game/support/ColoringSceneFixture.h"

using engine::Color32;
using namespace hueworks;

namespace {

class BoardContrastScreenshotTest : public hueworks_test::ColoringSceneTest,
                                    public testing::WithParamInterface<bool> {
protected:
    void TearDown() override {
        // The renderer and the metrics point into the SDL services: they go first.
        engine::RenderModule::current().setRenderer(nullptr);
        engine::RenderModule::current().setFontMetrics(nullptr);
        sdl.reset();
    }
    std::unique_ptr<host::SdlServices> sdl;
};

struct CellReading {
    float contrast = 0;  // the most legible pixel of the cell against its fill
    int inked = 0;       // pixels at the text contrast or more: the number's strokes
};

// Inside the cell (clear of the grid lines and a ring), the fill is the commonest colour.
CellReading readCell(const engine::PngCodec::Image& shot, engine::Rect cell) {
    std::map<std::uint32_t, int> counts;
    std::vector<Color32> pixels;
    const int inset = 4;
    for (int y = static_cast<int>(cell.yMin()) + inset; y < static_cast<int>(cell.yMax()) - inset; ++y)
        for (int x = static_cast<int>(cell.xMin()) + inset; x < static_cast<int>(cell.xMax()) - inset; ++x) {
            const Color32 c = shot.pixels[static_cast<std::size_t>(shot.height - 1 - y) * shot.width + x];
            pixels.push_back(c);
            ++counts[(c.r << 16) | (c.g << 8) | c.b];
        }
    CellReading r;
    if (pixels.empty()) return r;
    const auto fill = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                          return a.second < b.second;
                      })->first;
    const Color32 background{static_cast<std::uint8_t>(fill >> 16), static_cast<std::uint8_t>(fill >> 8),
                             static_cast<std::uint8_t>(fill), 255};
    for (const Color32& c : pixels) {
        const float ratio = engine::contrastRatio(c, background);
        r.contrast = std::max(r.contrast, ratio);
        if (ratio >= engine::kTextContrast) ++r.inked;
    }
    return r;
}

TEST_P(BoardContrastScreenshotTest, EveryNumberInViewReadsAtFourPointFiveToOneOnItsCell) {
    const bool night = GetParam();
    resize(1080, 1920);
    sdl = std::make_unique<host::SdlServices>(false, HUEWORKS_SOURCE_DIR "/assets");
    ASSERT_TRUE(sdl->ok()) << sdl->error();
    ASSERT_TRUE(sdl->installOffscreenRenderer(engine));
    hueworks::DisplaySettings::setColorBlindHelp(true);
    openPicture("Alphabet", "1_26");  // 64 cells across: the veil is at its strongest here
    hueworks::DisplaySettings::setNightMode(night);
    engine.input().queueMouseMove(camera()->pixelRect().center());
    frames(1);
    for (int notch = 0; notch < 2; ++notch) {
        engine.input().queueScroll({0, 1});
        frames(1);
    }
    const float cellPixels = 0.1f * camera()->pixelsPerUnitY();
    ASSERT_GE(cellPixels, BoardLook::kNumbersFull) << "the numbers are fully drawn";
    auto* veil = engine::GameObject::find("preview")->getComponent<engine::SpriteRenderer>();
    ASSERT_NEAR(veil->color.a, BoardLook::kVeilMaxAlpha, 1e-4f);
    auto* marks = engine::GameObject::find("cellMarks")->getComponent<CellMarks>();
    ASSERT_GE(marks->hover(), 0) << "the mouse rings the cell under it";

    const BoardColours& look = Theme::of(night).board;
    ASSERT_EQ(player()->cellAt(player()->listPixelColor().back())->numberText->color.toBytes(),
              look.numberInk);
    const std::string path =
        ::testing::TempDir() + (night ? "board-contrast-night.png" : "board-contrast.png");
    std::string error;
    ASSERT_TRUE(host::saveScreenshot(engine, path, &error)) << error;
    const auto bytes = engine::FileSystem::readAllBytes(path);
    ASSERT_TRUE(bytes);
    const auto shot = engine::PngCodec::decode(*bytes);
    ASSERT_TRUE(shot);

    const engine::Rect view = camera()->pixelRect();
    std::map<std::string, int> measured;
    std::vector<std::string> faint;
    for (const auto& ref : player()->importer->listPixel()) {
        const Pixel* cell = ref.get();
        if (!cell || cell->isColored()) continue;
        const auto at = camera()->worldToScreenPoint(cell->transform()->position());
        const engine::Rect box{at.x - cellPixels / 2, at.y - cellPixels / 2, cellPixels, cellPixels};
        if (box.xMin() < view.xMin() || box.xMax() > view.xMax() || box.yMin() < view.yMin() ||
            box.yMax() > view.yMax())
            continue;
        const std::string state = cell->index() == marks->hover()                ? "hovered"
                                  : cell->colorID == player()->selectedColorID() ? "selected"
                                                                                 : "unpainted";
        const CellReading r = readCell(*shot, box);
        ++measured[state];
        if ((r.contrast < engine::kTextContrast || r.inked < 3) && faint.size() < 5)
            faint.push_back(state + " cell " + std::to_string(cell->index()) + ": " +
                            std::to_string(r.contrast));
    }
    EXPECT_GT(measured["unpainted"], 50);
    EXPECT_GT(measured["selected"], 10);
    EXPECT_EQ(measured["hovered"], 1);
    EXPECT_TRUE(faint.empty()) << testing::PrintToString(faint);
}

INSTANTIATE_TEST_SUITE_P(Looks, BoardContrastScreenshotTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& p) { return p.param ? "Night" : "Day"; });

}  // namespace
