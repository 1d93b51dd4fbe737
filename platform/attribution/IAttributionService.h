/*
 * Defines the data handed to an attribution service and the interface that takes it. A caller
 * fills an AttributionSettings and calls start, then builds events or ad-revenue records and
 * passes them by const reference to the track methods. Both record types gather their callback
 * parameters and revenue through the same pair of helper methods.
 */
#pragma once
// The attribution service as the game needs it: started with an app token, events made from
// event tokens (callback parameters, revenue), ad-revenue records, and the device's attribution id.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

struct AttributionSettings {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Production;
    // LocalAttributionService compares the level with Suppress alone: any other value makes it log
    // its start.
    AttributionLogLevel logLevel = AttributionLogLevel::Suppress;
};

struct AttributionEvent {
    explicit AttributionEvent(std::string eventToken) : token(std::move(eventToken)) {}
    void addCallbackParameter(std::string key, std::string value) {
        callbackParameters.emplace_back(std::move(key), std::move(value));
    }
    void setRevenue(double amount, std::string currencyCode) {
        revenue = amount;
        currency = std::move(currencyCode);
    }

    std::string token;
    // A list of pairs keeps insertion order and repeated keys; LocalAttributionService folds it
    // into a JSON object, where the last value of a repeated key wins.
    std::vector<std::pair<std::string, std::string>> callbackParameters;
    // Unset means no revenue was given, which differs from an amount of 0; currency has a meaning
    // only when this is set.
    std::optional<double> revenue;
    std::string currency;
};

struct AdRevenueRecord {
    explicit AdRevenueRecord(std::string sourceName) : source(std::move(sourceName)) {}
    void addCallbackParameter(std::string key, std::string value) {
        callbackParameters.emplace_back(std::move(key), std::move(value));
    }
    void setRevenue(double amount, std::string currencyCode) {
        revenue = amount;
        currency = std::move(currencyCode);
    }

    std::string source;
    std::optional<double> revenue;
    std::string currency;
    // Optional details with no setter: assign them directly, or they stay empty strings.
    std::string network, adUnit, placement;
    std::vector<std::pair<std::string, std::string>> callbackParameters;
};

class IAttributionService {
public:
    virtual ~IAttributionService() = default;
    virtual void start(const AttributionSettings& settings) = 0;
    virtual bool started() const = 0;
    virtual void trackEvent(const AttributionEvent& event) = 0;
    virtual void trackAdRevenue(const AdRevenueRecord& record) = 0;
    // Stable per device (kept across runs); empty before start.
    virtual std::string attributionId() const = 0;
};

}  // namespace platform
