// An imported 4000x3000 photo becoming a picture, in its two parts: reading and decoding the file as the
// import does (a JPEG and a PNG), and converting the decoded pixels into cells at the default settings,
// at 64 cells and 16 colours, and at the largest grid with the most colours. The whole of what
// `--import` waits for is a decode plus a convert.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <random>

#include "engine/io/FileSystem.h"
#include "engine/render/PngCodec.h"
#include "game/picture/ImageToPicture.h"
#include "game/storage/ImageImport.h"
#include "tests/support/ImageFiles.h"

namespace {

constexpr int kWidth = 4000, kHeight = 3000;

std::uint8_t channel(double v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0));
}

// Like a photo where it matters here: broad shading, a few sharp-edged shapes and sensor grain.
engine::Color32 photoPixel(int x, int y, std::uint32_t grain) {
    const double u = static_cast<double>(x) / kWidth, v = static_cast<double>(y) / kHeight;
    const double n = static_cast<double>(grain % 9) - 4;
    double r = 90 + 80 * std::sin(3 * u + 1) + 40 * v, g = 120 + 60 * std::cos(4 * v + 2 * u),
           b = 160 - 90 * v;
    const double d1 = std::hypot(u - 0.3, v - 0.55), d2 = std::hypot(u - 0.7, v - 0.35);
    if (d1 < 0.18) r = 210 - 200 * d1, g = 60 + 100 * d1, b = 40;
    if (d2 < 0.12) r = 30, g = 40 + 300 * d2, b = 90;
    return {channel(r + n), channel(g + n), channel(b + n), 255};
}

struct PhotoFiles {
    std::string jpeg, png;
    PhotoFiles() {
        const auto folder = std::filesystem::temp_directory_path() / "hueworks-bench-photo";
        std::filesystem::create_directories(folder);
        jpeg = (folder / "photo.jpg").string(), png = (folder / "photo.png").string();
        std::mt19937 random(5);
        hueworks::PixelImage image(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) image.set(x, y, photoPixel(x, y, random()));
        hueworks_test::writeJpeg(jpeg, kWidth, kHeight, [&](int x, int y) { return image.at(x, y); });
        engine::FileSystem::writeAllBytes(png,
                                          engine::PngCodec::encode(kWidth, kHeight, image.pixels().data()));
    }
};

const PhotoFiles& files() {
    static const PhotoFiles f;
    return f;
}

const hueworks::PixelImage& decoded() {
    static const hueworks::PixelImage image = [] {
        std::string error;
        return *hueworks::ImageImport::readImage(files().jpeg, error);
    }();
    return image;
}

void BM_ImageToPicture_Decode(benchmark::State& state, bool png) {
    const std::string& path = png ? files().png : files().jpeg;
    int w = 0;
    for (auto _ : state) {
        std::string error;
        auto image = hueworks::ImageImport::readImage(path, error);
        if (!image) state.SkipWithError(error.c_str());
        w = image ? image->width() : 0;
        benchmark::DoNotOptimize(image);
    }
    state.SetLabel("decoded " + std::to_string(w) + " wide");
}
BENCHMARK_CAPTURE(BM_ImageToPicture_Decode, jpeg, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ImageToPicture_Decode, png, true)->Unit(benchmark::kMillisecond);

void BM_ImageToPicture_Convert(benchmark::State& state) {
    const hueworks::PixelImage& source = decoded();
    const hueworks::ImportSettings settings{static_cast<int>(state.range(0)),
                                            static_cast<int>(state.range(1))};
    for (auto _ : state) benchmark::DoNotOptimize(hueworks::ImageToPicture::convert(source, settings));
    state.SetLabel("from " + std::to_string(source.width()) + "x" + std::to_string(source.height()));
}
BENCHMARK(BM_ImageToPicture_Convert)
    ->Args({hueworks::ImportSettings::kDefaultGrid, hueworks::ImportSettings::kDefaultColours})
    ->Args({64, 16})
    ->Args({256, 24})
    ->Unit(benchmark::kMillisecond);

// A new image in the dialog: its colour count judged once, before the first preview.
void BM_ImageToPicture_Recommend(benchmark::State& state) {
    const hueworks::PixelImage& source = decoded();
    for (auto _ : state) benchmark::DoNotOptimize(hueworks::ImageToPicture::recommendedColours(source));
}
BENCHMARK(BM_ImageToPicture_Recommend)->Unit(benchmark::kMillisecond);

}  // namespace
