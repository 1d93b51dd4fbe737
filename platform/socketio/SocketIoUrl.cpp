#include "platform/socketio/SocketIoUrl.h"

#include <curl/curl.h>

#include <cctype>
#include <cstring>
#include <memory>

namespace platform {
namespace {

std::optional<SocketIoUrl> fail(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return std::nullopt;
}

// One part of a parsed address; nullopt when the address has none.
std::optional<std::string> part(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, 0) != CURLUE_OK || !text) return std::nullopt;
    std::string out(text);
    curl_free(text);
    return out;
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
    // libcurl's parser: it refuses blanks, control characters and malformed hosts and ports itself.
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (!url) return fail(why, "out of memory");
    const std::string text(address);
    if (text.find('\0') != std::string::npos) return fail(why, "address has a control character");
    if (CURLUcode rc = curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME))
        return fail(why, std::string("address is not a URL: ") + curl_url_strerror(rc));
    SocketIoUrl out;
    const std::string scheme = part(url.get(), CURLUPART_SCHEME).value_or("");
    if (scheme == "ws" || scheme == "http")
        out.secure = false;
    else if (scheme == "wss" || scheme == "https")
        out.secure = true;
    else
        return fail(why, "address scheme is not ws, wss, http or https");
    if (part(url.get(), CURLUPART_USER) || part(url.get(), CURLUPART_PASSWORD))
        return fail(why, "address may not carry user info");
    out.host = part(url.get(), CURLUPART_HOST).value_or("");
    if (out.host.size() > 2 && out.host.front() == '[' && out.host.back() == ']')
        out.host = out.host.substr(1, out.host.size() - 2);
    if (out.host.empty()) return fail(why, "address has no host");
    const std::optional<std::string> port = part(url.get(), CURLUPART_PORT);
    if (port && *port == "0") return fail(why, "address has a bad port");
    out.port = port.value_or(out.secure ? "443" : "80");
    const std::string path = part(url.get(), CURLUPART_PATH).value_or("/");
    if (path != "/") out.path = path;
    out.query = part(url.get(), CURLUPART_QUERY).value_or("");
    return out;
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
