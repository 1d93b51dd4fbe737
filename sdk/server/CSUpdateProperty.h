#pragma once
// Sets user properties on the server. Members in this order on the wire.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/server/EventIO.h"
#include "sdk/server/Events.h"
#include "sdk/server/RecordJson.h"

namespace com::tamber::sdk::message {

struct CSUpdateProperty {
    static constexpr Tamber::EventIO eventIO{Events::UPDATE_PROPERTY};

    std::optional<TextMap> keyValues;
    std::optional<std::vector<std::string>> properties;

    static constexpr auto fields() {
        return std::make_tuple(field("keyValues", &CSUpdateProperty::keyValues),
                               field("properties", &CSUpdateProperty::properties));
    }
};

}  // namespace com::tamber::sdk::message
