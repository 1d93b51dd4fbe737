#pragma once
// An append-only log of JSON lines that a person can read, kept whole and written atomically
// (temp file + rename) on every append, so a crash never leaves half a line. Thread-safe.
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

class JsonLinesFile {
public:
    // What the file may hold when it is read back: maxLines of a few KB each.
    static constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

    // The oldest lines go once there are more than maxLines.
    explicit JsonLinesFile(std::string path, std::size_t maxLines = 5000);
    void append(const nlohmann::json& record);
    const std::string& path() const { return path_; }

    // "2024-05-01T12:00:00.123Z" for the current wall-clock time.
    static std::string utcTimestamp();

private:
    void loadOnce();

    std::mutex mutex_;
    std::string path_;
    std::size_t maxLines_;
    std::deque<std::string> lines_;
    bool loaded_ = false;
};

}  // namespace platform
