/*
 * Saves pictures and animations into album folders below the pictures folder. Both save methods
 * end in saveUnder, which checks the names, makes the folder and claims a free file name by
 * creating the file. Images are first enlarged and encoded as PNG, while GIF bytes are written as
 * they come. An empty string stands for "no usable path" throughout, and the save methods turn it
 * into an error line and false.
 */
#include "platform/gallery/DesktopGallerySaver.h"

#include <cstdlib>
#include <vector>

#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Texture2D.h"

namespace platform {

namespace {
// One path component: the album and picture names come from the game's data, never a way out of the folder.
bool plainName(const std::string& name) {
    // Both slash kinds are refused whatever the platform. An embedded null is refused as well,
    // since a C file function would cut the name off there.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}
}  // namespace

std::string DesktopGallerySaver::picturesFolder() {
    // A variable that is set but empty counts as unset, so the lookup goes on to HOME.
    if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg) return xdg;
    if (const char* home = std::getenv("HOME"); home && *home)
        return engine::FileSystem::combine(home, "Pictures");
    return {};
}

std::string DesktopGallerySaver::albumFolder(const std::string& album) const {
    const std::string root = root_.empty() ? picturesFolder() : root_;
    if (root.empty() || !plainName(album)) return {};
    return engine::FileSystem::combine(root, album);
}

// Rounds the division up. For 100x60 it is (512 + 99) / 100 = 6, giving 600x360; for 257 it is 768
// / 257 = 2, giving 514. Sizes of zero or less yield 1, which avoids dividing by zero.
int DesktopGallerySaver::scaleFactor(int w, int h) {
    const int side = w > h ? w : h;
    if (side <= 0) return 1;
    return side >= kMinLongSide ? 1 : (kMinLongSide + side - 1) / side;
}

// Only looks and reserves nothing: another save may take the path before it is used, which is why
// saveUnder does not rely on it. With "cat.png" and "cat-1.png" present it gives "cat-2.png".
std::string DesktopGallerySaver::nextFreePath(const std::string& album, const std::string& fileName,
                                              const std::string& extension) const {
    const std::string folder = albumFolder(album);
    if (folder.empty() || !plainName(fileName)) return {};
    std::string path = engine::FileSystem::combine(folder, fileName + extension);
    for (int n = 1; engine::FileSystem::exists(path); ++n)
        path = engine::FileSystem::combine(folder, fileName + "-" + std::to_string(n) + extension);
    return path;
}

// Each name is taken by creating its file, so saves running at once (this program's or another's) each
// get a file of their own: one that finds its name taken tries the next.
std::string DesktopGallerySaver::saveUnder(const std::string& album, const std::string& fileName,
                                           const std::string& extension,
                                           const std::vector<std::uint8_t>& bytes) const {
    const std::string folder = albumFolder(album);
    // The folder is created last, so bad names or empty bytes leave no new album folder behind.
    if (bytes.empty() || folder.empty() || !plainName(fileName) ||
        !engine::FileSystem::createDirectory(folder))
        return {};
    for (int n = 0; n < kNameAttempts; ++n) {
        const std::string name = n == 0 ? fileName : fileName + "-" + std::to_string(n);
        const std::string path = engine::FileSystem::combine(folder, name + extension);
        const auto made = engine::FileSystem::createFile(path, bytes);
        if (made == engine::FileSystem::CreateResult::Created) return path;
        // A failure other than a taken name ends the search, since trying the remaining names
        // would not be expected to help.
        if (made == engine::FileSystem::CreateResult::Failed) break;
    }
    return {};
}

bool DesktopGallerySaver::saveGifToGallery(const std::vector<std::uint8_t>& gif, const std::string& album,
                                           const std::string& fileName) {
    const std::string path = saveUnder(album, fileName, ".gif", gif);
    if (path.empty()) {
        engine::Log::error("gallery: the animation {}/{} could not be written", album, fileName);
        return false;
    }
    engine::Log::info("gallery: saved {} ({} bytes)", path, gif.size());
    return true;
}

bool DesktopGallerySaver::saveImageToGallery(const engine::Texture2D& image, const std::string& album,
                                             const std::string& fileName) {
    // saveUnder repeats these checks; doing them here first gives each cause its own log line and
    // avoids enlarging and encoding a picture that cannot be stored.
    const std::string folder = albumFolder(album);
    if (folder.empty() || !plainName(fileName)) {
        engine::Log::error("gallery: no pictures folder, or '{}/{}' is not a plain album and file name",
                           album, fileName);
        return false;
    }
    if (image.width() <= 0 || image.height() <= 0) {
        engine::Log::error("gallery: an empty image is not saved");
        return false;
    }
    if (!engine::FileSystem::createDirectory(folder)) {
        engine::Log::error("gallery: the album folder {} cannot be made", folder);
        return false;
    }
    const int k = scaleFactor(image.width(), image.height());
    const int w = image.width() * k, h = image.height() * k;
    const auto& src = image.getPixels32();
    // Both factors are widened before multiplying, so the pixel count is not computed in int.
    std::vector<engine::Color32> big(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // Integer division maps each k by k block to one source pixel: with k = 2, the target pixel x
    // = 5, y = 3 reads the source pixel x = 2, y = 1.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            big[static_cast<std::size_t>(y) * w + x] =
                src[static_cast<std::size_t>(y / k) * image.width() + x / k];
    // The enlargement keeps the source's row order, so the order named here has to match the one
    // getPixels32 uses.
    const auto png = engine::PngCodec::encode(w, h, big.data(), engine::PngCodec::RowOrder::BottomToTop);
    const std::string path = saveUnder(album, fileName, ".png", png);
    if (path.empty()) {
        engine::Log::error("gallery: {}/{} could not be written", album, fileName);
        return false;
    }
    engine::Log::info("gallery: saved {} ({}x{})", path, w, h);
    return true;
}

}  // namespace platform
