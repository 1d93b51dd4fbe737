// The real program against a session server that floods it with events (the npm test server, at the
// rate the link takes, the game logging each as it does): its memory stays flat and SIGTERM ends it at
// once.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>

#include "tests/integration/RunProgram.h"
#include "tests/platform/socketio/SioTestServer.h"

using testing_support::SioTestServer;

TEST(ServerFloodBinary, AFloodingServerNeitherSwellsTheGameNorHoldsUpItsEnd) {
    if (const auto why = SioTestServer::unavailableReason(); !why.empty()) GTEST_SKIP() << why;
    SioTestServer server;
    ASSERT_TRUE(server.start({{"SIO_FLOOD", "user_info"}}));
    std::random_device rd;
    const auto data = std::filesystem::temp_directory_path() / ("hueworks-flood-" + std::to_string(rd()));
    constexpr int kFloodMs = 4000;
    const auto t0 = std::chrono::steady_clock::now();
    const auto r = integration::runAndSignal(
        {"--headless", "--data-dir", data.string(), "--server", server.address()}, kFloodMs, SIGTERM);
    const auto afterSignal = std::chrono::steady_clock::now() - t0 - std::chrono::milliseconds(kFloodMs);
    std::filesystem::remove_all(data);
    ASSERT_TRUE(server.waitFor([](const nlohmann::json& rec) { return rec["t"] == "flooded"; }));
    EXPECT_EQ(r.exitCode, 0) << r.err.substr(0, 2000);
    EXPECT_LT(afterSignal, std::chrono::seconds(2)) << "SIGTERM waited for the queued events";
    EXPECT_LT(r.peakKb, 200 * 1024) << "the events piled up";
    EXPECT_NE(r.err.find("messages dropped"), std::string::npos);
    server.stop();
}
