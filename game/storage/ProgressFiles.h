#pragma once
// The three progress files of a started picture: the coloring order (one cell index per line), the
// progress image (painted cells in their colour, unpainted ones grey by palette index) and the
// category's list of finished pictures. Pure formatting here plus whole-file reads and atomic writes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/math/Color32.h"

namespace engine {
class Texture2D;
}

namespace hueworks {

struct PixelGrid;

class ProgressFiles {
public:
    struct ColoringOrder {
        std::vector<int> entries;
        std::vector<std::string> rejectedLines;  // lines that were not decimal integers
    };

    static ColoringOrder parseColoringOrder(const std::vector<std::string>& lines);
    // None when the file does not exist (a picture not started yet).
    static std::optional<ColoringOrder> readColoringOrder(const std::string& path);
    // Keeps the entries naming a colourable cell of grid, each once; logs one line naming path when
    // anything (including rejectedLines) was dropped. Returns how many entries and lines were dropped.
    static int cleanColoringOrder(std::vector<int>& order, const std::vector<std::string>& rejectedLines,
                                  const PixelGrid& grid, const std::string& path);
    static std::string formatColoringOrder(const std::vector<int>& order);
    // The writes: false (logged) when the file could not be replaced, with the reason in error when given.
    static bool writeColoringOrder(const std::string& path, const std::vector<int>& order,
                                   std::error_code* error = nullptr);

    // The grey of an unpainted cell: trunc(210 − step × palette index), step by palette size.
    static std::uint8_t greyLevel(int paletteIndex, int paletteSize);
    // Progress image pixels in texture order (rows bottom to top); colored has one flag per cell.
    static std::vector<engine::Color32> progressPixels(const PixelGrid& grid,
                                                       const std::vector<bool>& colored);
    // A new texture of the grid's size holding progressPixels.
    static std::shared_ptr<engine::Texture2D> createTexture(const PixelGrid& grid,
                                                            const std::vector<bool>& colored);
    static bool writeProgressImage(const std::string& path, const engine::Texture2D& texture,
                                   std::error_code* error = nullptr);

    // Appends pictureName to <progressFolder>/DoneData/PictureDoneData and returns the whole list.
    static std::vector<std::string> addPictureDone(const std::string& progressFolder,
                                                   const std::string& pictureName);
};

}  // namespace hueworks
