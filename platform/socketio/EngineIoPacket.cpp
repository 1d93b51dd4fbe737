/*
 * Converts between WebSocket text frames and typed packets, and reads the open packet's JSON into
 * a range-checked handshake. Both parsers return nullopt on bad input and store a reason through
 * why when the caller passed a pointer.
 */
#include "platform/socketio/EngineIoPacket.h"

#include <nlohmann/json.hpp>

#include "engine/io/BoundedJson.h"

namespace platform {
namespace {

bool fail(std::string* why, const char* reason) {
    if (why) *why = reason;
    return false;
}

}  // namespace

std::optional<EngineIoPacket> EngineIoPacket::parse(std::string_view frame, std::string* why) {
    // The comma operator runs fail for its message, then drops its false so that nullopt is
    // returned.
    if (frame.empty()) return fail(why, "empty frame"), std::nullopt;
    const char t = frame.front();
    if (t < '0' || t > '4') return fail(why, "unknown Engine.IO packet type"), std::nullopt;
    // The digit's value is the enum's value: "4abc" becomes a Message with data "abc", and a lone
    // digit gives empty data.
    return EngineIoPacket{static_cast<Type>(t - '0'), std::string(frame.substr(1))};
}

std::string EngineIoPacket::encode() const {
    return std::string(1, static_cast<char>('0' + static_cast<int>(type))) + data;
}

std::optional<EngineIoHandshake> EngineIoHandshake::parse(std::string_view json, std::string* why) {
    const auto parsed = engine::parseBoundedJson(json);
    if (!parsed || !parsed->is_object()) return fail(why, "open packet is not a JSON object"), std::nullopt;
    const nlohmann::json& j = *parsed;
    EngineIoHandshake h;
    const auto sid = j.find("sid");
    if (sid == j.end() || !sid->is_string()) return fail(why, "open packet has no sid"), std::nullopt;
    h.sid = sid->get<std::string>();
    // A missing member keeps the server's documented default; a present one must be a sane positive integer.
    auto read = [&](const char* key, long long max, auto& out) {
        const auto it = j.find(key);
        if (it == j.end()) return true;
        if (!it->is_number_integer()) return false;
        // Read as long long so that the range check comes before the narrowing to int; the largest
        // interval let through, 3,600,000 ms, fits.
        const long long v = it->template get<long long>();
        if (v <= 0 || v > max) return false;
        out = static_cast<std::remove_reference_t<decltype(out)>>(v);
        return true;
    };
    constexpr long long kHour = 3600LL * 1000;
    if (!read("pingInterval", kHour, h.pingInterval) || !read("pingTimeout", kHour, h.pingTimeout) ||
        !read("maxPayload", 1LL << 40, h.maxPayload))
        return fail(why, "open packet has a bad pingInterval, pingTimeout or maxPayload"), std::nullopt;
    // A server may allow more, but this client never takes frames larger than its own cap.
    h.maxPayload = std::min(h.maxPayload, kMaxPayloadCap);
    return h;
}

}  // namespace platform
