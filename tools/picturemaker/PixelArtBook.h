#pragma once
// Hand-drawn pixel art kept as character tables: one character a pixel, a key maps characters
// to grid colours ('.' is white). Holds the tutorial picture.
#include <optional>
#include <string>
#include <vector>

#include "tools/picturemaker/PictureConverter.h"

namespace hueworks::picturemaker {

struct ArtKey {
    char symbol;
    Color32 color;
};

struct ArtTable {
    std::string name;
    std::vector<ArtKey> key;
    std::vector<std::string> rows;
};

class PixelArtBook {
public:
    static const std::vector<ArtTable>& tables();
    // The table centred on a white picture of the given size (at least the table's size).
    static std::optional<PixelImage> draw(const std::string& name, int width, int height,
                                          const ConvertOptions& options, std::string& error);
    static std::optional<PixelImage> render(const ArtTable& table, std::string& error);
};

}  // namespace hueworks::picturemaker
