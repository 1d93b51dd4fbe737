// One WebSocket text frame as the server sends it: an Engine.IO packet, the open packet's JSON.
#include "fuzz/FuzzSupport.h"
#include "platform/socketio/EngineIoPacket.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::dataFolder();
    const auto packet = platform::EngineIoPacket::parse(fuzz::text(data, size));
    if (!packet) return 0;
    if (packet->type == platform::EngineIoPacket::Type::Open) {
        if (auto h = platform::EngineIoHandshake::parse(packet->data))
            if (h->maxPayload > platform::EngineIoHandshake::kMaxPayloadCap) __builtin_trap();
    }
    (void)packet->encode();
    return 0;
}
