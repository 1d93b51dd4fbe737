#pragma once
// The stored state of the session server connection, as encrypted JSON under "remote_pref".
// UserInfo is kept as the server's JSON object, so the record reads back whatever the server sent.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "framework/BasePref.h"

namespace Tamber::Core::Pref {

class RemotePref : public BasePref<RemotePref> {
public:
    static constexpr Pref prefAttribute{"remote_pref"};

    std::optional<std::string> AccessToken;
    int LaunchCount = 0;
    std::optional<nlohmann::ordered_json> UserInfo;  // an object, or absent (null)
    int RemoteConfigId = 0;

    nlohmann::ordered_json toJson() const;
    void readJson(const nlohmann::ordered_json& j);
};

}  // namespace Tamber::Core::Pref
