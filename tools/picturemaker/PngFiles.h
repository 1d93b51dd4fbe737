#pragma once
// Reading and writing picture files through the engine's PNG codec; writes are atomic.
#include <optional>
#include <string>

#include "game/picture/PixelImage.h"

namespace hueworks::picturemaker {

std::optional<PixelImage> readPng(const std::string& path, std::string* error = nullptr);
bool writePng(const std::string& path, const PixelImage& image);
std::optional<std::string> readText(const std::string& path);
// Writes a temporary file beside the target and renames it over the target.
bool writeFileAtomic(const std::string& path, const void* data, std::size_t size);

}  // namespace hueworks::picturemaker
