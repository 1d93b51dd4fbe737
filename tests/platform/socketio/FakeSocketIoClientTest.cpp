/*
 * Pins down the behaviour that tests relying on the fake client depend on, by driving one session
 * from first open to final close. The test plays both sides: it emits as the client and then calls
 * the server-side methods to accept, acknowledge, send and drop. Callbacks append to one list, so
 * the order of reports can be compared as a whole at the end.
 */
#include <gtest/gtest.h>

#include "platform/socketio/FakeSocketIoClient.h"

using platform::FakeSocketIoClient;
using platform::SocketIoEvent;
using platform::SocketIoState;
using Json = platform::ISocketIoClient::Json;

// The fake keeps the real client's rules: queued emits go out before Connect, Reconnect comes
// before Connect, and each handshake sees the query as it is at that moment.
TEST(FakeSocketIoClient, MirrorsTheRealClientsOrderAndQueueing) {
    FakeSocketIoClient fake;
    std::vector<std::string> seen;
    fake.on(SocketIoEvent::Connect, [&](const Json&) {
        // The count shows what had gone out when Connect fired: 1 the first time ("early"), 3 the
        // second time ("early", "ask", "while_down").
        seen.push_back("connect:" + std::to_string(fake.emitted.size()));
        // Set inside Connect, this value comes too late for the handshake just finished and shows
        // up in the next one.
        fake.setQueryParameter("session", fake.socketId());
    });
    fake.on(SocketIoEvent::Reconnect, [&](const Json&) { seen.push_back("reconnect"); });
    fake.on(SocketIoEvent::Disconnect,
            [&](const Json& a) { seen.push_back("disconnect:" + a[0].get<std::string>()); });
    Json reply;
    fake.on("echo_reply", [&](const Json& a) { reply = a; });

    fake.emit("early", Json::array({1}));
    fake.open();
    EXPECT_EQ(fake.state(), SocketIoState::Connecting);
    EXPECT_TRUE(fake.emitted.empty());
    fake.serverAcceptsConnection("s1");
    fake.emit("ask", Json::array({"q"}), [&](const Json& a) { reply = a; });
    // An ack id exists because "ask" was emitted with a callback; value() would throw if it were
    // missing.
    fake.serverAcks(fake.emitted.back().ackId.value(), Json::array({"answer"}));
    EXPECT_EQ(reply, Json::array({"answer"}));
    fake.serverEmits("echo_reply", Json::array({2}));
    EXPECT_EQ(reply, Json::array({2}));
    fake.dropLink();
    fake.emit("while_down", Json::array());
    fake.reconnect("s2");

    EXPECT_EQ(seen, (std::vector<std::string>{"connect:1", "disconnect:transport close", "reconnect",
                                              "connect:3"}));
    ASSERT_EQ(fake.handshakes.size(), 2u);
    EXPECT_TRUE(fake.handshakes[0].empty());
    // The second handshake carries "s1", the id of the first connection, although the new socket
    // is "s2".
    EXPECT_EQ(fake.handshakes[1], (platform::QueryParameters{{"session", "s1"}}));
    EXPECT_EQ(fake.emitted[2].event, "while_down");
    fake.serverDisconnects();
    EXPECT_EQ(fake.state(), SocketIoState::Closed);
}
