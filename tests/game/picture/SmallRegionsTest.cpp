// Small regions go into the neighbouring colour closest to their cells, unless they contrast strongly,
// hold the last cells of their colour or hold the pinned cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/picture/SmallRegions.h"

using namespace hueworks;

namespace {

// Rows of palette indices as digits; the cells look exactly like their palette colours.
struct RegionFixture {
    QuantizedImage image;
    PixelImage cells;
    RegionFixture(const std::vector<Color32>& palette, const std::vector<std::string>& rows) {
        image.palette = palette;
        cells = PixelImage(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
        for (int y = 0; y < cells.height(); ++y)
            for (int x = 0; x < cells.width(); ++x) {
                const int label = rows[y][x] - '0';
                image.labels.push_back(label);
                cells.set(x, y, palette[label]);
            }
    }
    std::vector<std::string> rows() const {
        std::vector<std::string> out(cells.height(), std::string(cells.width(), ' '));
        for (std::size_t i = 0; i < image.labels.size(); ++i)
            out[i / cells.width()][i % cells.width()] = static_cast<char>('0' + image.labels[i]);
        return out;
    }
};

const Color32 kSkin{230, 178, 153, 255}, kSkinShade{204, 153, 128, 255}, kDark{26, 26, 51, 255},
    kSky{102, 153, 230, 255};

}  // namespace

TEST(SmallRegions, SpecksGoIntoTheirClosestNeighbourAndStrongDetailsStay) {
    const std::vector<Color32> palette{kWhite, kSkin, kSkinShade, kDark, kSky};
    struct Case {
        const char* what;
        std::vector<std::string> before, after;
        SmallRegionRules rules;
    } cases[] = {
        {"a lone shade cell and a two-cell patch melt into the skin around them",
         {"111122", "121122", "111122", "122122"},
         {"111122", "111122", "111122", "111122"},
         {}},
        {"an eye, far from every neighbour, stays",
         {"1111333", "1311333", "1111333"},
         {"1111333", "1311333", "1111333"},
         {}},
        {"the last cells of a colour stay",
         {"11111", "14111", "11111"},
         {"11111", "14111", "11111"},
         {3, 100}},
        {"between two neighbours, the one closer to the cell wins",
         {"44422211", "44422211", "44412211", "44422211"},
         {"44422211", "44422211", "44422211", "44422211"},
         {}},
        {"the pinned cell's region stays",
         {"11110", "11111", "11111", "00111"},
         {"11110", "11111", "11111", "11111"},
         {3, 100, 4}},
        {"at a minimum of two, a two-cell patch stays",
         {"111122", "122122", "111122"},
         {"111122", "122122", "111122"},
         {2, 25}},
    };
    for (const Case& c : cases) {
        RegionFixture f(palette, c.before);
        mergeSmallRegions(f.image, f.cells, c.rules);
        EXPECT_EQ(f.rows(), c.after) << c.what;
    }
}

TEST(SmallRegions, SpeckCellsAreCountedByEdgeNeighbours) {
    PixelImage p(4, 3, kSkin);
    p.set(0, 0, kDark);                      // a corner speck
    p.set(2, 1, kDark), p.set(3, 2, kDark);  // touching only at a corner: two specks
    p.set(1, 0, kSky), p.set(2, 0, kSky);    // a patch of two, which also cuts off two skin cells
    EXPECT_EQ(cellsInSmallRegions(p, 3), 7);
    EXPECT_EQ(cellsInSmallRegions(p, 2), 3);
    EXPECT_EQ(cellsInSmallRegions(p, 1), 0);
}
