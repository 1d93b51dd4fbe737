#include "game/picture/PixelGrid.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "engine/log/Log.h"
#include "game/picture/GridColor.h"

namespace hueworks {

using engine::Color32;

namespace {

const std::array<std::uint8_t, 256>& quantizeTable() {
    static const std::array<std::uint8_t, 256> table = [] {
        std::array<std::uint8_t, 256> t{};
        for (int c = 0; c < 256; ++c)
            t[c] = static_cast<std::uint8_t>(PixelGrid::levelToChannel(PixelGrid::channelToLevel(c)));
        return t;
    }();
    return table;
}

std::uint32_t key(Color32 c) {
    return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

// Numbers width x height cells, pixelOf(i) giving cell i's source colour.
template <typename PixelOf>
PixelGrid numbered(int width, int height, PixelOf pixelOf) {
    PixelGrid grid;
    grid.width = width;
    grid.height = height;
    const int n = width * height;
    grid.colorIds.resize(n);
    // Palette index 0 stays white even for a picture whose top-right pixel is not: white has no palette
    // button, so a colour there could never be painted and the picture never finished.
    const Color32 white{255, 255, 255, 255};
    std::unordered_map<std::uint32_t, int> lookup;
    if (!PixelGrid::isWhite(PixelGrid::quantize(pixelOf(0)))) {
        engine::Log::warning("PixelGrid: the top-right pixel is not white; white keeps palette index 0");
        grid.listColor.push_back(white);
        grid.listColorRemaining.push_back(0);
        lookup.emplace(key(white), 0);
    }
    for (int i = 0; i < n; ++i) {
        const Color32 c = PixelGrid::quantize(pixelOf(i));
        if (!PixelGrid::isWhite(c)) grid.listPixelColor.push_back(i);
        auto [it, added] = lookup.emplace(key(c), static_cast<int>(grid.listColor.size()));
        if (added) {
            grid.listColor.push_back(c);
            grid.listColorRemaining.push_back(0);
        }
        grid.colorIds[i] = it->second;
        ++grid.listColorRemaining[it->second];
    }
    grid.listColorRemaining[0] = 0;
    return grid;
}

}  // namespace

// One definition of the 11-level grid for the game, imported pictures and the content tool.
int PixelGrid::levelToChannel(int level) {
    return gridValue(level);
}

int PixelGrid::channelToLevel(int channel) {
    return gridLevel(channel);
}

std::uint8_t PixelGrid::quantizeChannel(std::uint8_t channel) {
    return quantizeTable()[channel];
}

Color32 PixelGrid::quantize(Color32 c) {
    const auto& t = quantizeTable();
    return {t[c.r], t[c.g], t[c.b], 255};
}

bool PixelGrid::isWhite(Color32 c) {
    auto d = [](std::uint8_t v) { return static_cast<float>(v) / 255.f - 1.f; };
    const float dr = d(c.r), dg = d(c.g), db = d(c.b);
    return dr * dr + dg * dg + db * db < 9.9999994e-11f;
}

engine::Vector3 PixelGrid::cellPosition(int index, int width, int height) {
    // An empty board (a view cleared, a picture not read yet) has no columns to divide by.
    const int x = width > 0 ? index % width : 0, y = width > 0 ? index / width : 0;
    return {static_cast<float>(width / 2 - x - 1) * 0.1f, static_cast<float>(height / 2 - y) * 0.1f, 0.f};
}

engine::Rect PixelGrid::boardRect(int width, int height) {
    const engine::Vector3 topRight = cellPosition(0, width, height);
    // Columns run right to left from the top-right cell, rows top to bottom.
    return {topRight.x - 0.1f * (width - 1) - 0.05f, topRight.y - 0.1f * (height - 1) - 0.05f, 0.1f * width,
            0.1f * height};
}

int PixelGrid::cellIndexAt(float x, float y, int width, int height) {
    const engine::Rect board = boardRect(width, height);
    if (width <= 0 || height <= 0 ||
        !(x >= board.xMin() && x < board.xMax() && y >= board.yMin() && y < board.yMax()))
        return -1;
    const int fromLeft = std::min(width - 1, static_cast<int>((x - board.xMin()) / 0.1f));
    const int fromTop = std::min(height - 1, static_cast<int>((board.yMax() - y) / 0.1f));
    return fromTop * width + (width - 1 - fromLeft);
}

PixelGrid PixelGrid::fromTexturePixels(std::span<const Color32> enginePixels, int width, int height) {
    if (width <= 0 || height <= 0 || enginePixels.size() != static_cast<std::size_t>(width) * height) {
        engine::Log::warning("PixelGrid: {} pixels do not make a {}x{} picture", enginePixels.size(), width,
                             height);
        return {};
    }
    // The texture's rows run bottom to top, so cell i is the pixel counted i from the end.
    const int n = width * height;
    return numbered(width, height, [&](int i) { return enginePixels[n - 1 - i]; });
}

PixelGrid PixelGrid::fromImage(const PixelImage& image) {
    if (image.empty()) return {};
    const int w = image.width();
    return numbered(w, image.height(), [&](int i) { return image.at(w - 1 - i % w, i / w); });
}

int PixelGrid::patchSize(int start) const {
    if (start < 0 || start >= cellCount()) return 0;
    const int colour = colorIds[start];
    std::vector<char> seen(colorIds.size(), 0);
    std::vector<int> stack{start};
    seen[start] = 1;
    int size = 0;
    while (!stack.empty()) {
        const int cell = stack.back();
        stack.pop_back();
        ++size;
        const int col = columnOf(cell), row = rowOf(cell);
        const int next[4][2] = {{col - 1, row}, {col + 1, row}, {col, row - 1}, {col, row + 1}};
        for (const auto& n : next) {
            if (n[0] < 0 || n[1] < 0 || n[0] >= width || n[1] >= height) continue;
            const int other = cellAt(n[0], n[1]);
            if (!seen[other] && colorIds[other] == colour) {
                seen[other] = 1;
                stack.push_back(other);
            }
        }
    }
    return size;
}

}  // namespace hueworks
