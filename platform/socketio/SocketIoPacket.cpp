/*
 * Translates Socket.IO packets to and from their text form: a type digit, an optional namespace,
 * an optional ack id, then optional JSON. Parsing reads these parts from left to right with one
 * index and finally checks that the payload suits the type. Outgoing events are built with the
 * name as the first array element, and the accessors split name and arguments apart again.
 */
#include "platform/socketio/SocketIoPacket.h"

#include <array>

#include "engine/io/BoundedJson.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

std::optional<SocketIoPacket> fail(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return std::nullopt;
}

// Lets callers of parse rely on the shape: an Event is a non-empty array led by a name that is not
// reserved, and an Ack has both an id and an array. Refusing reserved names keeps a server from
// sending an ordinary event called "connect" or "disconnect".
bool validPayload(const SocketIoPacket& p) {
    switch (p.type) {
        case SocketIoPacket::Type::Connect:
            return !p.data || p.data->is_object();
        case SocketIoPacket::Type::Disconnect:
            return !p.data;
        case SocketIoPacket::Type::ConnectError:
            return p.data && (p.data->is_object() || p.data->is_string());
        case SocketIoPacket::Type::Event:
            return p.data && p.data->is_array() && !p.data->empty() && (*p.data)[0].is_string() &&
                   !isReservedSocketIoEvent((*p.data)[0].get_ref<const std::string&>());
        case SocketIoPacket::Type::Ack:
            return p.ackId && p.data && p.data->is_array();
    }
    return false;
}

}  // namespace

bool isReservedSocketIoEvent(std::string_view name) {
    static constexpr std::array<std::string_view, 6> kReserved = {
        "connect", "connect_error", "disconnect", "disconnecting", "newListener", "removeListener"};
    for (auto r : kReserved)
        if (r == name) return true;
    return false;
}

// For example, 2/admin,12["hi",1] gives type Event, namespace "/admin", ack id 12 and data
// ["hi",1].
std::optional<SocketIoPacket> SocketIoPacket::parse(std::string_view text, std::string* why) {
    if (text.empty()) return fail(why, "empty Socket.IO packet");
    const char t = text.front();
    if (t == '5' || t == '6') return fail(why, "binary Socket.IO packets are not supported");
    if (t < '0' || t > '4') return fail(why, "unknown Socket.IO packet type");
    SocketIoPacket p;
    p.type = static_cast<Type>(t - '0');
    std::size_t i = 1;
    if (i < text.size() && text[i] == '/') {
        const auto comma = text.find(',', i);
        // Without a comma the rest is all namespace, as in "1/admin", leaving no id or payload.
        if (comma == std::string_view::npos) {
            p.nsp = std::string(text.substr(i));
            i = text.size();
        } else {
            p.nsp = std::string(text.substr(i, comma - i));
            i = comma + 1;
        }
    }
    // Digits here can be only an ack id, since no packet type accepts a bare number as its
    // payload.
    const std::size_t digits = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i > digits) {
        // Fifteen digits always fit in 64 bits, so stoll cannot throw on a longer run sent by the
        // server.
        if (i - digits > 15) return fail(why, "ack id too long");
        p.ackId = std::stoll(std::string(text.substr(digits, i - digits)));
    }
    if (i < text.size()) {
        std::string reason;
        auto j = engine::parseBoundedJson<Json>(text.substr(i), &reason, {.maxBytes = text.size()});
        if (!j) return fail(why, "Socket.IO payload refused: " + reason);
        p.data = std::move(*j);
    }
    if (!validPayload(p)) return fail(why, "Socket.IO payload has the wrong shape for its packet type");
    return p;
}

std::string SocketIoPacket::encode() const {
    std::string out(1, static_cast<char>('0' + static_cast<int>(type)));
    if (nsp != "/") out += nsp + ",";
    if (ackId) out += std::to_string(*ackId);
    // Compact output; invalid UTF-8 in a string is replaced, where the default handler would
    // throw.
    if (data) out += data->dump(-1, ' ', false, Json::error_handler_t::replace);
    return out;
}

// For the name "move", 5 gives ["move",5], [1,2] gives ["move",1,2] and null gives ["move"]. To
// send an array as a single argument, wrap it: [[1,2]] gives ["move",[1,2]].
SocketIoPacket SocketIoPacket::event(const std::string& name, const Json& args,
                                     std::optional<std::int64_t> ackId) {
    Json array = Json::array({name});
    if (args.is_array())
        for (const auto& a : args) array.push_back(a);
    else if (!args.is_null())
        array.push_back(args);
    SocketIoPacket p;
    p.type = Type::Event;
    p.ackId = ackId;
    p.data = std::move(array);
    return p;
}

std::string SocketIoPacket::eventName() const {
    if (type != Type::Event || !data || !data->is_array() || data->empty() || !(*data)[0].is_string())
        return {};
    return (*data)[0].get<std::string>();
}

Json SocketIoPacket::arguments() const {
    Json args = Json::array();
    if (!data || !data->is_array()) return args;
    // An event's first element is its name and is skipped; an acknowledgement's array holds
    // arguments from index 0.
    const std::size_t from = type == Type::Event ? 1 : 0;
    for (std::size_t k = from; k < data->size(); ++k) args.push_back((*data)[k]);
    return args;
}

}  // namespace platform
