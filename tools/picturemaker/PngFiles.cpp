/*
 * Moves pictures and text between memory and disk, passing PNG data through the engine's codec.
 * Both writePng and the text form of writeFile end in the byte form, which makes the folder and
 * does the write.
 */
#include "tools/picturemaker/PngFiles.h"

#include <filesystem>
#include <vector>

#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "engine/render/PngCodec.h"

namespace hueworks::picturemaker {

using engine::FileSystem;

std::optional<PixelImage> readPng(const std::string& path, std::string* error) {
    const auto bytes = FileSystem::readAllBytes(path);
    if (!bytes) {
        // The caller may pass no error string, so it is tested before use.
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    auto decoded = engine::PngCodec::decode(*bytes, error);
    if (!decoded) return std::nullopt;
    PixelImage image(decoded->width, decoded->height);
    image.pixels() = std::move(decoded->pixels);
    return image;
}

bool writeFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare file name has an empty parent path and needs no folder.
    if (!folder.empty() && !FileSystem::createDirectory(folder)) {
        engine::Log::error("cannot create the folder of {}", path);
        return false;
    }
    return FileSystem::writeAllBytes(path, bytes);
}

bool writeFile(const std::string& path, std::string_view text) {
    // Exactly the characters of the view are written, with no terminator added.
    return writeFile(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

bool writePng(const std::string& path, const PixelImage& image) {
    const std::vector<std::uint8_t> bytes =
        engine::PngCodec::encode(image.width(), image.height(), image.pixels().data(),
                                 engine::PngCodec::RowOrder::TopToBottom, engine::PngCodec::Effort::Smallest);
    // Encoding finishes in memory first, so a failure here leaves an existing file untouched.
    if (bytes.empty()) {
        engine::Log::error("cannot encode {}", path);
        return false;
    }
    return writeFile(path, bytes);
}

}  // namespace hueworks::picturemaker
