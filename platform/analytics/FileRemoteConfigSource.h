#pragma once
// Remote values from a local JSON file (the desktop stand-in for the remote-config backend).
#include <string>

#include "platform/analytics/IRemoteConfigSource.h"

namespace platform {

class FileRemoteConfigSource : public IRemoteConfigSource {
public:
    // quietWhenMissing: the default file is optional, a file named on the command line is not.
    FileRemoteConfigSource(std::string path, bool quietWhenMissing);
    std::optional<RemoteValues> fetch(long timeoutMs) override;
    std::string describe() const override { return path_; }

private:
    std::string path_;
    bool quietWhenMissing_;
};

}  // namespace platform
