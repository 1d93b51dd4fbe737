// Remote configuration values as a file or a URL delivers them: JSON, then the typed record.
#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "platform/analytics/RemoteValuesJson.h"
#include "sdk/RemoteConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::dataFolder();
    const auto values = platform::parseRemoteValues(fuzz::text(data, size), "fuzz");
    if (!values) return 0;
    std::string error;
    if (auto record = Tamber::RemoteConfig::fromMap(*values, &error))
        (void)record->toJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return 0;
}
