/*
 * Checks the text formats and the retry timing beneath the Socket.IO client without any network.
 * The layers nest: an Engine.IO frame is a type digit plus data, and the data of a message frame
 * is a Socket.IO packet with its own type digit, namespace, ack id and JSON. Most tests run tables
 * of good and bad input, and the good packets are encoded again to show that little is lost. The
 * backoff tests pass the random value in, which makes the delays exact.
 */
#include <gtest/gtest.h>

#include "platform/socketio/EngineIoPacket.h"
#include "platform/socketio/ReconnectBackoff.h"
#include "platform/socketio/SocketIoPacket.h"
#include "platform/socketio/SocketIoUrl.h"

using namespace platform;
using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

TEST(EngineIoPacket, ParsesTheTypeDigitAndRefusesTheRest) {
    struct Case {
        const char* frame;
        bool ok;
        EngineIoPacket::Type type;
        const char* data;
    };
    // In "42[\"a\"]" the 4 marks a message and the rest, 2[\"a\"], is handed on untouched as a
    // Socket.IO packet. Refused rows carry a dummy type, which the loop skips before comparing.
    const Case cases[] = {
        {"0{\"sid\":\"a\"}", true, EngineIoPacket::Type::Open, "{\"sid\":\"a\"}"},
        {"1", true, EngineIoPacket::Type::Close, ""},
        {"2", true, EngineIoPacket::Type::Ping, ""},
        {"2probe", true, EngineIoPacket::Type::Ping, "probe"},
        {"3", true, EngineIoPacket::Type::Pong, ""},
        {"42[\"a\"]", true, EngineIoPacket::Type::Message, "2[\"a\"]"},
        {"", false, {}, ""},
        {"5", false, {}, ""},  // upgrade: polling only
        {"6", false, {}, ""},  // noop: polling only
        {"9", false, {}, ""},
        {"x", false, {}, ""},
        {"b4AAA", false, {}, ""},  // base64 binary: polling only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        const auto p = EngineIoPacket::parse(c.frame);
        // Must be an ASSERT, since the lines below dereference p.
        ASSERT_EQ(p.has_value(), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(p->type, c.type);
        EXPECT_EQ(p->data, c.data);
        EXPECT_EQ(p->encode(), c.frame);
    }
}

TEST(EngineIoHandshake, ReadsTheOpenPacketAndRefusesNonsense) {
    const auto h = EngineIoHandshake::parse(
        R"({"sid":"s1","upgrades":[],"pingInterval":300,"pingTimeout":200,"maxPayload":1000})");
    ASSERT_TRUE(h);
    EXPECT_EQ(h->sid, "s1");
    EXPECT_EQ(h->pingInterval, 300);
    EXPECT_EQ(h->pingTimeout, 200);
    EXPECT_EQ(h->maxPayload, 1000u);
    // Only sid is required. The two ping values are checked as a sum because together they set how
    // long silence is tolerated.
    const auto defaults = EngineIoHandshake::parse(R"({"sid":"s"})");
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->pingInterval + defaults->pingTimeout, 45000);
    // The bad documents are empty, broken or not an object, lack a string sid, or have a number
    // that is negative, quoted, too big for a 32-bit int (99999999999) or zero where a size is
    // needed.
    for (const char* bad : {"", "{bad", "[]", R"({"pingInterval":1})", R"({"sid":5})",
                            R"({"sid":"s","pingInterval":-1})", R"({"sid":"s","pingTimeout":"20"})",
                            R"({"sid":"s","pingInterval":99999999999})", R"({"sid":"s","maxPayload":0})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(EngineIoHandshake::parse(bad));
    }
}

TEST(SocketIoPacket, ParsesValidPacketsOfEveryType) {
    struct Case {
        const char* text;
        SocketIoPacket::Type type;
        const char* nsp;
        std::optional<std::int64_t> ack;
        const char* data;  // "" for none
    };
    // The digits after the type are the ack id: "212[...]" is type 2 with id 12, and
    // "2/chat,7[...]" has its namespace ended by the comma before id 7. Id 0 is valid, as in
    // "30[]", which is why the field is an optional and not a number with a special value.
    const Case cases[] = {
        {"0", SocketIoPacket::Type::Connect, "/", {}, ""},
        {"0{\"sid\":\"x\"}", SocketIoPacket::Type::Connect, "/", {}, "{\"sid\":\"x\"}"},
        {"0/admin,{\"sid\":\"x\"}", SocketIoPacket::Type::Connect, "/admin", {}, "{\"sid\":\"x\"}"},
        {"0/admin", SocketIoPacket::Type::Connect, "/admin", {}, ""},
        {"1", SocketIoPacket::Type::Disconnect, "/", {}, ""},
        {"2[\"hello\",1,{\"b\":2,\"a\":1}]",
         SocketIoPacket::Type::Event,
         "/",
         {},
         "[\"hello\",1,{\"b\":2,\"a\":1}]"},
        {"212[\"ask\"]", SocketIoPacket::Type::Event, "/", 12, "[\"ask\"]"},
        {"2/chat,7[\"m\"]", SocketIoPacket::Type::Event, "/chat", 7, "[\"m\"]"},
        {"31[{\"ok\":true}]", SocketIoPacket::Type::Ack, "/", 1, "[{\"ok\":true}]"},
        {"30[]", SocketIoPacket::Type::Ack, "/", 0, "[]"},
        {"4{\"message\":\"not authorized\"}",
         SocketIoPacket::Type::ConnectError,
         "/",
         {},
         "{\"message\":\"not authorized\"}"},
        {"4\"nope\"", SocketIoPacket::Type::ConnectError, "/", {}, "\"nope\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto p = SocketIoPacket::parse(c.text);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->type, c.type);
        EXPECT_EQ(p->nsp, c.nsp);
        EXPECT_EQ(p->ackId, c.ack);
        EXPECT_EQ(p->data ? p->data->dump() : "", c.data);
        // Leaves out one row, "0/admin": a named namespace with neither comma nor payload, whose
        // encoded text is not required to match the input.
        if (p->nsp == "/" || p->data) {
            EXPECT_EQ(p->encode(), c.text);
        }
    }
}

TEST(SocketIoPacket, RefusesMalformedPackets) {
    // The last entry is type 2 with the id 1234567890123456. That would fit in 64 bits, so the
    // parser has to refuse it by a limit of its own, not by overflow.
    const char* bad[] = {
        "",  // empty
        "7",
        "x",                                             // unknown type
        "51-[\"b\",{\"_placeholder\":true,\"num\":0}]",  // binary event
        "6",                                             // binary ack
        "2",
        "2[]",
        "2{}",
        "2\"x\"",  // event without a name list
        "2[1]",
        "2[null]",  // name not a string
        "2[\"connect\"]",
        "2[\"disconnect\",1]",
        "2[\"connect_error\"]",  // reserved names
        "2[\"a\"",
        "2[\"a\"]]",
        "2zzz",  // not JSON
        "3[1]",
        "31",
        "31{}",  // ack without id, without array
        "1{}",   // disconnect with payload
        "0[]",
        "0\"s\"",                    // connect with a non-object
        "4",                         // connect error without reason
        "21234567890123456[\"a\"]",  // absurd ack id
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // Declared inside the loop so that a message left by the previous packet cannot satisfy
        // the check.
        std::string why;
        EXPECT_FALSE(SocketIoPacket::parse(text, &why));
        EXPECT_FALSE(why.empty());
    }
}

TEST(SocketIoPacket, EncodesEventsWithArgumentsAndAckIds) {
    EXPECT_EQ(SocketIoPacket::event("log", Json::array({Json::parse(R"({"k":"v","event":"e"})")})).encode(),
              R"(2["log",{"k":"v","event":"e"}])");
    // The ack id goes straight after the type digit, so type 2 with id 3 is written as 23.
    EXPECT_EQ(SocketIoPacket::event("ackme", Json::array({"x"}), 3).encode(), R"(23["ackme","x"])");
    EXPECT_EQ(SocketIoPacket::event("ping", Json::array()).encode(), R"(2["ping"])");
    EXPECT_EQ(SocketIoPacket::event("one", Json(5)).encode(),
              R"(2["one",5])");  // a lone value is one argument
    // Invalid UTF-8 from game text is replaced rather than thrown on.
    EXPECT_EQ(SocketIoPacket::event("t", Json::array({std::string("a\xff")})).encode(),
              "2[\"t\",\"a\xEF\xBF\xBD\"]");
    // The first array element is the event name; arguments() returns the rest without it.
    const auto p = SocketIoPacket::parse(R"(2["name",1,"two"])");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->eventName(), "name");
    EXPECT_EQ(p->arguments(), Json::parse(R"([1,"two"])"));
}

TEST(SocketIoUrl, ParsesAddressesAndBuildsTheHandshakeTarget) {
    struct Case {
        const char* address;
        bool secure;
        const char* host;
        const char* port;
        const char* target;  // with query {session: "a b"}
    };
    // The rows cover the defaults: port 80 or 443 by scheme, and the path /socket.io/ when the
    // address has none or just a slash. An existing query is kept in front, a fragment is dropped,
    // the scheme may be in capitals, and the brackets of an IPv6 host are removed.
    const Case cases[] = {
        {"http://127.0.0.1:8888/socket.io/", false, "127.0.0.1", "8888",
         "/socket.io/?session=a%20b&EIO=4&transport=websocket"},
        {"ws://example.org", false, "example.org", "80",
         "/socket.io/?session=a%20b&EIO=4&transport=websocket"},
        {"https://example.org/", true, "example.org", "443",
         "/socket.io/?session=a%20b&EIO=4&transport=websocket"},
        {"WSS://example.org:9443/rt/?x=1#frag", true, "example.org", "9443",
         "/rt/?x=1&session=a%20b&EIO=4&transport=websocket"},
        {"http://[::1]:8888/socket.io/", false, "::1", "8888",
         "/socket.io/?session=a%20b&EIO=4&transport=websocket"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const auto url = SocketIoUrl::parse(c.address);
        ASSERT_TRUE(url);
        EXPECT_EQ(url->secure, c.secure);
        EXPECT_EQ(url->host, c.host);
        EXPECT_EQ(url->port, c.port);
        EXPECT_EQ(url->handshakeTarget({{"session", "a b"}}), c.target);
    }
    // The Host header needs the IPv6 brackets back, and it leaves out a port that is the scheme's
    // default.
    EXPECT_EQ(SocketIoUrl::parse("http://[::1]:8888/")->hostHeader(), "[::1]:8888");
    EXPECT_EQ(SocketIoUrl::parse("https://h/")->hostHeader(), "h");
    // Ports must be whole numbers from 1 to 65535. Spaces and control characters are refused
    // because the target goes into an HTTP request, where a CR LF would start a new header line.
    for (const char* bad : {"", "127.0.0.1:8888", "ftp://h/", "http://", "http://:80/", "http://h:0/",
                            "http://h:99999/", "http://h:8a/", "http://user:pw@h/", "http://:pw@h/",
                            "http://[::1/", "http://h/a b", "http://h/\r\nX: y", "http://h/\x01"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(SocketIoUrl::parse(bad));
    }
    // The unreserved marks stay as they are; é is two bytes in UTF-8, so it becomes two escapes.
    EXPECT_EQ(encodeUriComponent("az-_.!~*'() &=/?%é"), "az-_.!~*'()%20%26%3D%2F%3F%25%C3%A9");
}

TEST(ReconnectBackoff, DoublesFromOneSecondWithJitterAndCapsAtFive) {
    ReconnectBackoff b;
    // r = 0.0: floor(r*10) even → minus 0; r = 0.15: odd → plus floor(0.075 * ms).
    EXPECT_EQ(b.next(0.0), 1000ms);
    EXPECT_EQ(b.next(0.0), 2000ms);
    // The third base delay is 4000ms. 0.15 * 10 has the odd whole part 1, so floor(0.075 * 4000) =
    // 300 is added.
    EXPECT_EQ(b.next(0.15), 4300ms);
    EXPECT_EQ(b.next(0.0), 5000ms);  // 8000 capped
    // The digit 9 is odd, so jitter is added, and the result must still not exceed the cap.
    EXPECT_EQ(b.next(0.99), 5000ms);
    for (int i = 0; i < 100; ++i) EXPECT_LE(b.next(0.5), 5000ms);  // no overflow after many attempts
    // Restarts the doubling, so the next base is 1000ms again and not the capped value.
    b.reset();
    EXPECT_EQ(b.attempts(), 0);
    EXPECT_EQ(b.next(0.2), 900ms);  // even digit: 1000 - floor(0.2 * 0.5 * 1000)
}
