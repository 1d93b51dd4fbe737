#pragma once
// An RGBA image in memory, rows from top to bottom, each row from left to right (PNG order).
#include <cstdint>
#include <vector>

#include "engine/math/Color32.h"

namespace hueworks {

using engine::Color32;

inline constexpr Color32 kWhite{255, 255, 255, 255};

class PixelImage {
public:
    PixelImage() = default;
    PixelImage(int width, int height, Color32 fill = Color32{0, 0, 0, 0});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Color32 at(int x, int y) const { return pixels_[index(x, y)]; }
    void set(int x, int y, Color32 c) { pixels_[index(x, y)] = c; }
    // Writes only inside the image; drawing code may run off the edges.
    void plot(int x, int y, Color32 c) {
        if (contains(x, y)) set(x, y, c);
    }

    const std::vector<Color32>& pixels() const { return pixels_; }
    std::vector<Color32>& pixels() { return pixels_; }

    PixelImage mirrored() const;
    PixelImage cropped(int x, int y, int w, int h) const;
    // Smallest rectangle holding every pixel with alpha above the threshold; empty image gives 0×0.
    void opaqueBounds(int& x, int& y, int& w, int& h, std::uint8_t alphaAbove = 0) const;
    // Draws src with its top-left at (x, y), alpha-blended over this image.
    void blendOver(const PixelImage& src, int x, int y);
    // Copy scaled by an integer factor, each pixel a square block.
    PixelImage upscaled(int factor) const;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
};

// Source-over blend of one pixel; the result keeps the higher coverage.
Color32 blendPixel(Color32 under, Color32 over);
// Area-average resize (alpha-weighted, so transparent pixels lend no colour): for shrinking.
PixelImage resampleArea(const PixelImage& src, int width, int height);
// Nearest-neighbour resize: for enlarging, so that pixel art stays crisp.
PixelImage resampleNearest(const PixelImage& src, int width, int height);

}  // namespace hueworks
