// The board's look as numbers: the numbers' contrast over every cell fill the veil can make, the
// veil's limits, and the geometry that puts the preview, the grid lines and the marks on the cells.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Contrast.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/look/BoardGrid.h"
#include "game/picture/LabColor.h"
#include "game/picture/PixelGrid.h"
#include "game/theme/BoardLook.h"
#include "game/theme/Theme.h"
#include "tests/support/EngineFixture.h"

using engine::Color32;
using hueworks::BoardLook;
using hueworks::PixelGrid;

// Day and night: the numbers over every fill the preview and the veil can make, the selected colour's
// clean fill, and the white cells, which are never numbered but must not read as unpainted cells.
TEST(BoardLook, NumbersKeepTheirContrastOverEveryFillTheVeilMakesInBothLooks) {
    for (const bool night : {false, true}) {
        const hueworks::BoardColours& look = hueworks::Theme::of(night).board;
        float worstInk = 99, worstApart = 99;
        for (int grey = look.previewDarkest; grey <= look.previewLightest; ++grey)
            for (float a = 0; a <= BoardLook::kVeilMaxAlpha + 1e-6f; a += 0.01f) {
                const auto g = static_cast<std::uint8_t>(grey);
                const Color32 unpainted = engine::blendOver(look.unpainted, {g, g, g, 255}, a);
                worstInk = std::min(worstInk, engine::contrastRatio(look.numberInk, unpainted));
                const float apart = std::sqrt(
                    hueworks::labDistance2(hueworks::toLab(unpainted), hueworks::toLab(look.selected)));
                worstApart = std::min(worstApart, apart);
            }
        EXPECT_GE(worstInk, engine::kTextContrast) << "night " << night;
        EXPECT_GE(engine::contrastRatio(look.numberOnSelected, look.selected), engine::kTextContrast)
            << night;
        // A clean tint of its own, far from every grey the preview makes (CIELAB distance).
        EXPECT_GE(worstApart, 25.f) << "the selected colour's cells stand apart from the others, night "
                                    << night;
    }
}

// The day preview is faint: light greys, the darkest colour no darker than about 150 on screen under
// the strongest veil; the night one its dark counterpart.
TEST(BoardLook, ThePreviewSpansLightGreysByDayAndDarkOnesByNight) {
    auto onScreen = [](const hueworks::BoardColours& look, engine::Color32 colour) {
        const std::uint8_t g = BoardLook::previewGrey(colour, look);
        return static_cast<int>(
            engine::blendOver(look.unpainted, {g, g, g, 255}, BoardLook::kVeilMaxAlpha).r);
    };
    const auto& day = hueworks::Theme::day().board;
    const auto& night = hueworks::Theme::nightTheme().board;
    EXPECT_GE(onScreen(day, {0, 0, 0, 255}), 150);
    EXPECT_LE(onScreen(day, {250, 250, 250, 255}), 236);
    EXPECT_GE(onScreen(day, {250, 250, 250, 255}) - onScreen(day, {0, 0, 0, 255}), 75) << "still a picture";
    EXPECT_LE(onScreen(night, {250, 250, 250, 255}), 110);
    EXPECT_GE(onScreen(night, {250, 250, 250, 255}) - onScreen(night, {0, 0, 0, 255}), 50);
}

TEST(BoardLook, TheVeilGrowsWithTheCameraSizeButNeverHidesTheCells) {
    const struct {
        float size, alpha;
    } cases[] = {{0.5f, BoardLook::kVeilMinAlpha},
                 {1, BoardLook::kVeilMinAlpha},
                 {2.5f, 0.2f},
                 {3, 0.24f},
                 {4, 0.36f},
                 {12.6f, BoardLook::kVeilMaxAlpha},
                 {1e6f, BoardLook::kVeilMaxAlpha}};
    for (const auto& c : cases) EXPECT_NEAR(BoardLook::veilAlpha(c.size), c.alpha, 1e-5f) << c.size;
    EXPECT_LT(BoardLook::kVeilMaxAlpha, 1.f);
}

TEST(BoardLook, PreviewGreysFollowTheColoursLightness) {
    const auto& look = hueworks::Theme::day().board;
    auto grey = [&](Color32 c) { return BoardLook::previewGrey(c, look); };
    EXPECT_EQ(grey({0, 0, 0, 255}), look.previewDarkest);
    EXPECT_EQ(grey({255, 255, 255, 255}), look.previewLightest);
    EXPECT_LT(grey({0, 0, 204, 255}), grey({204, 0, 0, 255}));
    EXPECT_LT(grey({204, 0, 0, 255}), grey({255, 230, 0, 255}));
}

// A 5 × 4 picture (odd width, even height): the preview's texel of each cell is that cell's grey, the
// white cell stays white, the selected colour's cells are left clear, and the point at each cell's
// centre maps back to the cell.
TEST(BoardLook, ThePreviewAndTheBoardRectLieOnTheCells) {
    std::vector<Color32> pixels(20, Color32{204, 0, 0, 255});
    pixels[19] = {255, 255, 255, 255};  // the top-right pixel (last in texture order) is cell 0
    pixels[0] = {0, 0, 0, 255};         // bottom-left: the last cell
    const PixelGrid grid = PixelGrid::fromTexturePixels(pixels, 5, 4);
    const auto& look = hueworks::Theme::day().board;
    auto sprite = BoardLook::previewSprite(grid, look, 2);  // black, the last cell
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->worldSize().x, 0.5f);
    EXPECT_FLOAT_EQ(sprite->worldSize().y, 0.4f);
    const engine::Rect board = PixelGrid::boardRect(5, 4);
    EXPECT_NEAR(board.xMin(), -0.35f, 1e-5f);
    EXPECT_NEAR(board.yMax(), 0.25f, 1e-5f);
    for (int i = 0; i < grid.cellCount(); ++i) {
        const engine::Vector3 p = PixelGrid::cellPosition(i, 5, 4);
        EXPECT_EQ(PixelGrid::cellIndexAt(p.x, p.y, 5, 4), i);
        EXPECT_EQ(PixelGrid::cellIndexAt(p.x + 0.04f, p.y - 0.04f, 5, 4), i);
        // Texel (column from the left, row from the bottom) under the cell's centre.
        const int tx = static_cast<int>((p.x - board.xMin()) / 0.1f),
                  ty = static_cast<int>((p.y - board.yMin()) / 0.1f);
        const Color32 texel = sprite->texture->getPixel(tx, ty);
        const std::uint8_t want = grid.isWhiteCell(i) ? 255 : BoardLook::previewGrey(grid.cellColor(i), look);
        const Color32 expected = grid.colorIds[i] == 2 ? Color32{0, 0, 0, 0} : Color32{want, want, want, 255};
        EXPECT_EQ(texel, expected) << i;
    }
    for (auto [x, y] : {std::pair{-0.36f, 0.f}, {0.16f, 0.f}, {0.f, 0.26f}, {0.f, -0.16f}})
        EXPECT_EQ(PixelGrid::cellIndexAt(x, y, 5, 4), -1) << x << "," << y;
    EXPECT_EQ(BoardLook::previewSprite(PixelGrid{}, look, 1), nullptr);
}

namespace {
class BoardGridTest : public testing_support::EngineTest {};
}  // namespace

// A 10 × 8 board on a 400 × 400 screen: no lines while cells are small, fading lines from 8 pixels a
// cell, one a column and a row between the cells in view.
TEST_F(BoardGridTest, LinesBetweenTheCellsFadeInFromEightPixelsACell) {
    engine::RenderModule::current().setScreenSize(400, 400);
    auto* camera = engine::GameObject::create("Main Camera")->addComponent<engine::Camera>();
    camera->transform()->setPosition({0, 0, -10});
    auto* grid = engine::GameObject::create("boardGrid")->addComponent<hueworks::BoardGrid>();
    grid->setBoard(10, 8);
    const struct {
        float cellPixels;
        int lines;
        float alpha;
    } cases[] = {{6, 0, 0}, {8, 0, 0}, {10, 9 + 7, 0.5f}, {20, 9 + 7, 1}, {100, 4 + 4, 1}};
    for (const auto& c : cases) {
        camera->setOrthographicSize(0.1f * 400 / (2 * c.cellPixels));  // 400 px show 2 · size units
        engine::DrawList list;
        engine::RenderModule::current().buildWorldFrame(list);
        int lines = 0;
        for (const auto& item : list.items()) {
            const auto& q = std::get<engine::DrawQuad>(item);
            const float w = q.corners[1].x - q.corners[0].x, h = q.corners[3].y - q.corners[0].y;
            EXPECT_TRUE(w == 1 || h == 1) << "a line a pixel wide";
            EXPECT_NEAR(q.color.a, grid->lineColor.a * c.alpha, 1e-4f) << c.cellPixels;
            ++lines;
        }
        EXPECT_EQ(lines, c.lines) << c.cellPixels << " px a cell";
    }
    grid->setBoard(0, 0);
    engine::DrawList list;
    engine::RenderModule::current().buildWorldFrame(list);
    EXPECT_TRUE(list.empty());
}
