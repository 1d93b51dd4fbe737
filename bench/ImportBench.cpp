/*
 * Times the two image conversions around a picture: PNG bytes into a grid, and a grid with painted
 * flags back into PNG bytes. Both benchmarks take the side n from their argument and make a square
 * n by n PNG before the timed loop, so generating the input is not counted.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/BenchPicture.h"
#include "engine/math/Color32.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Texture2D.h"
#include "game/picture/PixelGrid.h"
#include "game/storage/ProgressFiles.h"

namespace {

using bench::picturePng;

}  // namespace

// PNG bytes to palette, counts and cell colours (the pure part of the import).
static void BM_ImportPixelGrid(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const auto png = picturePng(n);
    for (auto _ : state) {
        // A fresh texture on each pass keeps the PNG decode inside the measurement, together with
        // the grid building.
        engine::Texture2D texture;
        texture.loadImage(png);
        auto grid =
            hueworks::PixelGrid::fromTexturePixels(texture.getPixels32(), texture.width(), texture.height());
        benchmark::DoNotOptimize(grid.listColor.data());
    }
    state.SetLabel(std::to_string(n) + "x" + std::to_string(n));
}
BENCHMARK(BM_ImportPixelGrid)->Arg(32)->Arg(64)->Arg(128)->Arg(256)->Arg(512)->Unit(benchmark::kMillisecond);

// The progress image of a half-painted picture, built and PNG-encoded (the image half of a save).
static void BM_ProgressImage(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const auto png = picturePng(n);
    engine::Texture2D texture;
    texture.loadImage(png);
    const auto grid = hueworks::PixelGrid::fromTexturePixels(texture.getPixels32(), n, n);
    std::vector<bool> colored(grid.cellCount());
    // Marks the even indices 0, 2, 4 and so on, which is exactly half of the cells for the even
    // sides used below.
    for (int i = 0; i < grid.cellCount(); i += 2) colored[i] = true;
    for (auto _ : state) {
        auto image = hueworks::ProgressFiles::createTexture(grid, colored);
        auto bytes = image->encodeToPNG();
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_ProgressImage)->Arg(128)->Arg(512)->Unit(benchmark::kMillisecond);
