/*
 * Times PNG decoding and encoding separately on a synthetic picture made of flat colour blocks.
 * The input is built before each loop, and throughput is counted in uncompressed pixels at four
 * bytes each, not in PNG size.
 */
#include <benchmark/benchmark.h>

#include "engine/render/Texture2D.h"

// A picture-sized texture: decode cost at start-up and encode cost of a progress snapshot.
namespace {

engine::Texture2D pixelArt(int size) {
    engine::Texture2D t(size, size);
    std::vector<engine::Color32> px(static_cast<std::size_t>(size) * size);
    // Colour changes every 8 pixels, and the products are cut to 8 bits: x = 96 gives 12 * 23 =
    // 276, stored as 20.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            px[std::size_t(y) * size + x] =
                engine::Color32(std::uint8_t(x / 8 * 23), std::uint8_t(y / 8 * 41), 90);
    t.setPixels32(px);
    return t;
}

void BM_TextureLoadImage(benchmark::State& state) {
    const auto png = pixelArt(int(state.range(0))).encodeToPNG();
    // One texture takes every decode, so its construction is not timed.
    engine::Texture2D t;
    for (auto _ : state) benchmark::DoNotOptimize(t.loadImage(png));
    state.SetBytesProcessed(state.iterations() * state.range(0) * state.range(0) * 4);
}
BENCHMARK(BM_TextureLoadImage)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

void BM_TextureEncodeToPNG(benchmark::State& state) {
    const auto t = pixelArt(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(t.encodeToPNG());
    state.SetBytesProcessed(state.iterations() * state.range(0) * state.range(0) * 4);
}
BENCHMARK(BM_TextureEncodeToPNG)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace
