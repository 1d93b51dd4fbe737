#pragma once
// Whole-file writes for the driver's outputs (dumps, screenshots): atomic, with a readable error.
#include <cstdint>
#include <span>
#include <string>

namespace hueworks::host {

bool writeFile(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error);

}  // namespace hueworks::host
