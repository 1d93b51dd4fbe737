// The end screen's GIF of a 64x64 picture: every cell painted, 61 frames at 512x512 (target: under 2 s).
#include <benchmark/benchmark.h>

#include <numeric>

#include "bench/support/BenchPicture.h"
#include "engine/render/PngCodec.h"
#include "game/endscreen/TimeLapseGif.h"
#include "game/picture/PixelGrid.h"

namespace {

void BM_TimeLapseGif64(benchmark::State& state) {
    const auto png = bench::picturePng(64);
    auto image = engine::PngCodec::decode(png, nullptr, engine::PngCodec::RowOrder::BottomToTop);
    const auto grid = hueworks::PixelGrid::fromTexturePixels(image->pixels, image->width, image->height);
    std::vector<int> order = grid.listPixelColor;
    std::size_t bytes = 0;
    for (auto _ : state) bytes = hueworks::TimeLapseGif::encode(grid, order).size();
    state.counters["gif_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_TimeLapseGif64)->Unit(benchmark::kMillisecond);

}  // namespace
