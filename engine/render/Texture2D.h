#pragma once
// An RGBA8 image in memory. Rows run bottom to top, each left to right, so (0,0) is the bottom-left
// pixel. Usable without any renderer: the host uploads it and re-uploads when revision() changes.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color32.h"

namespace engine {

enum class FilterMode { Point, Bilinear };

// A rectangle of texels: x from the left, y from the bottom row.
struct TexelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

class Texture2D {
public:
    Texture2D() = default;
    // A width x height texture of transparent black.
    Texture2D(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;

    // Every pixel, rows bottom to top, each left to right.
    const std::vector<Color32>& getPixels32() const { return pixels_; }
    // Replaces every pixel; false (texture unchanged) when the count is not width * height.
    bool setPixels32(std::span<const Color32> pixels);
    // y counts from the bottom row. Outside the texture: getPixel gives transparent black, setPixel ignores.
    Color32 getPixel(int x, int y) const;
    void setPixel(int x, int y, Color32 color);
    // Changes the size; the pixels become transparent black.
    void resize(int width, int height);

    // Replaces size and pixels from PNG bytes. False with a warning (texture unchanged) on bad data.
    bool loadImage(std::span<const std::uint8_t> bytes);
    // PNG bytes of the current pixels; empty for a 0x0 texture.
    std::vector<std::uint8_t> encodeToPNG() const;

    // Bumped on every pixel or size change.
    std::uint64_t revision() const { return revision_; }
    // For an uploader that holds revision `since`: the texels changed from then on, as one rectangle
    // (the whole texture when that is not known), after which tracking starts again from now.
    TexelRect takeChangesSince(std::uint64_t since);

    // True, with the colour, when every texel is the same (worked out once per revision).
    bool uniform(Color32* colour = nullptr) const;

private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    void changedAll();

    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
    std::uint64_t revision_ = 0;
    std::uint64_t trackedFrom_ = 0;  // the revision changed_ counts from
    TexelRect changed_;
    mutable std::uint64_t uniformRevision_ = ~0ull;
    mutable bool uniform_ = false;
    mutable Color32 uniformColour_;
};

}  // namespace engine
