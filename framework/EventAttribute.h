#pragma once
// Names the message an event class carries or a handler listens to; `log` travels along unused.
#include <string>

namespace TamberCommon {

struct EventAttribute {
    std::string messageName;
    bool log = false;
};

}  // namespace TamberCommon
