/*
 * Chooses where remote values come from: the web address test goes first, any other non-empty name
 * is taken as a file path, and only the default file in the data folder may be missing quietly.
 */
#include "platform/analytics/RemoteConfigSources.h"

#include "platform/analytics/FileRemoteConfigSource.h"
#include "platform/analytics/HttpRemoteConfigSource.h"

namespace platform {

std::shared_ptr<IRemoteConfigSource> makeRemoteConfigSource(const std::string& named,
                                                            const std::string& dataFolder) {
    if (HttpRemoteConfigSource::isHttpUrl(named)) return std::make_shared<HttpRemoteConfigSource>(named);
    if (!named.empty()) return std::make_shared<FileRemoteConfigSource>(named, false);
    return std::make_shared<FileRemoteConfigSource>(dataFolder + "/remote-config.json", true);
}

}  // namespace platform
