/*
 * Stands in for a real gallery by recording each successful save in memory and writing no file. A
 * test sets the fail flags to choose the outcome and then inspects the public lists.
 */
#pragma once
// A gallery for tests: remembers what it was handed.
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "platform/gallery/IGallerySaver.h"

namespace platform {

class FakeGallerySaver : public IGallerySaver {
public:
    struct Saved {
        int width, height;
        std::string album, fileName;
    };
    std::vector<Saved> saved;
    std::vector<std::vector<std::uint8_t>> gifs;
    // A save refused through one of these flags returns before anything is recorded.
    bool gifsFail = false;
    bool imagesFail = false;
    std::string folder = "/tmp/gallery";

    bool saveImageToGallery(const engine::Texture2D& image, const std::string& album,
                            const std::string& fileName) override {
        if (imagesFail) return false;
        saved.push_back({image.width(), image.height(), album, fileName});
        return true;
    }
    bool saveGifToGallery(const std::vector<std::uint8_t>& gif, const std::string& album,
                          const std::string& fileName) override {
        if (gifsFail) return false;
        // Animations share the saved list with images, marked by size 0x0 and the added ".gif".
        // Indexes into gifs therefore count animations only: after an image and then a GIF, the
        // entry is saved[1] but its bytes are gifs[0].
        saved.push_back({0, 0, album, fileName + ".gif"});
        gifs.push_back(gif);
        return true;
    }
    std::string albumFolder(const std::string& album) const override { return folder + "/" + album; }
};

}  // namespace platform
