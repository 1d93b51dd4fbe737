#pragma once
// The phone's gallery: keeps a picture in a named album. The game hands the image over and does not
// wait for, or report, the outcome.
#include <string>

namespace engine {
class Texture2D;
}

namespace platform {

class IGallerySaver {
public:
    virtual ~IGallerySaver() = default;
    virtual void saveImageToGallery(const engine::Texture2D& image, const std::string& album,
                                    const std::string& fileName) = 0;
    // Where the album's pictures end up on this device ("" when it has no folder to show).
    virtual std::string albumFolder(const std::string& album) const = 0;
};

}  // namespace platform
