// A coloring order file: parsed, then checked against a small picture's grid.
#include <vector>

#include "engine/io/FileSystem.h"
#include "fuzz/FuzzSupport.h"
#include "game/picture/PixelGrid.h"
#include "game/storage/ProgressFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::dataFolder();
    // Built once and shared by later runs, so only the parsing, cleaning and formatting repeat per
    // input.
    static const hueworks::PixelGrid grid = [] {
        std::vector<engine::Color32> pixels(12 * 9, {255, 255, 255, 255});
        for (std::size_t i = 0; i < pixels.size(); i += 3) pixels[i] = {200, 40, 40, 255};
        // Runs second, so it wins where the two steps meet: pixel 6 ends up blue. Pixel 2 is in
        // neither and stays white, so the picture mixes white with two colours.
        for (std::size_t i = 1; i < pixels.size(); i += 5) pixels[i] = {20, 40, 160, 255};
        return hueworks::PixelGrid::fromTexturePixels(pixels, 12, 9);
    }();
    const auto lines = engine::FileSystem::splitLines(fuzz::text(data, size));
    auto order = hueworks::ProgressFiles::parseColoringOrder(lines);
    hueworks::ProgressFiles::cleanColoringOrder(order.entries, order.rejectedLines, grid, "fuzz");
    (void)hueworks::ProgressFiles::formatColoringOrder(order.entries);
    return 0;
}
