#pragma once
// Reading and writing the tool's files: pictures through the engine's PNG codec, every write the
// engine's atomic one into a folder made first.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/picture/PixelImage.h"

namespace hueworks::picturemaker {

std::optional<PixelImage> readPng(const std::string& path, std::string* error = nullptr);
bool writePng(const std::string& path, const PixelImage& image);
// Creates the file's folder when missing, then writes the file whole (temp file renamed over it).
bool writeFile(const std::string& path, std::span<const std::uint8_t> bytes);
bool writeFile(const std::string& path, std::string_view text);

}  // namespace hueworks::picturemaker
