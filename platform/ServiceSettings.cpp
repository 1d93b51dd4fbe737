#include "platform/ServiceSettings.h"

#include <cstdlib>

#include "engine/core/Engine.h"

namespace platform {

std::string serviceDataFolder() {
    if (engine::Engine::hasCurrent()) {
        const std::string& set = engine::Engine::current().get<ServiceSettings>().dataFolder;
        if (!set.empty()) return set;
    }
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/hueworks";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/hueworks";
    return "hueworks-data";
}

}  // namespace platform
