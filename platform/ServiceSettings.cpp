/*
 * Reads the current engine's settings on each call, so a changed dataFolder applies from the next
 * call on.
 */
#include "platform/ServiceSettings.h"

#include "engine/core/Engine.h"
#include "engine/io/Application.h"

namespace platform {

std::string serviceDataFolder() {
    const std::string& set = engine::Engine::current().get<ServiceSettings>().dataFolder;
    return set.empty() ? engine::Application::persistentDataPath() : set;
}

}  // namespace platform
