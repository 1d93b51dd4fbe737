#pragma once
// Packaged text resources as the SDK layer reads them ("TamberSdk/tamber-service").
#include <optional>
#include <string>

namespace Tamber {

// The resource's text, or nullopt when it does not exist.
std::optional<std::string> loadResourceText(const std::string& path);

}  // namespace Tamber
