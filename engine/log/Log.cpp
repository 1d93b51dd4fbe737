#include "engine/log/Log.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "engine/log/Utf8.h"

namespace engine {
namespace {

std::atomic<LogLevel> g_level{LogLevel::Info};
std::mutex g_mutex;
std::FILE* g_file = nullptr;
Log::Sink g_sink = nullptr;
void* g_sinkUser = nullptr;
// A flood (a peer's messages, a decoder's complaints) must not fill the disk: past this many lines in a
// second the rest of that second is counted, not written, and one line says how many went. Warnings and
// errors have a budget of their own, so a flood of chatter never hides them.
constexpr int kLinesPerSecond = 500;
constexpr std::size_t kLineBytes = 4096;  // longer messages are cut, with their length said
struct Budget {
    std::chrono::steady_clock::time_point windowStart;
    int lines = 0;
    long suppressed = 0;
};
Budget g_chatter, g_alarms;

const char* tag(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        default:
            return "";
    }
}

}  // namespace

void Log::setLevel(LogLevel level) {
    g_level = level;
}
LogLevel Log::level() {
    return g_level;
}

bool Log::setFile(const std::string& path) {
    int openError = 0;
    {
        std::lock_guard lock(g_mutex);
        if (g_file) std::fclose(g_file);
        g_file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
        if (!path.empty() && !g_file) openError = errno;
    }
    if (openError) error("cannot open log file {}: {}", path, std::strerror(openError));
    return openError == 0;
}

void Log::setSink(Sink sink, void* user) {
    std::lock_guard lock(g_mutex);
    g_sink = sink;
    g_sinkUser = user;
}

bool Log::parseLevel(std::string_view text, LogLevel& out) {
    static constexpr std::pair<std::string_view, LogLevel> names[] = {{"debug", LogLevel::Debug},
                                                                      {"info", LogLevel::Info},
                                                                      {"warning", LogLevel::Warning},
                                                                      {"error", LogLevel::Error},
                                                                      {"off", LogLevel::Off}};
    for (auto& [name, lv] : names)
        if (name == text) return out = lv, true;
    return false;
}

namespace {

void print(LogLevel level, std::string_view message) {
    std::fprintf(stderr, "[%s] %.*s\n", tag(level), static_cast<int>(message.size()), message.data());
    if (g_file) {
        std::fprintf(g_file, "[%s] %.*s\n", tag(level), static_cast<int>(message.size()), message.data());
        std::fflush(g_file);
    }
}

// Under the lock: whether this line fits its second's budget (a new second first reports the last's drops).
bool withinBudget(LogLevel level) {
    Budget& b = level >= LogLevel::Warning ? g_alarms : g_chatter;
    const auto now = std::chrono::steady_clock::now();
    if (now - b.windowStart >= std::chrono::seconds(1)) {
        if (b.suppressed > 0)
            print(LogLevel::Warning, fmt::format("{} log lines were left out in a second", b.suppressed));
        b.windowStart = now;
        b.lines = 0;
        b.suppressed = 0;
    }
    if (b.lines >= kLinesPerSecond) return ++b.suppressed, false;
    ++b.lines;
    return true;
}

}  // namespace

void Log::write(LogLevel level, std::string_view text) {
    if (level < g_level || level == LogLevel::Off) return;
    std::string shortened;
    if (text.size() > kLineBytes) {
        shortened = fmt::format("{} … ({} bytes)", text.substr(0, kLineBytes), text.size());
        text = shortened;
    }
    // Names from disk or peers may be any bytes; the log stays readable UTF-8.
    std::string repaired;
    if (!isValidUtf8(text)) repaired = toValidUtf8(text);
    const std::string_view message = repaired.empty() ? text : std::string_view(repaired);
    std::lock_guard lock(g_mutex);
    if (g_sink) g_sink(level, message, g_sinkUser);
    if (withinBudget(level)) print(level, message);
}

}  // namespace engine
