#pragma once
// The console log: levelled lines to stderr and optionally a file. Thread-safe.
// Its level and sinks are the process's, not an engine's: lines come before an engine exists and after it.
#include <fmt/format.h>

#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

class Log {
public:
    static void setLevel(LogLevel level);
    static LogLevel level();
    // Also appends every line to this file ("" stops it). False (logged) when it cannot be opened.
    static bool setFile(const std::string& path);
    // Tests capture lines here; nullptr restores the default sinks only.
    using Sink = void (*)(LogLevel, std::string_view, void* user);
    static void setSink(Sink sink, void* user);
    static bool parseLevel(std::string_view text, LogLevel& out);

    static void write(LogLevel level, std::string_view message);

    template <typename... A>
    static void debug(fmt::format_string<A...> f, A&&... a) {
        emit(LogLevel::Debug, f, std::forward<A>(a)...);
    }
    template <typename... A>
    static void info(fmt::format_string<A...> f, A&&... a) {
        emit(LogLevel::Info, f, std::forward<A>(a)...);
    }
    template <typename... A>
    static void warning(fmt::format_string<A...> f, A&&... a) {
        emit(LogLevel::Warning, f, std::forward<A>(a)...);
    }
    template <typename... A>
    static void error(fmt::format_string<A...> f, A&&... a) {
        emit(LogLevel::Error, f, std::forward<A>(a)...);
    }

private:
    template <typename... A>
    static void emit(LogLevel lv, fmt::format_string<A...> f, A&&... a) {
        if (lv >= level()) write(lv, fmt::format(f, std::forward<A>(a)...));
    }
};

}  // namespace engine
