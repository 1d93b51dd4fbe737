#pragma once
// The phone's gallery: keeps a picture in a named album. The game hands the image over without waiting;
// a saver that knows at once whether the picture was kept says so (a native one reports the hand-over).
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Texture2D;
}

namespace platform {

class IGallerySaver {
public:
    virtual ~IGallerySaver() = default;
    // False when the picture could not be kept.
    virtual bool saveImageToGallery(const engine::Texture2D& image, const std::string& album,
                                    const std::string& fileName) = 0;
    // An animated GIF (its file bytes) beside the album's pictures; false when it could not be kept.
    virtual bool saveGifToGallery(const std::vector<std::uint8_t>& gif, const std::string& album,
                                  const std::string& fileName) = 0;
    // Where the album's pictures end up on this device ("" when it has no folder to show).
    virtual std::string albumFolder(const std::string& album) const = 0;
};

}  // namespace platform
