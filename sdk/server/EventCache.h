#pragma once
// An analytics event kept to be sent again later.
#include <string>

#include "sdk/ParamList.h"

namespace Tamber {

struct EventCache {
    EventCache(std::string name, ParamList params)
        : eventName(std::move(name)), parameters(std::move(params)) {}
    std::string eventName;
    ParamList parameters;
};

}  // namespace Tamber
