#pragma once
// Turns the text of a remote-config document (a JSON object) into remote values.
#include <optional>
#include <string>
#include <string_view>

#include "platform/analytics/IRemoteConfigSource.h"

namespace platform {

// nullopt with a log line naming `origin` when the text is not JSON or not an object.
std::optional<RemoteValues> parseRemoteValues(std::string_view text, const std::string& origin);

}  // namespace platform
