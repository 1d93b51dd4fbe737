// The board's look as numbers: the numbers' contrast over every cell fill the veil can make, the
// veil's limits, and the geometry that puts the preview, the grid lines and the marks on the cells.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/math/Contrast.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/BoardGrid.h"
#include "game/BoardLook.h"
#include "game/PixelGrid.h"
#include "tests/support/EngineFixture.h"

using engine::Color32;
using hueworks::BoardLook;
using hueworks::PixelGrid;

TEST(BoardLook, NumbersKeepTheirContrastOverEveryFillTheVeilMakes) {
    float worstInk = 99, worstOnSelected = 99, worstApart = 99;
    for (int grey = 0; grey <= BoardLook::kPreviewLightest; ++grey)
        for (float a = 0; a <= BoardLook::kVeilMaxAlpha + 1e-6f; a += 0.01f) {
            const auto g = static_cast<std::uint8_t>(grey);
            const Color32 preview{g, g, g, 255};
            const Color32 unpainted = engine::blendOver(BoardLook::kUnpainted, preview, a);
            const Color32 selected = engine::blendOver(BoardLook::kSelected, preview, a);
            worstInk = std::min(worstInk, engine::contrastRatio(BoardLook::kNumberInk, unpainted));
            worstOnSelected =
                std::min(worstOnSelected, engine::contrastRatio(BoardLook::kNumberOnSelected, selected));
            worstApart = std::min(worstApart, engine::contrastRatio(unpainted, selected));
        }
    EXPECT_GE(worstInk, engine::kTextContrast);
    EXPECT_GE(worstOnSelected, engine::kTextContrast);
    EXPECT_GE(worstApart, 3.f) << "the selected colour's cells stand apart from the others";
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
    EXPECT_EQ(BoardLook::previewGrey({0, 0, 0, 255}), 0);
    EXPECT_EQ(BoardLook::previewGrey({255, 255, 255, 255}), BoardLook::kPreviewLightest);
    EXPECT_LT(BoardLook::previewGrey({0, 0, 204, 255}), BoardLook::previewGrey({204, 0, 0, 255}));
    EXPECT_LT(BoardLook::previewGrey({204, 0, 0, 255}), BoardLook::previewGrey({255, 230, 0, 255}));
}

// A 5 × 4 picture (odd width, even height): the preview's texel of each cell is that cell's grey, the
// white cell stays white, and the point at each cell's centre maps back to the cell.
TEST(BoardLook, ThePreviewAndTheBoardRectLieOnTheCells) {
    std::vector<Color32> pixels(20, Color32{204, 0, 0, 255});
    pixels[19] = {255, 255, 255, 255};  // the top-right pixel (last in texture order) is cell 0
    pixels[0] = {0, 0, 0, 255};         // bottom-left: the last cell
    const PixelGrid grid = PixelGrid::fromTexturePixels(pixels, 5, 4);
    auto sprite = BoardLook::previewSprite(grid);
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
        const std::uint8_t want = grid.isWhiteCell(i) ? 255 : BoardLook::previewGrey(grid.cellColor(i));
        EXPECT_EQ(texel, (Color32{want, want, want, 255})) << i;
    }
    for (auto [x, y] : {std::pair{-0.36f, 0.f}, {0.16f, 0.f}, {0.f, 0.26f}, {0.f, -0.16f}})
        EXPECT_EQ(PixelGrid::cellIndexAt(x, y, 5, 4), -1) << x << "," << y;
    EXPECT_EQ(BoardLook::previewSprite(PixelGrid{}), nullptr);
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
