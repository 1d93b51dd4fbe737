#include "host/driver/WriteFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace hueworks::host {

bool writeFile(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error) {
    // Temp file in the same folder, then rename: a reader never sees half a file.
    std::string temp = path + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (f && std::fclose(f) != 0) ok = false;
    if (ok && std::rename(temp.c_str(), path.c_str()) == 0) return true;
    if (error) *error = "cannot write '" + path + "': " + std::strerror(errno);
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    return false;
}

}  // namespace hueworks::host
