#pragma once
// The device time zone's name as sent to the session server ("Europe/Berlin"): the TZ variable,
// else /etc/timezone, else the /etc/localtime link, else the C library's standard abbreviation.
#include <string>

namespace Tamber {

std::string deviceTimeZoneName();

}  // namespace Tamber
