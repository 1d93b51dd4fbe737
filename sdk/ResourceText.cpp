#include "sdk/ResourceText.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "BuildConfig.h"

namespace Tamber {

std::optional<std::string> loadResourceText(const std::string& path) {
    if (path.find("..") != std::string::npos || (!path.empty() && path.front() == '/')) return std::nullopt;
    std::filesystem::path file = std::filesystem::path(HUEWORKS_SOURCE_DIR) / "assets" / path;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace Tamber
