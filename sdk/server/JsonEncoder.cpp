/*
 * Turns argument lists into compact one-line JSON and back; valid JSON whose top level is not an
 * array is refused too.
 */
#include "sdk/server/JsonEncoder.h"

#include "engine/io/BoundedJson.h"

namespace Tamber {

std::string JsonEncoder::Encode(const Json& list) {
    return list.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<JsonEncoder::Json> JsonEncoder::Decode(const std::string& text) {
    auto j = engine::parseBoundedJson<Json>(text);
    if (!j || !j->is_array()) return std::nullopt;
    return j;
}

}  // namespace Tamber
