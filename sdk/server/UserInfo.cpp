/*
 * Reads typed values out of a user's text properties. Each getter looks its key up through find,
 * converts the text, and falls back to the caller's default.
 */
#include "sdk/server/UserInfo.h"

#include "engine/io/NumberText.h"
#include "engine/log/Log.h"
#include "sdk/TextConvert.h"

namespace com::tamber::sdk::message {

// Returns a pointer into the map, valid only while properties is left unchanged. An absent map
// counts as a missing key.
const std::string* UserInfo::find(const std::string& key) const {
    if (!properties) return nullptr;
    for (const auto& [k, v] : *properties)
        if (k == key) return &v;
    return nullptr;
}

std::int32_t UserInfo::GetIntProperty(const std::string& key, std::int32_t def) const {
    std::int32_t value = 0;
    const std::string* text = find(key);
    // A failed conversion discards value, so "abc" with a default of 7 gives 7.
    return text && Tamber::convertText(*text, value) ? value : def;
}

float UserInfo::GetFloatProperty(const std::string& key, float def) const {
    float value = 0;
    const std::string* text = find(key);
    return text && Tamber::convertText(*text, value) ? value : def;
}

double UserInfo::GetDoubleProperty(const std::string& key, double def) const {
    double value = 0;
    const std::string* text = find(key);
    return text && engine::parseNumber(*text, value) ? value : def;
}

bool UserInfo::GetBooleanProperty(const std::string& key, bool def) const {
    bool value = false;
    const std::string* text = find(key);
    return text && Tamber::convertText(*text, value) ? value : def;
}

// A property that is present but empty is returned as empty, not replaced by the default.
std::string UserInfo::GetProperty(const std::string& key, const std::string& def) const {
    const std::string* text = find(key);
    return text ? *text : def;
}

// An absent record is normal and stays silent; an unreadable one is logged.
std::optional<UserInfo> UserInfo::fromStored(const std::optional<Json>& stored) {
    if (!stored) return std::nullopt;
    std::string why;
    auto info = fromJson<UserInfo>(*stored, &why);
    if (!info) engine::Log::error("UserInfo: the stored user record does not read as one ({})", why);
    return info;
}

}  // namespace com::tamber::sdk::message
