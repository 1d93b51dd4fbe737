#pragma once
// Where remote values come from: a JSON object read from a file or an http(s) address.
#include <map>
#include <optional>
#include <string>

namespace platform {

// Each remote value as text: strings as they are, numbers and booleans as their JSON text.
using RemoteValues = std::map<std::string, std::string>;

class IRemoteConfigSource {
public:
    virtual ~IRemoteConfigSource() = default;
    // Runs on a worker thread and may block up to timeoutMs. nullopt (after a log line) when the
    // source is missing, unreachable, too slow or not a JSON object.
    virtual std::optional<RemoteValues> fetch(long timeoutMs) = 0;
    // Asks a fetch in progress to give up (from another thread).
    virtual void cancel() {}
    virtual std::string describe() const = 0;
};

}  // namespace platform
