#pragma once
// The fan-out's analytics sink: each event goes to the analytics service with typed parameters.
#include "engine/core/Component.h"
#include "sdk/ILogger.h"

namespace platform {
struct AnalyticsParameter;
}

namespace Tamber {

class AnalyticsLogger : public engine::Component, public ILogger {
public:
    void Log(const std::string& eventName, const ParamList& parameters) override;
    void LogAdRevenue(const std::string&, double, const std::string&, const ParamList&) override {}
    void LogIAP(const std::string&, double, const std::string&, const std::string&,
                const ParamList&) override {}

    // The pairs of an even, non-empty list as typed parameters: integers stay integers, floats
    // become doubles, anything else its text.
    static std::vector<platform::AnalyticsParameter> toParameters(const ParamList& parameters);
};

}  // namespace Tamber
