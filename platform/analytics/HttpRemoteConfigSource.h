#pragma once
// Remote values fetched with an HTTP(S) GET through libcurl, within the fetch time-out.
#include <atomic>
#include <string>

#include "platform/analytics/IRemoteConfigSource.h"

namespace platform {

class HttpRemoteConfigSource : public IRemoteConfigSource {
public:
    explicit HttpRemoteConfigSource(std::string url);
    std::optional<RemoteValues> fetch(long timeoutMs) override;
    void cancel() override { cancelled_ = true; }
    std::string describe() const override { return url_; }

    static bool isHttpUrl(const std::string& text);

private:
    std::string url_;
    std::atomic<bool> cancelled_{false};
};

}  // namespace platform
