#pragma once
// Picks the remote-config source: an http(s) URL or a file named on the command line, else the
// optional "<data folder>/remote-config.json".
#include <memory>
#include <string>

#include "platform/analytics/IRemoteConfigSource.h"

namespace platform {

std::shared_ptr<IRemoteConfigSource> makeRemoteConfigSource(const std::string& named,
                                                            const std::string& dataFolder);

}  // namespace platform
