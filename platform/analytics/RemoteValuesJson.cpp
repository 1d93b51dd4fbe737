/*
 * Flattens a JSON document into a map of texts, one entry per top-level member. Text that fails
 * the bounded parse or is not an object is logged and gives nullopt.
 */
#include "platform/analytics/RemoteValuesJson.h"

#include <nlohmann/json.hpp>

#include "engine/io/BoundedJson.h"
#include "engine/log/Log.h"

namespace platform {

std::optional<RemoteValues> parseRemoteValues(std::string_view text, const std::string& origin) {
    std::string why;
    const auto parsed = engine::parseBoundedJson(text, &why);
    if (!parsed) {
        engine::Log::warning("remote config: {} is refused ({}); keeping the current values", origin, why);
        return std::nullopt;
    }
    const nlohmann::json& doc = *parsed;
    if (!doc.is_object()) {
        engine::Log::warning("remote config: {} is not a JSON object; keeping the current values", origin);
        return std::nullopt;
    }
    RemoteValues out;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const auto& v = it.value();
        // Strings are copied without the quotes that dump() would add. A null becomes empty text,
        // so its key still exists; 5 becomes "5", true becomes "true", and a nested object or
        // array its compact JSON text.
        if (v.is_string())
            out[it.key()] = v.get<std::string>();
        else if (v.is_null())
            out[it.key()] = "";
        else
            out[it.key()] = v.dump();
    }
    return out;
}

}  // namespace platform
