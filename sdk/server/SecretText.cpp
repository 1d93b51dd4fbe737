/*
 * Masks secrets on a rebuilt copy of a JSON tree, so the caller's value stays intact.
 */
#include "sdk/server/SecretText.h"

namespace Tamber {

using com::tamber::sdk::message::Json;

// "abcdefgh" becomes "abcd…", but the 7 characters of "abcdefg" give just "…", as 4 of them would
// reveal too much.
std::string maskSecret(std::string_view secret) {
    constexpr std::string_view ellipsis = "\u2026";
    if (secret.size() < 8) return std::string(ellipsis);
    return std::string(secret.substr(0, 4)) + std::string(ellipsis);
}

namespace {

// A null or other non-text value is left as it is.
void maskMember(Json& object, const char* key) {
    const auto it = object.find(key);
    if (it != object.end() && it->is_string()) *it = maskSecret(it->get<std::string>());
}

}  // namespace

Json redactForLog(const Json& j) {
    if (j.is_array()) {
        Json out = Json::array();
        for (const auto& e : j) out.push_back(redactForLog(e));
        return out;
    }
    if (!j.is_object()) return j;
    Json out = Json::object();
    for (const auto& [key, value] : j.items()) {
        if (key == "properties" && value.is_object()) {
            Json hidden = Json::object();
            for (const auto& [k, v] : value.items()) hidden[k] = "\u2026";
            out[key] = hidden;
        } else {
            out[key] = redactForLog(value);
        }
    }
    // Masking follows the recursion, so records nested in arrays or objects are already done at
    // their own level.
    maskMember(out, "accessToken");
    maskMember(out, "userId");
    if (out.contains("properties")) maskMember(out, "id");  // a user record
    return out;
}

}  // namespace Tamber
