#pragma once
// Runs tests/sio-server/server.js under node on a loopback port for one test and collects its
// JSON log lines. The server gets a stdin pipe and exits when the pipe closes, so nothing outlives
// the test even if it crashes.
#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class SioTestServer {
public:
    using Env = std::map<std::string, std::string>;

    // Why the server cannot run here ("" when it can): node or node_modules missing.
    static std::string unavailableReason();

    ~SioTestServer();
    // port 0 picks a free one. Returns false (with a message on stderr) when it did not come up.
    bool start(Env env = {}, int port = 0);
    void stop();          // stdin closed, then SIGTERM if needed; reaped
    void kill();          // SIGKILL at once (a crash), reaped
    void freeze() const;  // SIGSTOP: the link goes silent like a dead network
    void thaw() const;    // SIGCONT
    int port() const { return port_; }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/socket.io/"; }

    std::vector<nlohmann::json> records() const;
    // Waits for a record matching pred; returns it, or nullopt after the timeout.
    std::optional<nlohmann::json> waitFor(const std::function<bool(const nlohmann::json&)>& pred,
                                          std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

private:
    void readLoop(int fd);
    void reap();

    pid_t pid_ = -1;
    int stdinFd_ = -1;
    int port_ = 0;
    std::thread reader_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<nlohmann::json> records_;
};

}  // namespace testing_support
