#pragma once
// A sink of the analytics fan-out (TamberLogger hands every event to each of them).
#include <string>

#include "sdk/ParamList.h"

namespace Tamber {

class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Log(const std::string& eventName, const ParamList& parameters) = 0;
    virtual void LogAdRevenue(const std::string& source, double revenue, const std::string& currencyCode,
                              const ParamList& otherParameters) = 0;
    virtual void LogIAP(const std::string& productId, double revenue, const std::string& currencyCode,
                        const std::string& receipt, const ParamList& otherParameters) = 0;
};

}  // namespace Tamber
