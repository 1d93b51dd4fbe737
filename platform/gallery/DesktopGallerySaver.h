#pragma once
// The desktop's gallery: the user's pictures folder ($XDG_PICTURES_DIR, else ~/Pictures), one folder
// per album. A picture is enlarged by a whole factor with nearest-neighbour sampling so that its longer
// side is at least 512 pixels, and saved as PNG under a name no other file has, taken as the file is
// created (saves running at once never overwrite each other); an animation is saved beside it as GIF
// the same way.
#include "platform/gallery/IGallerySaver.h"

namespace platform {

class DesktopGallerySaver : public IGallerySaver {
public:
    static constexpr int kMinLongSide = 512;
    static constexpr int kNameAttempts = 10000;  // "name", "name-1", ... "name-9999"

    // root: the pictures folder; "" looks it up from the environment at each save.
    explicit DesktopGallerySaver(std::string root = {}) : root_(std::move(root)) {}

    bool saveImageToGallery(const engine::Texture2D& image, const std::string& album,
                            const std::string& fileName) override;
    bool saveGifToGallery(const std::vector<std::uint8_t>& gif, const std::string& album,
                          const std::string& fileName) override;
    std::string albumFolder(const std::string& album) const override;

    // The whole factor that takes the longer of w and h to kMinLongSide or more (1 when it already is).
    static int scaleFactor(int w, int h);
    // The path a save would write now ("" when the names are not plain file names).
    std::string nextFreePath(const std::string& album, const std::string& fileName,
                             const std::string& extension = ".png") const;
    static std::string picturesFolder();

private:
    // The bytes in a new file album/fileName[-n]extension; its path, or "" when none could be made.
    std::string saveUnder(const std::string& album, const std::string& fileName, const std::string& extension,
                          const std::vector<std::uint8_t>& bytes) const;

    std::string root_;
};

}  // namespace platform
