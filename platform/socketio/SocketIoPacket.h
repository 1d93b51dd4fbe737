#pragma once
// One Socket.IO v5 packet inside an Engine.IO message: <type>[<nsp>,][<ack id>][JSON].
// Binary packets (with attachments) are not used by this client and are refused.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct SocketIoPacket {
    enum class Type { Connect = 0, Disconnect = 1, Event = 2, Ack = 3, ConnectError = 4 };

    Type type = Type::Event;
    std::string nsp = "/";
    std::optional<std::int64_t> ackId;
    std::optional<nlohmann::ordered_json> data;

    // Checks the payload shape as the reference parser does (an event is a non-empty array naming a
    // non-reserved event, an ack carries an id and an array, a connect reply an object...).
    static std::optional<SocketIoPacket> parse(std::string_view text, std::string* why = nullptr);
    // Invalid UTF-8 in strings is replaced rather than thrown on.
    std::string encode() const;

    static SocketIoPacket event(const std::string& name, const nlohmann::ordered_json& args,
                                std::optional<std::int64_t> ackId = std::nullopt);
    // The event name of an Event packet (its first array element).
    std::string eventName() const;
    // The arguments after the event name (Event) or the whole array (Ack).
    nlohmann::ordered_json arguments() const;
};

// Event names the protocol keeps for itself; a server may not send them.
bool isReservedSocketIoEvent(std::string_view name);

}  // namespace platform
