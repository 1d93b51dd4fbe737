#pragma once
// The payload encoder of the session server connection: argument lists to JSON text and back.
// Text that is not valid UTF-8 is written with replacement characters rather than failing.
#include <optional>
#include <string>

#include "sdk/server/RecordJson.h"

namespace Tamber {

class JsonEncoder {
public:
    using Json = com::tamber::sdk::message::Json;
    static std::string Encode(const Json& list);
    // nullopt when the text is not JSON or not an array.
    static std::optional<Json> Decode(const std::string& text);
};

}  // namespace Tamber
