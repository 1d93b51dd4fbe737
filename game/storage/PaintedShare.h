#pragma once
// How much of a started picture is painted: the distinct cells of its coloring order over its cells
// that are not white. Kept per picture for the engine's life and read again only when the order file or
// the picture's copy changes (FileStamp), so a library of hundreds of tiles rebuilt on every return home
// costs two file stamps a started picture.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/io/FileSystem.h"

namespace hueworks {

class PaintedShare : public engine::EngineModule {
public:
    struct Share {
        int painted = 0;
        int colourable = 0;
        // Rounded down, so 100 means every cell; a picture without colourable cells is whole.
        int percent() const;
    };

    // The picture's share in the user folder; none while it has no order file or no readable copy.
    static std::optional<Share> of(const std::string& category, const std::string& pictureName);
    // Which cells of a picture file are to be painted (not white), in cell index order, as the coloring
    // scene numbers them; none when the file cannot be read.
    static std::optional<std::vector<bool>> paintableCells(const std::string& picturePath);

private:
    struct Entry {
        engine::FileStamp order, picture;
        Share share;
    };
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace hueworks
