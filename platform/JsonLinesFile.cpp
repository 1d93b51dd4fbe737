/*
 * Holds a bounded log of JSON records in memory and mirrors it to disk. The first append reads
 * back what the file already holds; after that an append adds a line, drops the oldest beyond the
 * limit and rewrites the whole text. The lock taken in append covers the loading too, so loadOnce
 * must be called with the mutex held.
 */
#include "platform/JsonLinesFile.h"

#include <chrono>
#include <ctime>
#include <filesystem>

#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"

namespace platform {

JsonLinesFile::JsonLinesFile(std::string path, std::size_t maxLines)
    : path_(std::move(path)), maxLines_(maxLines) {}

void JsonLinesFile::loadOnce() {
    if (loaded_) return;
    // Set before the read, so a missing or unreadable file is tried once and the log then starts
    // empty.
    loaded_ = true;
    // A damaged log (too large, or a device or FIFO in its place) is kept aside and a new one begins.
    const auto text = engine::FileSystem::readAllText(path_, engine::ReadLimit::own(kMaxFileBytes));
    if (!text) return;
    for (std::string& line : engine::FileSystem::splitLines(*text))
        if (!line.empty()) lines_.push_back(std::move(line));
    while (lines_.size() > maxLines_) lines_.pop_front();
}

void JsonLinesFile::append(const nlohmann::json& record) {
    std::lock_guard lock(mutex_);
    loadOnce();
    // An indent of -1 keeps the record on one line, and invalid UTF-8 is replaced where dump would
    // otherwise throw.
    lines_.push_back(record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    while (lines_.size() > maxLines_) lines_.pop_front();
    std::string text;
    for (const std::string& l : lines_) text += l + "\n";
    std::string folder = std::filesystem::path(path_).parent_path().string();
    if (!folder.empty()) engine::FileSystem::createDirectory(folder);
    engine::FileSystem::writeAllText(path_, text);  // logs its own failure
}

std::string JsonLinesFile::utcTimestamp() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t secs = system_clock::to_time_t(now);
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    return fmt::format("{}.{:03}Z", buf, ms);
}

}  // namespace platform
