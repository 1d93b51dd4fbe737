#pragma once
// A user's record as the server sends it, with typed readers of its text properties. Members in
// this order on the wire.
#include <cstdint>
#include <optional>
#include <string>

#include "sdk/server/RecordJson.h"

namespace com::tamber::sdk::message {

struct UserInfo {
    std::optional<std::string> id;  // user id
    std::int32_t rank = 0;
    std::optional<std::string> country;
    std::optional<TextMap> properties = TextMap{};  // empty when created locally

    static constexpr auto fields() {
        return std::make_tuple(field("id", &UserInfo::id), field("rank", &UserInfo::rank),
                               field("country", &UserInfo::country),
                               field("properties", &UserInfo::properties));
    }

    // The property's text read as the type; def when the key is missing or the text is not one.
    std::int32_t GetIntProperty(const std::string& key, std::int32_t def) const;
    float GetFloatProperty(const std::string& key, float def) const;
    double GetDoubleProperty(const std::string& key, double def) const;
    bool GetBooleanProperty(const std::string& key, bool def) const;
    std::string GetProperty(const std::string& key, const std::string& def) const;
    // The property's text parsed as JSON and read as T.
    template <typename T>
    T GetObjectProperty(const std::string& key, T def) const;

    // The record RemotePref keeps as JSON; nullopt when it is absent or does not read as one.
    static std::optional<UserInfo> fromStored(const std::optional<Json>& stored);

private:
    const std::string* find(const std::string& key) const;
};

template <typename T>
T UserInfo::GetObjectProperty(const std::string& key, T def) const {
    const std::string* text = find(key);
    if (!text) return def;
    const Json j = Json::parse(*text, nullptr, false);
    if (j.is_discarded()) return def;
    if constexpr (Record<T>) {
        auto r = fromJson<T>(j);
        return r ? std::move(*r) : def;
    } else {
        try {
            return j.template get<T>();
        } catch (const nlohmann::json::exception&) {
            return def;
        }
    }
}

}  // namespace com::tamber::sdk::message
