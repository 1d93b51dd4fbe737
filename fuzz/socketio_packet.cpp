// A Socket.IO packet from the server, its arguments decoded and read as every reply record.
#include "fuzz/FuzzSupport.h"
#include "platform/socketio/SocketIoPacket.h"
#include "sdk/server/JsonEncoder.h"
#include "sdk/server/RecordJson.h"
#include "sdk/server/SCGameSession.h"
#include "sdk/server/SCInitSession.h"
#include "sdk/server/SCLeaderBoard.h"
#include "sdk/server/SCMyRank.h"
#include "sdk/server/SCRangeBoard.h"
#include "sdk/server/SCRankNotify.h"
#include "sdk/server/SCUpdateRank.h"
#include "sdk/server/SCUserInfo.h"

namespace msg = com::tamber::sdk::message;

// Reads the same JSON as each record type in turn, left to right, and drops the results; what
// matters is that the readers get through it.
template <typename... Records>
void readAs(const msg::Json& j) {
    (..., (void)msg::fromJson<Records>(j));
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::dataFolder();
    const std::string_view text = fuzz::text(data, size);
    if (auto packet = platform::SocketIoPacket::parse(text)) {
        (void)packet->encode();
        // Element 0 of a Socket.IO event's array is the event name, so the payload is element 1
        // and the array needs at least two entries.
        if (packet->data && packet->data->is_array() && packet->data->size() > 1)
            readAs<msg::SCInitSession, msg::SCGameSession, msg::SCLeaderBoard, msg::SCMyRank,
                   msg::SCRangeBoard, msg::SCRankNotify, msg::SCUpdateRank, msg::SCUserInfo>(
                (*packet->data)[1]);
    }
    // The raw input also goes to the decoder directly, whether or not it parsed as a packet.
    if (auto list = Tamber::JsonEncoder::Decode(std::string(text))) (void)Tamber::JsonEncoder::Encode(*list);
    return 0;
}
