/*
 * Checks that remote settings are fetched over HTTP and that a failed fetch ends with a log line
 * and no result. One helper runs a real web server as a child process and learns its port from the
 * server's output; the other opens a listening socket that never replies. The start-up test goes
 * the whole way from the service settings through the background fetch to the published
 * configuration, and the remaining checks call the source directly. Both helpers use free loopback
 * ports and release them in their destructors.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/ServiceSettings.h"
#include "platform/analytics/HttpRemoteConfigSource.h"
#include "sdk/AnalyticsManager.h"
#include "sdk/RemoteConfig.h"
#include "tests/sdk/SdkTestSupport.h"

// POSIX leaves it to the program to declare this variable; it hands the child the test's own
// environment.
extern char** environ;

namespace {

// Python's http.server on a free loopback port, serving one folder; stopped with the test.
class LocalHttpServer {
public:
    // Any failure on the way leaves the port at 0, which the test takes as the sign to skip.
    explicit LocalHttpServer(const std::string& folder) {
        int out[2];
        if (pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        // Request lines go to stderr: keep them out of a pipe nobody reads.
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        // The port argument 0 lets the system choose a free one, and -u turns off Python's
        // buffering, so the line naming that port comes through the pipe at once.
        std::vector<std::string> args{"python3", "-u",        "-m",          "http.server", "0",
                                      "--bind",  "127.0.0.1", "--directory", folder};
        std::vector<char*> argv;
        // The pointers refer to the strings in args, which must therefore stay unchanged until the
        // spawn; the null after them ends the list.
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int rc = posix_spawnp(&pid_, "python3", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent gives up its copy of the write end. Otherwise a child that dies early would
        // leave readPort waiting for an end of file that never comes.
        close(out[1]);
        if (rc != 0) {
            // After a failed spawn the id has no defined value, and -1 keeps the destructor from
            // signalling some other process.
            pid_ = -1;
            close(out[0]);
            return;
        }
        readPort(out[0]);
        stdout_ = out[0];
    }
    ~LocalHttpServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            // Waiting collects the ended child, so it does not stay behind as a zombie.
            waitpid(pid_, nullptr, 0);
        }
        if (stdout_ >= 0) close(stdout_);
    }
    int port() const { return port_; }

private:
    // The first line reads "Serving HTTP on 127.0.0.1 port N (...)".
    void readPort(int fd) {
        std::string text;
        char c;
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end && read(fd, &c, 1) == 1) {
            if (c != '\n') {
                text += c;
                continue;
            }
            auto at = text.find(" port ");
            // " port " is six characters long, and atoi stops at the space after the digits: "port
            // 8123 (" gives 8123.
            if (at != std::string::npos) port_ = std::atoi(text.c_str() + at + 6);
            return;
        }
    }
    pid_t pid_ = -1;
    int port_ = 0;
    int stdout_ = -1;
};

// Accepts connections into its backlog and never answers: a server that is too slow.
class SilentListener {
public:
    SilentListener() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The zeroed address asks for port 0, so the system picks a free one, and getsockname
        // reads back which.
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        // The kernel completes connections for the backlog without an accept, so a client connects
        // normally and then waits for an answer.
        listen(fd_, 4);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    ~SilentListener() { close(fd_); }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

TEST(HttpRemoteConfigSourceTest, StartUpTakesValuesFromALocalHttpServer) {
    sdk_test::TempDir dir;
    std::ofstream(dir.path / "config.json")
        << R"({"timeBetweenShowInterstitial": "45", "libraryCategory": "Animal"})";
    std::ofstream(dir.path / "broken.json") << "<html>";
    LocalHttpServer server(dir.path.string());
    if (server.port() == 0) GTEST_SKIP() << "python3 http.server could not be started on this machine";
    std::string base = "http://127.0.0.1:" + std::to_string(server.port());

    engine::Engine engine;
    // The folder and the address have to be set before Init, which starts the fetch from them.
    engine.get<platform::ServiceSettings>().dataFolder = dir.path.string();
    engine.get<platform::ServiceSettings>().remoteConfig = base + "/config.json";
    Tamber::AnalyticsManager::Init();
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    // The fetch runs in the background and queues its result for the main thread. The loop waits
    // for that entry, and the step after it runs the entry and publishes the values.
    while (engine.mainThread().empty() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    engine.step(0.016);
    // The file holds "45" as text, so this also covers the conversion to a number.
    EXPECT_FLOAT_EQ(Tamber::RemoteConfig::CONFIG().timeBetweenShowInterstitial, 45);
    EXPECT_EQ(Tamber::RemoteConfig::CONFIG().libraryCategory, "Animal");

    sdk_test::LogCapture log;
    // The server delivers this file without an error, so it is the content that gets refused.
    EXPECT_FALSE(platform::HttpRemoteConfigSource(base + "/broken.json").fetch(5000));
    EXPECT_TRUE(log.contains("not valid JSON"));
    EXPECT_FALSE(platform::HttpRemoteConfigSource(base + "/missing.json").fetch(5000));
    EXPECT_TRUE(log.contains("HTTP 404"));
}

TEST(HttpRemoteConfigSourceTest, SlowOrUnreachableServerGivesUpWithALogLine) {
    SilentListener silent;
    sdk_test::LogCapture log;
    auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(platform::HttpRemoteConfigSource("http://127.0.0.1:" + std::to_string(silent.port()) + "/")
                     .fetch(300));
    // The bound is far above the 300 ms limit, so a busy machine does not fail the test but a
    // fetch that ignores its limit does.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_TRUE(log.contains("timed out") || log.contains("Timeout"));
    // A port nobody listens on (the listener's, once closed).
    int closedPort = 0;
    {
        SilentListener gone;
        // The listener closes at the end of this block, so the port was valid a moment ago and now
        // refuses connections.
        closedPort = gone.port();
    }
    EXPECT_FALSE(
        platform::HttpRemoteConfigSource("http://127.0.0.1:" + std::to_string(closedPort) + "/").fetch(2000));
    // Other schemes are never fetched.
    EXPECT_FALSE(platform::HttpRemoteConfigSource::isHttpUrl("file:///etc/passwd"));
}

}  // namespace
