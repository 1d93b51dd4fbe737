/*
 * Starts with the desktop saver and ignores a null replacement, because saver() dereferences the
 * pointer unchecked.
 */
#include "platform/gallery/Gallery.h"

#include "platform/gallery/DesktopGallerySaver.h"

namespace platform {

Gallery::Gallery() : saver_(std::make_unique<DesktopGallerySaver>()) {}

void Gallery::setSaver(std::unique_ptr<IGallerySaver> saver) {
    if (saver) saver_ = std::move(saver);
}

}  // namespace platform
