#pragma once
// The server's answer to "game_session". Members in this order on the wire.
#include <cstdint>
#include <optional>
#include <string>

#include "sdk/server/EventIO.h"
#include "sdk/server/Events.h"
#include "sdk/server/RecordJson.h"

namespace com::tamber::sdk::message {

struct SCGameSession {
    static constexpr Tamber::EventIO eventIO{Events::GAME_SESSION};

    std::optional<std::string> id;  // session id

    static constexpr auto fields() { return std::make_tuple(field("id", &SCGameSession::id)); }
};

}  // namespace com::tamber::sdk::message
