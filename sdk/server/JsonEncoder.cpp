/*
 * Converts argument lists to compact JSON and back.
 */
#include "sdk/server/JsonEncoder.h"

namespace Tamber {

std::string JsonEncoder::Encode(const Json& list) {
    return list.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<JsonEncoder::Json> JsonEncoder::Decode(const std::string& text) {
    // The false turns exceptions off, so malformed text yields a discarded value.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_array()) return std::nullopt;
    return j;
}

}  // namespace Tamber
