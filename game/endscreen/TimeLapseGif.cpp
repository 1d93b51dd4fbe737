/*
 * Turns a picture and the order its cells were painted in into the bytes of an animated GIF. Looks
 * first maps each palette entry to two slots of one shared GIF palette, Canvas holds the enlarged
 * frame as indices into it, and encode() updates that one canvas from frame to frame and hands it
 * to the encoder each time. The canvas is never cleared, so each frame builds on the one before.
 */
#include "game/endscreen/TimeLapseGif.h"

#include <algorithm>
#include <map>

#include "engine/render/GifEncoder.h"
#include "game/storage/ProgressFiles.h"
#include "platform/gallery/DesktopGallerySaver.h"

namespace hueworks {

namespace {

using engine::Color32;

// Alpha is left out of the key, so colours that differ only in alpha share a slot.
std::uint32_t keyOf(Color32 c) {
    return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

// One GIF palette for both looks of every palette entry: painted (its colour) and unpainted (its grey).
struct Looks {
    std::vector<Color32> palette;
    std::vector<std::uint8_t> painted, unpainted;  // per palette entry, an index into palette

    explicit Looks(const PixelGrid& grid) {
        std::map<std::uint32_t, std::uint8_t> seen;
        auto slot = [&](Color32 c) {
            auto [it, added] = seen.emplace(keyOf(c), static_cast<std::uint8_t>(palette.size()));
            if (added && palette.size() < 256) palette.push_back(c);
            return it->second;
        };
        const int n = static_cast<int>(grid.listColor.size());
        for (int id = 0; id < n; ++id) {
            painted.push_back(slot(grid.listColor[id]));
            const std::uint8_t g = ProgressFiles::greyLevel(id, n);
            // Entry 0 looks the same painted and unpainted, so its cells do not change during the
            // animation.
            unpainted.push_back(id == 0 ? painted.back() : slot(Color32{g, g, g, 255}));
        }
    }
    bool fits() const { return !palette.empty() && palette.size() <= 256; }
};

// The enlarged frame; paint() fills one cell's block.
struct Canvas {
    int cellsWide, scale;
    std::vector<std::uint8_t> pixels;

    Canvas(int w, int h, int k) : cellsWide(w), scale(k), pixels(static_cast<std::size_t>(w) * k * h * k) {}
    void paint(int cell, std::uint8_t index) {
        // Columns are mirrored while rows follow the index: with 10 cells across at scale 4, cell
        // 0 starts at x = 36, cell 9 at x = 0, and cell 10 at x = 36, y = 4.
        const int x0 = (cellsWide - 1 - cell % cellsWide) * scale, y0 = cell / cellsWide * scale;
        const std::size_t stride = static_cast<std::size_t>(cellsWide) * scale;
        for (int y = 0; y < scale; ++y)
            std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>((y0 + y) * stride + x0), scale, index);
    }
};

}  // namespace

std::vector<std::uint8_t> TimeLapseGif::encode(const PixelGrid& grid, const std::vector<int>& order,
                                               const Progress& progress, const std::atomic<bool>* cancel,
                                               std::string* error) {
    const Looks looks(grid);
    const int cells = grid.cellCount();
    if (cells <= 0 || !looks.fits()) {
        if (error) *error = "no picture to animate";
        return {};
    }
    const int k = platform::DesktopGallerySaver::scaleFactor(grid.width, grid.height);
    Canvas canvas(grid.width, grid.height, k);
    for (int i = 0; i < cells; ++i) canvas.paint(i, looks.unpainted[grid.colorIds[i]]);
    engine::GifEncoder gif(grid.width * k, grid.height * k, looks.palette);
    // The order as painted, each colourable cell once; cells it misses appear with the last frame.
    std::vector<int> steps;
    std::vector<bool> seen(static_cast<std::size_t>(cells), false);
    for (int cell : order)
        if (cell >= 0 && cell < cells && !seen[cell] && !grid.isWhiteCell(cell))
            seen[cell] = true, steps.push_back(cell);
    std::size_t done = 0;
    // The bound is inclusive: frame 0 is wholly unpainted and frame 60 is the finished picture, 61
    // frames in all. With 90 steps, frame 20 has 30 cells painted and frame 21 has 31, so done
    // carries over and only one block is filled between them.
    for (int frame = 0; frame <= kStepFrames; ++frame) {
        // Cancelling leaves error untouched, which tells it apart from a failure that also returns
        // no bytes.
        if (cancel && cancel->load()) return {};
        const std::size_t upTo =
            frame == kStepFrames
                ? steps.size()
                : static_cast<std::size_t>(paintedAfter(frame, static_cast<int>(steps.size())));
        for (; done < upTo; ++done) canvas.paint(steps[done], looks.painted[grid.colorIds[steps[done]]]);
        if (frame == kStepFrames)
            for (int i = 0; i < cells; ++i) canvas.paint(i, looks.painted[grid.colorIds[i]]);
        gif.addFrame(canvas.pixels, frame == kStepFrames ? kHoldDelay : kStepDelay);
        // The last frame reports 61/62; the full 1 waits until finish() has delivered bytes.
        if (progress) progress(static_cast<float>(frame + 1) / (kStepFrames + 2));
    }
    auto bytes = gif.finish();
    if (bytes.empty() && error) *error = gif.error();
    if (progress && !bytes.empty()) progress(1.f);
    return bytes;
}

}  // namespace hueworks
