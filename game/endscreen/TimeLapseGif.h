#pragma once
// The time-lapse of a finished picture as an animated GIF: the cells appear in the order they were
// painted over three seconds at 20 frames a second, the finished picture is held 1.5 s, and it loops.
// Unpainted cells show the progress image's greys. Enlarged by a whole factor with nearest sampling so
// the long side is 512 pixels or more. encode() is pure and runs on a worker thread.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/picture/PixelGrid.h"

namespace hueworks {

class TimeLapseGif {
public:
    static constexpr int kStepFrames = 60;  // frames of the painting, before the held last one
    static constexpr int kStepDelay = 5;    // hundredths of a second: 20 frames a second
    static constexpr int kHoldDelay = 150;  // the finished picture
    static constexpr int kMinLongSide = 512;

    // progress(0..1) after each frame; a set cancel flag stops early with an empty result.
    using Progress = std::function<void(float)>;
    static std::vector<std::uint8_t> encode(const PixelGrid& grid, const std::vector<int>& order,
                                            const Progress& progress = {},
                                            const std::atomic<bool>* cancel = nullptr,
                                            std::string* error = nullptr);
    // Cells painted after frame f of kStepFrames (frame 0: none).
    static int paintedAfter(int frame, int cells) {
        return static_cast<int>(static_cast<long long>(cells) * frame / kStepFrames);
    }
};

}  // namespace hueworks
