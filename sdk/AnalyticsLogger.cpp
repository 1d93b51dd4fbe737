/*
 * Turns the flat key, value, key, value list of an event into typed analytics parameters and hands
 * them to the service that AnalyticsManager owns.
 */
#include "sdk/AnalyticsLogger.h"

#include "platform/analytics/IAnalyticsService.h"
#include "sdk/AnalyticsManager.h"

namespace Tamber {

std::vector<platform::AnalyticsParameter> AnalyticsLogger::toParameters(const ParamList& parameters) {
    std::vector<platform::AnalyticsParameter> out;
    // The i + 1 bound keeps both reads inside the list: a trailing key without a value is dropped,
    // and an empty list gives no parameters.
    for (std::size_t i = 0; i + 1 < parameters.size(); i += 2) {
        platform::AnalyticsParameter p{paramText(parameters[i]), std::string()};
        const ParamValue& v = parameters[i + 1];
        if (auto* a = std::get_if<std::int32_t>(&v))
            p.value = static_cast<std::int64_t>(*a);
        else if (auto* b = std::get_if<std::int64_t>(&v))
            p.value = *b;
        else if (auto* c = std::get_if<float>(&v))
            p.value = static_cast<double>(*c);
        else if (auto* d = std::get_if<double>(&v))
            p.value = *d;
        else
            p.value = paramText(v);
        out.push_back(std::move(p));
    }
    return out;
}

void AnalyticsLogger::Log(const std::string& eventName, const ParamList& parameters) {
    platform::IAnalyticsService& service = AnalyticsManager::service();
    // Lists that hasPairs rejects still produce an event, sent by name alone.
    if (!hasPairs(parameters))
        service.logEvent(eventName);
    else
        service.logEvent(eventName, toParameters(parameters));
}

}  // namespace Tamber
