/*
 * Forwards to the engine's resource loader, whose header callers then need not include.
 */
#include "sdk/ResourceText.h"

#include "engine/resources/Resources.h"

namespace Tamber {

std::optional<std::string> loadResourceText(const std::string& path) {
    return engine::Resources::loadText(path);
}

}  // namespace Tamber
