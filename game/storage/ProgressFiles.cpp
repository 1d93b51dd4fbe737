/*
 * Converts a picture's progress between memory and its files, keeping no state of its own. Loading
 * takes two steps: the lines are parsed into numbers, then cleanColoringOrder checks them against
 * the grid, which parsing does not have. Until that second step, entries may be out of range,
 * white or repeated. Saving formats the order as text, and builds the image from one painted flag
 * per cell before encoding it as PNG.
 */
#include "game/storage/ProgressFiles.h"

#include <cmath>

#include "engine/io/FileSystem.h"
#include "engine/io/NumberText.h"
#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "game/picture/PixelGrid.h"
#include "game/storage/FileLimits.h"

namespace hueworks {

using engine::Color32;
using engine::FileSystem;

ProgressFiles::ColoringOrder ProgressFiles::parseColoringOrder(const std::vector<std::string>& lines) {
    ColoringOrder order;
    order.entries.reserve(lines.size());
    for (const std::string& line : lines) {
        int value = 0;
        // A line that does not parse is set aside rather than lost, so that cleanColoringOrder can
        // include it in its count.
        if (engine::parseNumber(line, value))
            order.entries.push_back(value);
        else
            order.rejectedLines.push_back(line);
    }
    return order;
}

std::optional<ProgressFiles::ColoringOrder> ProgressFiles::readColoringOrder(const std::string& path) {
    auto failure = engine::ReadFailure::Missing;
    auto lines = FileSystem::readAllLines(path, FileLimits::kColoringOrder, &failure);
    if (!lines) {
        // Callers can tell the two failures apart: a missing file gives nullopt, any other read
        // failure a present but empty order.
        if (failure == engine::ReadFailure::Missing) return std::nullopt;
        engine::Log::warning("Coloring order {} could not be read; the picture starts empty", path);
        return ColoringOrder{};
    }
    return parseColoringOrder(*lines);
}

int ProgressFiles::cleanColoringOrder(std::vector<int>& order, const std::vector<std::string>& rejectedLines,
                                      const PixelGrid& grid, const std::string& path) {
    std::vector<bool> seen(grid.cellCount(), false);
    std::size_t kept = 0;
    for (int index : order) {
        // The range tests must stay first, since the white and seen lookups both use index as a
        // position.
        if (index < 0 || index >= grid.cellCount() || grid.isWhiteCell(index) || seen[index]) continue;
        seen[index] = true;
        // Compacts in place and keeps the painting order. kept never gets ahead of the entry being
        // read, so no unread entry is overwritten: 7, 7, -1, 3 becomes 7, 3, with 2 dropped.
        order[kept++] = index;
    }
    // Must be computed before the resize, while order.size() is still the original count.
    const int dropped = static_cast<int>(order.size() - kept + rejectedLines.size());
    order.resize(kept);
    if (dropped > 0)
        engine::Log::warning(
            "Coloring order {}: skipped {} entries that are not a paintable cell once "
            "(not a number, outside the grid, white or repeated)",
            path, dropped);
    return dropped;
}

std::string ProgressFiles::formatColoringOrder(const std::vector<int>& order) {
    std::string text;
    // Room for five digits and a newline per entry; longer numbers only make the string grow.
    text.reserve(order.size() * 6);
    for (int index : order) {
        text += std::to_string(index);
        text += '\n';
    }
    return text;
}

bool ProgressFiles::writeColoringOrder(const std::string& path, const std::vector<int>& order,
                                       std::error_code* error) {
    return FileSystem::writeAllText(path, formatColoringOrder(order), error);
}

std::uint8_t ProgressFiles::greyLevel(int paletteIndex, int paletteSize) {
    // Single precision on purpose: 210 − 0.8f × 90 is exactly 138 in float, 137.99… in double.
    const float step = paletteSize < 30 ? 2.0f : paletteSize < 60 ? 1.5f : paletteSize < 90 ? 1.1f : 0.8f;
    const float product = step * static_cast<float>(paletteIndex);
    const float value = 210.f - product;
    // Pictures with hundreds of colours would go below black; the grey stops there.
    if (value <= 0.f) return 0;
    // Together with the test above, this keeps the cast in range, as converting a float that does
    // not fit the integer type is undefined.
    if (value >= 255.f) return 255;
    // With 40 colours the step is 1.5, so index 3 gives 210 − 4.5 = 205.5, cut to 205.
    return static_cast<std::uint8_t>(std::trunc(value));
}

std::vector<Color32> ProgressFiles::progressPixels(const PixelGrid& grid, const std::vector<bool>& colored) {
    const int n = grid.cellCount();
    const int paletteSize = static_cast<int>(grid.listColor.size());
    std::vector<Color32> pixels(n, Color32{255, 255, 255, 255});
    for (int i = 0; i < n; ++i) {
        const int id = grid.colorIds[i];
        // White cells count as painted from the start. A cell past the end of colored counts as
        // unpainted, so a short or empty vector is accepted.
        const bool painted = grid.isWhiteCell(i) || (i < static_cast<int>(colored.size()) && colored[i]);
        Color32 c = grid.listColor[id];
        if (!painted) {
            const std::uint8_t g = greyLevel(id, paletteSize);
            c = {g, g, g, 255};
        }
        // Cells are visited in cell order but stored in texture order, the same mapping
        // PaintedShare uses to read a picture.
        pixels[PixelGrid::enginePixelOf(i, grid.width, grid.height)] = c;
    }
    return pixels;
}

std::shared_ptr<engine::Texture2D> ProgressFiles::createTexture(const PixelGrid& grid,
                                                                const std::vector<bool>& colored) {
    auto texture = std::make_shared<engine::Texture2D>(grid.width, grid.height);
    texture->setPixels32(progressPixels(grid, colored));
    return texture;
}

bool ProgressFiles::writeProgressImage(const std::string& path, const engine::Texture2D& texture,
                                       std::error_code* error) {
    const auto png = texture.encodeToPNG();
    // Stopping here keeps an empty result from replacing the image already on disk.
    if (png.empty()) {
        engine::Log::error("Progress image {} could not be encoded", path);
        return false;
    }
    return FileSystem::writeAllBytes(path, png, FileSystem::Durability::Flushed, error);
}

// A missing list starts empty. Names are not checked for repeats, so finishing a picture twice
// gives two lines. The returned list is the one in memory, with the new name at its end.
std::vector<std::string> ProgressFiles::addPictureDone(const std::string& progressFolder,
                                                       const std::string& pictureName) {
    const std::string folder = progressFolder + "/DoneData";
    FileSystem::createDirectory(folder);
    const std::string path = folder + "/PictureDoneData";
    std::vector<std::string> list;
    if (auto lines = FileSystem::readAllLines(path, FileLimits::kPictureList)) list = std::move(*lines);
    list.push_back(pictureName);
    FileSystem::writeAllLines(path, list);
    return list;
}

}  // namespace hueworks
