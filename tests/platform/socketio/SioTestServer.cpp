/*
 * Runs the Node server as a child process and turns its standard output into records that tests
 * can wait for. A reader thread splits the output into lines, stores the port or a JSON record
 * under the mutex and wakes the waiters. Shutdown closes the child's stdin, signals if needed,
 * reaps the process and joins the reader last. start() begins with a full stop(), so one object
 * can run several servers in turn.
 */
#include "tests/platform/socketio/SioTestServer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>

extern char** environ;

namespace testing_support {
namespace {

const std::string kServerDir = std::string(HUEWORKS_TESTS_DIR) + "/sio-server";

// Gives the first candidate that can be executed, or an empty string. Full paths are needed
// because the server is launched with posix_spawn, which does not search PATH.
std::string findNode() {
    for (const char* candidate : {"/usr/bin/node", "/usr/local/bin/node"})
        if (::access(candidate, X_OK) == 0) return candidate;
    return {};
}

}  // namespace

std::string SioTestServer::unavailableReason() {
    if (findNode().empty()) return "node is not installed";
    if (!std::filesystem::exists(kServerDir + "/node_modules/socket.io/package.json"))
        return "tests/sio-server/node_modules is missing (run `npm ci` in tests/sio-server)";
    return {};
}

SioTestServer::~SioTestServer() {
    stop();
}

bool SioTestServer::start(Env env, int port) {
    // An earlier reader thread must be joined before the state below is cleared; otherwise its
    // late lines could end up among the new run's records.
    stop();
    {
        std::lock_guard lock(mutex_);
        records_.clear();
        // Zero marks the port as not yet known, and the wait further down relies on that.
        port_ = 0;
    }
    int in[2], out[2];
    // Close-on-exec keeps the parent's pipe ends out of the child. If the child inherited the
    // write end of its own stdin, it would not see end of file when the parent closes that pipe.
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return false;
    env["SIO_PORT"] = std::to_string(port);
    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e) envStrings.emplace_back(*e);
    for (const auto& [k, v] : env) envStrings.push_back(k + "=" + v);
    std::vector<char*> envp;
    for (auto& s : envStrings) envp.push_back(s.data());
    envp.push_back(nullptr);
    const std::string node = findNode(), script = kServerDir + "/server.js";
    std::vector<char*> argv = {const_cast<char*>(node.c_str()), const_cast<char*>(script.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // dup2 clears close-on-exec on the copy, so descriptors 0 and 1 stay open in the child while
    // the originals close.
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    const int rc = ::posix_spawn(&pid_, node.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    if (rc != 0) {
        pid_ = -1;
        ::close(in[1]);
        ::close(out[0]);
        return false;
    }
    stdinFd_ = in[1];
    reader_ = std::thread([this, fd = out[0]] { readLoop(fd); });
    std::unique_lock lock(mutex_);
    if (!changed_.wait_for(lock, std::chrono::seconds(10), [&] { return port_ != 0; })) {
        // stop() joins the reader, which may need this mutex to store a line, so keeping the lock
        // here could deadlock.
        lock.unlock();
        std::cerr << "sio test server did not print its port\n";
        stop();
        return false;
    }
    return true;
}

void SioTestServer::readLoop(int fd) {
    std::string pending;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        // Zero means that no process holds the write end any more, which normally happens when the
        // server exits.
        if (n <= 0) break;
        pending.append(buf, static_cast<std::size_t>(n));
        std::size_t nl;
        // A read may end in the middle of a line. With "PORT=40" in one read and "123\n" in the
        // next, nothing is parsed until the newline arrives, and the port is then 40123.
        while ((nl = pending.find('\n')) != std::string::npos) {
            const std::string line = pending.substr(0, nl);
            pending.erase(0, nl + 1);
            std::lock_guard lock(mutex_);
            if (line.rfind("PORT=", 0) == 0) {
                port_ = std::stoi(line.substr(5));
            } else {
                // With exceptions turned off, a line that is not JSON comes back as discarded and
                // is skipped, so stray output does not end the reader thread.
                auto j = nlohmann::json::parse(line, nullptr, false);
                if (!j.is_discarded()) records_.push_back(std::move(j));
            }
            changed_.notify_all();
        }
    }
    ::close(fd);
}

void SioTestServer::reap() {
    for (int i = 0; pid_ > 0 && i < 200; ++i) {  // up to 2 s for a clean exit
        if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // SIGKILL cannot be caught or ignored, so the blocking wait can be used here.
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    // The join comes after the process is gone, because the reader leaves its loop only when the
    // pipe reports its end.
    if (reader_.joinable()) reader_.join();
}

void SioTestServer::stop() {
    if (pid_ > 0) ::kill(pid_, SIGCONT);  // a frozen server cannot see its stdin close
    if (stdinFd_ >= 0) ::close(stdinFd_), stdinFd_ = -1;
    for (int i = 0; pid_ > 0 && i < 100; ++i) {  // up to 1 s to exit on stdin EOF
        if (::waitpid(pid_, nullptr, WNOHANG) == pid_)
            pid_ = -1;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (pid_ > 0) ::kill(pid_, SIGTERM);
    reap();
}

void SioTestServer::kill() {
    // SIGKILL also ends a process stopped by freeze(), so no SIGCONT is needed first.
    if (pid_ > 0) ::kill(pid_, SIGKILL);
    if (stdinFd_ >= 0) ::close(stdinFd_), stdinFd_ = -1;
    reap();
}

// The kernel keeps a stopped process's sockets open, so clients see silence and not a closed
// connection.
void SioTestServer::freeze() const {
    if (pid_ > 0) ::kill(pid_, SIGSTOP);
}

void SioTestServer::thaw() const {
    if (pid_ > 0) ::kill(pid_, SIGCONT);
}

std::vector<nlohmann::json> SioTestServer::records() const {
    std::lock_guard lock(mutex_);
    return records_;
}

std::optional<nlohmann::json> SioTestServer::waitFor(const std::function<bool(const nlohmann::json&)>& pred,
                                                     std::chrono::milliseconds timeout) const {
    // Records already stored are tested before any waiting, so a match that came in earlier is
    // returned at once. The result is a copy and stays valid while the reader adds more. The
    // predicate runs with the mutex held, so it must not call back into records() or waitFor().
    std::unique_lock lock(mutex_);
    std::optional<nlohmann::json> found;
    changed_.wait_for(lock, timeout, [&] {
        for (const auto& r : records_)
            if (pred(r)) return found = r, true;
        return false;
    });
    return found;
}

}  // namespace testing_support
