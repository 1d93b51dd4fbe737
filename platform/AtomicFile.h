#pragma once
// Whole-file writes for the stand-ins: a temp file beside the target, then a rename, so readers
// see the old file or the new one, never half of it. Creates missing parent folders.
#include <string>
#include <string_view>

namespace platform {

bool writeFileAtomically(const std::string& path, std::string_view content);

}  // namespace platform
