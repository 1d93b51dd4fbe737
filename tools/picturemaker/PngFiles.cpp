/*
 * Moves pictures between disk and memory. Reading goes through readText and the PNG decoder,
 * writing through the encoder and writeFileAtomic, so the target path changes only once a complete
 * file stands beside it. Failures to write are logged and returned as false, while failures to
 * read give the caller nullopt.
 */
#include "tools/picturemaker/PngFiles.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/io/Log.h"
#include "engine/render/PngCodec.h"

namespace hueworks::picturemaker {

namespace fs = std::filesystem;

std::optional<std::string> readText(const std::string& path) {
    // Binary mode matters for PNG data, which newline translation on Windows would corrupt.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<PixelImage> readPng(const std::string& path, std::string* error) {
    const auto bytes = readText(path);
    if (!bytes) {
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
    auto decoded = engine::PngCodec::decode(std::span<const std::uint8_t>(data, bytes->size()), error);
    if (!decoded) return std::nullopt;
    PixelImage image(decoded->width, decoded->height);
    image.pixels() = std::move(decoded->pixels);
    return image;
}

bool writeFileAtomic(const std::string& path, const void* data, std::size_t size) {
    std::error_code ec;
    const fs::path target(path);
    // If the folder cannot be made, ec is not looked at here; opening the temporary file then
    // fails, and the flush check below reports it.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    const fs::path temp = target.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out.flush()) {
            engine::Log::error("cannot write {}", temp.string());
            fs::remove(temp, ec);
            return false;
        }
    }
    // The stream was closed at the end of the block above; Windows would refuse to rename a file
    // that is still open.
    fs::rename(temp, target, ec);
    if (ec) {
        engine::Log::error("cannot rename {} to {}: {}", temp.string(), path, ec.message());
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool writePng(const std::string& path, const PixelImage& image) {
    const std::vector<std::uint8_t> bytes =
        engine::PngCodec::encode(image.width(), image.height(), image.pixels().data());
    if (bytes.empty()) {
        engine::Log::error("cannot encode {}", path);
        return false;
    }
    return writeFileAtomic(path, bytes.data(), bytes.size());
}

}  // namespace hueworks::picturemaker
