/*
 * Converts the record to and from JSON one member at a time. A member that is absent, null or of
 * the wrong type leaves its field unchanged and does not stop the others from being read.
 */
#include "framework/RemotePref.h"

namespace Tamber::Core::Pref {
namespace {

template <typename Check>
bool fits(const nlohmann::ordered_json& j, const char* member, Check check) {
    const auto it = j.find(member);
    if (it == j.end() || it->is_null()) return false;
    if (check(*it)) return true;
    engine::Log::error("RemotePref: member \"{}\" has the wrong type; keeping its default", member);
    return false;
}

// Compares as long long before narrowing, so 3000000000 is refused instead of being squeezed into
// an int. A value such as 1.0 is refused as a floating-point number.
bool isInt32(const nlohmann::ordered_json& v) {
    return v.is_number_integer() && v.get<long long>() >= INT32_MIN && v.get<long long>() <= INT32_MAX;
}

}  // namespace

nlohmann::ordered_json RemotePref::toJson() const {
    nlohmann::ordered_json j;
    // An absent value is written as null, which readJson skips.
    j["AccessToken"] = AccessToken ? nlohmann::ordered_json(*AccessToken) : nullptr;
    j["LaunchCount"] = LaunchCount;
    j["UserInfo"] = UserInfo ? *UserInfo : nullptr;
    j["RemoteConfigId"] = RemoteConfigId;
    return j;
}

void RemotePref::readJson(const nlohmann::ordered_json& j) {
    if (fits(j, "AccessToken", [](const auto& v) { return v.is_string(); }))
        AccessToken = j["AccessToken"].get<std::string>();
    if (fits(j, "LaunchCount", isInt32)) LaunchCount = j["LaunchCount"].get<int>();
    if (fits(j, "UserInfo", [](const auto& v) { return v.is_object(); })) UserInfo = j["UserInfo"];
    if (fits(j, "RemoteConfigId", isInt32)) RemoteConfigId = j["RemoteConfigId"].get<int>();
}

}  // namespace Tamber::Core::Pref
