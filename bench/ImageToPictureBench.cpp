// An imported photo becoming a picture (the import dialog's live preview): a 4000x3000 image at the
// default settings and at the largest grid with the most colours.
#include <benchmark/benchmark.h>

#include "game/picture/ImageToPicture.h"

namespace {

hueworks::PixelImage photo() {
    hueworks::PixelImage image(4000, 3000);
    for (int y = 0; y < 3000; ++y)
        for (int x = 0; x < 4000; ++x)
            image.set(x, y,
                      {static_cast<std::uint8_t>(x / 16), static_cast<std::uint8_t>(y / 12),
                       static_cast<std::uint8_t>((x * 7 + y * 13) % 256), 255});
    return image;
}

void BM_ImageToPicture(benchmark::State& state) {
    static const hueworks::PixelImage source = photo();
    const hueworks::ImportSettings settings{static_cast<int>(state.range(0)),
                                            static_cast<int>(state.range(1))};
    for (auto _ : state) benchmark::DoNotOptimize(hueworks::ImageToPicture::convert(source, settings));
}
BENCHMARK(BM_ImageToPicture)->Args({48, 12})->Args({256, 24})->Unit(benchmark::kMillisecond);

}  // namespace
