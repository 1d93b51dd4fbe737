/*
 * Reads packaged text by passing the path to the engine's resources.
 */
#include "sdk/ResourceText.h"

#include "engine/io/Resources.h"

namespace Tamber {

std::optional<std::string> loadResourceText(const std::string& path) { return engine::Resources::loadText(path); }

}  // namespace Tamber
