/*
 * Paints a repeatable test image in memory and returns it PNG-encoded; the same n gives the same
 * pixels.
 */
#include "bench/support/BenchPicture.h"

#include "engine/math/Color32.h"
#include "engine/render/PngCodec.h"

namespace bench {

std::vector<std::uint8_t> picturePng(int n) {
    std::vector<engine::Color32> rows(static_cast<std::size_t>(n) * n, engine::Color32{255, 255, 255, 255});
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            if ((x + y) % 5 == 0 || x < n / 8 || y < n / 8) continue;
            // With n = 64, the pixel x = 31, y = 20 has band (10 + 4) % 24 = 14, giving the colour
            // 140, 102, 6.
            const int band = ((x / 3) + (y / 5)) % 24;
            rows[static_cast<std::size_t>(y) * n + x] = {static_cast<std::uint8_t>(band * 10),
                                                         static_cast<std::uint8_t>(200 - band * 7),
                                                         static_cast<std::uint8_t>((band * 37) % 256), 255};
        }
    return engine::PngCodec::encode(n, n, rows.data());
}

}  // namespace bench
