#pragma once
// The analytics and remote-configuration service as the game needs it: named events with typed
// parameters, and remote values that are fetched and activated asynchronously. Completion
// callbacks of the asynchronous steps run on the service's worker thread, never on the caller's.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
const char* toText(DependencyStatus status);

struct RemoteConfigSettings {
    std::int64_t fetchTimeoutMs = 60000;
    std::int64_t minimumFetchIntervalMs = 12 * 3600 * 1000;
};

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    // Events; thread-safe.
    virtual void logEvent(const std::string& name) = 0;
    virtual void logEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual std::string loginEventName() const = 0;

    // Start-up and remote values. May throw when a request cannot be started.
    virtual void checkAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void setConfigSettings(const RemoteConfigSettings& settings, std::function<void()> done) = 0;
    virtual void setDefaults(const std::map<std::string, std::string>& defaults,
                             std::function<void()> done) = 0;
    // done(true) when new values were activated.
    virtual void fetchAndActivate(std::function<void(bool)> done) = 0;

    // Active values: nullopt keys when nothing was ever activated; a read is nullopt when the value
    // is absent or does not convert (the service's "error").
    virtual std::optional<std::vector<std::string>> activeKeys() const = 0;
    virtual std::optional<std::string> getString(const std::string& key) const = 0;
    virtual std::optional<std::int64_t> getInt64(const std::string& key) const = 0;
    virtual std::optional<bool> getBool(const std::string& key) const = 0;
    virtual std::optional<double> getDouble(const std::string& key) const = 0;

    // Stops the worker: pending steps are dropped and no callback runs afterwards. Idempotent.
    virtual void shutdown() = 0;
};

}  // namespace platform
