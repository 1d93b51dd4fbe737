#pragma once
// The fan-out's attribution sink: events mapped to an attribution token in eventToTokens (scene
// data) are tracked with their pairs as callback parameters; ad revenue and purchases too.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "sdk/ILogger.h"

namespace Tamber {

class AttributionLogger : public engine::Component, public ILogger {
public:
    static engine::Ref<AttributionLogger> Instance;
    static constexpr const char* IN_APP_PURCHASE = "in_app_purchase";

    std::map<std::string, std::string> eventToTokens;

    void Log(const std::string& eventName, const ParamList& parameters) override;
    void LogAdRevenue(const std::string& source, double revenue, const std::string& currencyCode,
                      const ParamList& otherParameters) override;
    void LogIAP(const std::string& productId, double revenue, const std::string& currencyCode,
                const std::string& receipt, const ParamList& otherParameters) override;

protected:
    void awake() override { Instance = this; }
};

}  // namespace Tamber
