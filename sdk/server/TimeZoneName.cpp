/*
 * Tries three sources in turn for a zone name and takes the first that is not empty. Each source
 * reports failure as an empty string, which moves the search on.
 */
#include "sdk/server/TimeZoneName.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "engine/io/FileSystem.h"
#include "sdk/TextConvert.h"

namespace Tamber {
namespace {

// "…/zoneinfo/Europe/Berlin" → "Europe/Berlin"; other text as it is.
std::string afterZoneinfo(const std::string& path) {
    const auto at = path.find("zoneinfo/");
    // The 9 is the length of "zoneinfo/". In "/usr/share/zoneinfo/Europe/Berlin" the match is at
    // 11, so the name starts at 20.
    return at == std::string::npos ? path : path.substr(at + 9);
}

std::string fromEnvironment() {
    const char* tz = std::getenv("TZ");
    if (!tz || !*tz) return {};
    // POSIX allows a leading colon, so ":Europe/Berlin" loses it here.
    std::string text = tz[0] == ':' ? tz + 1 : tz;
    return afterZoneinfo(text);
}

std::string fromTimezoneFile() {
    const auto lines = engine::FileSystem::readAllLines("/etc/timezone", engine::ReadLimit::upTo(4096));
    if (!lines || lines->empty()) return {};
    return std::string(trimBlank(lines->front()));
}

std::string fromLocaltimeLink() {
    std::error_code ec;
    const auto target = std::filesystem::read_symlink("/etc/localtime", ec);
    return ec ? std::string() : afterZoneinfo(target.string());
}

}  // namespace

std::string deviceTimeZoneName() {
    for (auto source : {fromEnvironment, fromTimezoneFile, fromLocaltimeLink})
        if (std::string name = source(); !name.empty()) return name;
    // Fills tzname, which is read next.
    tzset();
    return tzname[0] && *tzname[0] ? std::string(tzname[0]) : std::string("UTC");
}

}  // namespace Tamber
