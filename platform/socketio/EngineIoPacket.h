#pragma once
// One Engine.IO v4 packet as carried by one WebSocket text frame: a type digit and its data.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct EngineIoPacket {
    enum class Type { Open = 0, Close = 1, Ping = 2, Pong = 3, Message = 4 };

    Type type = Type::Message;
    std::string data;

    // Upgrade and noop (5, 6) belong to polling and are refused here like any other bad frame.
    static std::optional<EngineIoPacket> parse(std::string_view frame, std::string* why = nullptr);
    std::string encode() const;
};

// The fields of the open packet the client acts on.
struct EngineIoHandshake {
    std::string sid;
    int pingInterval = 25000;
    int pingTimeout = 20000;
    // The largest message the client takes; the server's offer is capped here (the protocol's default).
    static constexpr std::size_t kMaxPayloadCap = 1000000;
    std::size_t maxPayload = kMaxPayloadCap;

    static std::optional<EngineIoHandshake> parse(std::string_view json, std::string* why = nullptr);
};

}  // namespace platform
