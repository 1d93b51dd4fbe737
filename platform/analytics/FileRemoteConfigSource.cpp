#include "platform/analytics/FileRemoteConfigSource.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log/Log.h"
#include "platform/analytics/RemoteValuesJson.h"

namespace platform {

namespace {
constexpr std::uintmax_t kMaxBytes = 1 << 20;  // a config document is small; refuse anything huge
}

FileRemoteConfigSource::FileRemoteConfigSource(std::string path, bool quietWhenMissing)
    : path_(std::move(path)), quietWhenMissing_(quietWhenMissing) {}

std::optional<RemoteValues> FileRemoteConfigSource::fetch(long /*timeoutMs*/) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path_, ec)) {
        if (quietWhenMissing_)
            engine::Log::debug("remote config: no file {}; no remote values", path_);
        else
            engine::Log::warning("remote config: cannot read {}; keeping the current values", path_);
        return std::nullopt;
    }
    auto size = std::filesystem::file_size(path_, ec);
    if (ec || size > kMaxBytes) {
        engine::Log::warning("remote config: {} is unreadable or larger than {} bytes", path_, kMaxBytes);
        return std::nullopt;
    }
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) {
        engine::Log::warning("remote config: cannot read {}; keeping the current values", path_);
        return std::nullopt;
    }
    return parseRemoteValues(text.str(), path_);
}

}  // namespace platform
