/*
 * Translates fan-out events into attribution records and sends them through AttributionManager's
 * service. Named events and purchases need a token in eventToTokens and are silently skipped
 * without one, while ad revenue is tracked by its source and needs none.
 */
#include "sdk/AttributionLogger.h"

#include "platform/attribution/IAttributionService.h"
#include "sdk/AttributionManager.h"

namespace Tamber {

engine::Ref<AttributionLogger> AttributionLogger::Instance;

namespace {

// A template because events and ad revenue records are separate types that share
// addCallbackParameter. Values are sent as text, whatever their type.
template <typename Record>
void addPairs(Record& record, const ParamList& parameters) {
    if (!hasPairs(parameters)) return;
    for (std::size_t i = 0; i + 1 < parameters.size(); i += 2)
        record.addCallbackParameter(paramText(parameters[i]), paramText(parameters[i + 1]));
}

}  // namespace

void AttributionLogger::Log(const std::string& eventName, const ParamList& parameters) {
    auto it = eventToTokens.find(eventName);
    if (it == eventToTokens.end()) return;
    platform::AttributionEvent event(it->second);
    addPairs(event, parameters);
    AttributionManager::service().trackEvent(event);
}

void AttributionLogger::LogAdRevenue(const std::string& source, double revenue,
                                     const std::string& currencyCode, const ParamList& otherParameters) {
    platform::AdRevenueRecord record(source);
    record.setRevenue(revenue, currencyCode);
    addPairs(record, otherParameters);
    AttributionManager::service().trackAdRevenue(record);
}

void AttributionLogger::LogIAP(const std::string& productId, double revenue, const std::string& currencyCode,
                               const std::string& /*receipt: not sent*/, const ParamList& otherParameters) {
    // Purchases look up the fixed IN_APP_PURCHASE key, not the product id, so all products share
    // one token; the id travels as the product_id parameter.
    auto it = eventToTokens.find(IN_APP_PURCHASE);
    if (it == eventToTokens.end()) return;
    platform::AttributionEvent event(it->second);
    event.addCallbackParameter("product_id", productId);
    addPairs(event, otherParameters);
    event.setRevenue(revenue, currencyCode);
    AttributionManager::service().trackEvent(event);
}

}  // namespace Tamber
