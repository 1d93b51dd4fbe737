/*
 * Reads remote config values from a local file and hands the text to parseRemoteValues, with the
 * path alongside. A file that cannot be read gives nullopt, and the timeout is not used.
 */
#include "platform/analytics/FileRemoteConfigSource.h"

#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "platform/analytics/RemoteValuesJson.h"

namespace platform {

namespace {
constexpr std::size_t kMaxBytes = 1 << 20;  // a config document is small; refuse anything huge
}

FileRemoteConfigSource::FileRemoteConfigSource(std::string path, bool quietWhenMissing)
    : path_(std::move(path)), quietWhenMissing_(quietWhenMissing) {}

std::optional<RemoteValues> FileRemoteConfigSource::fetch(long /*timeoutMs*/) {
    auto failure = engine::ReadFailure::Missing;
    const auto text = engine::FileSystem::readAllText(path_, engine::ReadLimit::upTo(kMaxBytes), &failure);
    if (!text) {
        // Only a missing file can be quiet; other read failures are logged as warnings even when
        // quietWhenMissing_ is set.
        if (failure == engine::ReadFailure::Missing && quietWhenMissing_)
            engine::Log::debug("remote config: no file {}; no remote values", path_);
        else
            engine::Log::warning("remote config: cannot read {}; keeping the current values", path_);
        return std::nullopt;
    }
    return parseRemoteValues(*text, path_);
}

}  // namespace platform
