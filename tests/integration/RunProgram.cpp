/*
 * Each call starts one child process with its standard streams redirected to temp files, waits for
 * it to end and reads the files back. The run functions only choose arguments for spawnAndWait,
 * which builds the argument list and environment, spawns, signals or times out the child if asked,
 * reaps it and fills the ProgramResult. Files rather than pipes carry the output, so a talkative
 * child cannot block on a full pipe while the parent is only waiting.
 */
#include "tests/integration/RunProgram.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/io/FileSystem.h"
#include "engine/render/PngCodec.h"

extern char** environ;

namespace integration {
namespace {

ProgramResult spawnAndWait(const std::vector<std::string>& launcher, const std::vector<std::string>& args,
                           const std::string& stdinText, const std::map<std::string, std::string>& env,
                           int delayMs, int signal, double deadlineSeconds = 0, bool program = true);

// A file that cannot be opened reads as an empty string, so a run that never started has empty
// output rather than an error.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

std::string writeTempFile(const std::string& name, const std::string& text) {
    // The process id keeps test binaries running in parallel apart; within one process the same
    // name gives the same path and overwrites the earlier text.
    std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "-" + name;
    // The unnamed stream closes at the end of this statement, so the text is on disk before a
    // child is given the path.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

ProgramResult runProgram(const std::vector<std::string>& args, const std::string& stdinText,
                         const std::map<std::string, std::string>& env) {
    return runProgramVia({}, args, stdinText, env);
}

// Both failure exits come before the first write to `out`, so a failed read leaves the caller's
// picture as it was.
bool readPng(const std::string& path, PngPicture& out) {
    auto bytes = engine::FileSystem::readAllBytes(path);
    if (!bytes) return false;
    auto image = engine::PngCodec::decode(*bytes);
    if (!image) return false;
    out.width = image->width;
    out.height = image->height;
    out.rgba.clear();
    // Red 0x12, green 0x34, blue 0x56 and alpha 0xFF pack to 0x123456FF. Widening before the shift
    // keeps a red of 128 or more out of an int's sign bit.
    for (const auto& c : image->pixels)
        out.rgba.push_back(std::uint32_t(c.r) << 24 | std::uint32_t(c.g) << 16 | std::uint32_t(c.b) << 8 |
                           c.a);
    return true;
}

ProgramResult runProgramVia(const std::vector<std::string>& launcher, const std::vector<std::string>& args,
                            const std::string& stdinText, const std::map<std::string, std::string>& env) {
    return spawnAndWait(launcher, args, stdinText, env, 0, 0);
}

ProgramResult runProgramWithin(double seconds, const std::vector<std::string>& args,
                               const std::string& stdinText, const std::map<std::string, std::string>& env) {
    return spawnAndWait({}, args, stdinText, env, 0, 0, seconds);
}

ProgramResult runAndSignal(const std::vector<std::string>& args, int delayMs, int signal) {
    return spawnAndWait({}, args, "", {}, delayMs, signal);
}

ProgramResult runCommand(const std::vector<std::string>& command,
                         const std::map<std::string, std::string>& env) {
    // With `program` false the command is the whole argument list, so it must hold at least the
    // name to run.
    return spawnAndWait(command, {}, "", env, 0, 0, 0, false);
}

namespace {
ProgramResult spawnAndWait(const std::vector<std::string>& launcher, const std::vector<std::string>& args,
                           const std::string& stdinText, const std::map<std::string, std::string>& env,
                           int delayMs, int signal, double deadlineSeconds, bool program) {
    // Atomic, so that runs started from several threads still get different file names.
    static std::atomic<int> counter = 0;
    std::string tag = "run" + std::to_string(++counter);
    std::string in = writeTempFile(tag + ".in", stdinText), out = in + ".out", err = in + ".err";

    std::vector<std::string> argStore = launcher;
    const char* other = std::getenv("HUEWORKS_TEST_EXE");
    // An empty variable counts as unset and falls back to the built-in path.
    if (program) argStore.push_back(other && *other ? other : HUEWORKS_EXE);
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers lead into argStore's strings, which must stay unchanged until the spawn.
    for (auto& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);

    // emplace keeps a key that is already there, so the dummy audio driver wins over an inherited
    // one, while the assignments from `env` below override both.
    std::map<std::string, std::string> vars{{"SDL_AUDIODRIVER", "dummy"}};
    for (char** e = environ; *e; ++e) {
        std::string kv = *e;
        auto eq = kv.find('=');
        if (eq != std::string::npos) vars.emplace(kv.substr(0, eq), kv.substr(eq + 1));
    }
    for (auto& [k, v] : env) vars[k] = v;
    // A run that names no data folder gets one of its own, not the user's (and not its neighbours': one
    // program holds a data folder at a time, and the tests run in parallel).
    std::string ownData;
    // Only the caller's `env` counts here: an XDG_DATA_HOME inherited from the user's shell is
    // replaced.
    if (std::find(args.begin(), args.end(), "--data-dir") == args.end() && !env.count("XDG_DATA_HOME")) {
        ownData = in + ".data";
        std::filesystem::create_directories(ownData);
        vars["XDG_DATA_HOME"] = ownData;
    }
    // Pictures a run saves to the gallery go beside its other files, never into the user's Pictures.
    std::string ownPictures;
    if (!env.count("XDG_PICTURES_DIR")) {
        ownPictures = in + ".pictures";
        std::filesystem::create_directories(ownPictures);
        vars["XDG_PICTURES_DIR"] = ownPictures;
    }
    std::vector<std::string> envStore;
    for (auto& [k, v] : vars) envStore.push_back(k + "=" + v);
    std::vector<char*> envp;
    for (auto& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    ProgramResult r;
    // A failed spawn skips this block and leaves exitCode at -1.
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        // Signal 0 means none. The child is not reaped yet, so its pid cannot have passed to
        // another process even if it ended during the delay.
        if (signal) {
            ::usleep(static_cast<useconds_t>(delayMs) * 1000);
            ::kill(pid, signal);
        }
        rusage usage{};
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(deadlineSeconds);
        // wait4 returns 0 while the child runs. Once it returns the pid, the child is reaped and
        // status and usage are filled, so the loop must not be followed by a second wait.
        while (deadlineSeconds > 0 && ::wait4(pid, &status, WNOHANG, &usage) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid, SIGKILL);
                r.timedOut = true;
                break;
            }
            ::usleep(10000);
        }
        // Blocks only where the loop has not reaped the child: no deadline was set, or it was just
        // killed.
        if (deadlineSeconds <= 0 || r.timedOut) ::wait4(pid, &status, 0, &usage);
        // A death by signal is reported as a shell does it: SIGKILL, 9, gives 137.
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        r.peakKb = usage.ru_maxrss;
    }
    posix_spawn_file_actions_destroy(&actions);
    // The error code overload keeps a failed clean-up from throwing and losing the result. Only
    // folders made here are removed, never one the caller named.
    std::error_code ec;
    if (!ownData.empty()) std::filesystem::remove_all(ownData, ec);
    if (!ownPictures.empty()) std::filesystem::remove_all(ownPictures, ec);
    r.out = slurp(out);
    r.err = slurp(err);
    return r;
}

}  // namespace

}  // namespace integration
