/*
 * Turns an endpoint address into its parts, and the parts back into the two strings a WebSocket
 * upgrade needs: the request target and the Host header. Parsing strips the scheme and fragment,
 * splits authority from path and query, and stops at the first failure with nullopt and, if the
 * caller gave a place for it, a reason. Path and query are kept as written, so the address's own
 * query enters the target unchanged, while live parameters are percent-encoded there.
 */
#include "platform/socketio/SocketIoUrl.h"

#include <cctype>
#include <cstring>

namespace platform {
namespace {

std::optional<SocketIoUrl> fail(std::string* why, const char* reason) {
    if (why) *why = reason;
    return std::nullopt;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The length and digit checks come first so that stoi cannot throw. "65535" passes; "0", "65536"
// and "+80" do not.
bool validPort(std::string_view p) {
    if (p.empty() || p.size() > 5) return false;
    for (char c : p)
        if (c < '0' || c > '9') return false;
    const int v = std::stoi(std::string(p));
    return v > 0 && v < 65536;
}

}  // namespace

std::string encodeUriComponent(std::string_view text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || std::strchr("-_.!~*'()", c) != nullptr) {
            out += static_cast<char>(c);
        } else {
            // The high four bits come first: a space, 0x20, becomes "%20". Multi-byte UTF-8 is
            // escaped byte by byte.
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::optional<SocketIoUrl> SocketIoUrl::parse(std::string_view address, std::string* why) {
    const auto schemeEnd = address.find("://");
    if (schemeEnd == std::string_view::npos) return fail(why, "address has no scheme");
    const std::string scheme = lower(address.substr(0, schemeEnd));
    SocketIoUrl url;
    if (scheme == "ws" || scheme == "http")
        url.secure = false;
    else if (scheme == "wss" || scheme == "https")
        url.secure = true;
    else
        return fail(why, "address scheme is not ws, wss, http or https");
    std::string_view rest = address.substr(schemeEnd + 3);
    const auto hash = rest.find('#');
    if (hash != std::string_view::npos) rest = rest.substr(0, hash);
    const auto pathStart = rest.find_first_of("/?");
    std::string_view authority = rest.substr(0, pathStart);
    std::string_view tail = pathStart == std::string_view::npos ? std::string_view{} : rest.substr(pathStart);
    if (authority.find('@') != std::string_view::npos) return fail(why, "address may not carry user info");
    std::string_view port;
    if (!authority.empty() && authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return fail(why, "unclosed IPv6 bracket");
        url.host = std::string(authority.substr(1, close - 1));
        const auto after = authority.substr(close + 1);
        if (!after.empty() && after.front() != ':') return fail(why, "junk after IPv6 address");
        if (!after.empty()) port = after.substr(1);
    } else {
        const auto colon = authority.rfind(':');
        url.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) port = authority.substr(colon + 1);
    }
    if (url.host.empty()) return fail(why, "address has no host");
    if (!port.empty() && !validPort(port)) return fail(why, "address has a bad port");
    // An empty port, as in "host:", counts as absent and takes the scheme's default.
    url.port = port.empty() ? (url.secure ? "443" : "80") : std::string(port);
    const auto q = tail.find('?');
    const std::string_view path = tail.substr(0, q);
    if (!path.empty() && path != "/") url.path = std::string(path);
    if (q != std::string_view::npos) url.query = std::string(tail.substr(q + 1));
    for (char c : url.path + url.query)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f)
            return fail(why, "address has a control character");
    return url;
}

std::string SocketIoUrl::handshakeTarget(const QueryParameters& params) const {
    std::string target = path + "?";
    // With query "a=1" and the parameter t = "x y" the result is
    // "/socket.io/?a=1&t=x%20y&EIO=4&transport=websocket".
    if (!query.empty()) target += query + "&";
    for (const auto& [k, v] : params) target += encodeUriComponent(k) + "=" + encodeUriComponent(v) + "&";
    return target + "EIO=4&transport=websocket";
}

std::string SocketIoUrl::hostHeader() const {
    // The brackets were removed in parse, so a colon marks IPv6 here: "::1" with port 8888 becomes
    // "[::1]:8888".
    const bool v6 = host.find(':') != std::string::npos;
    const std::string h = v6 ? "[" + host + "]" : host;
    const bool defaultPort = port == (secure ? "443" : "80");
    return defaultPort ? h : h + ":" + port;
}

}  // namespace platform
