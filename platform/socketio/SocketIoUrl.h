#pragma once
// The parts of a Socket.IO endpoint address ("http://127.0.0.1:8888/socket.io/", ws, wss, https), as
// libcurl's URL parser reads it, and the WebSocket handshake target built with the live query parameters.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

using QueryParameters = std::vector<std::pair<std::string, std::string>>;

struct SocketIoUrl {
    bool secure = false;
    std::string host;  // without IPv6 brackets
    std::string port;
    std::string path = "/socket.io/";
    std::string query;  // as written in the address, without '?'

    static std::optional<SocketIoUrl> parse(std::string_view address, std::string* why = nullptr);
    // "/socket.io/?<address query>&<user params>&EIO=4&transport=websocket", user parameters first
    // as the reference client writes them.
    std::string handshakeTarget(const QueryParameters& params) const;
    std::string hostHeader() const;
};

// Percent-encoding with the same unreserved set as JavaScript's encodeURIComponent.
std::string encodeUriComponent(std::string_view text);

}  // namespace platform
