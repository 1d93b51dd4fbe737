#pragma once
// A scriptable analytics service for tests: records events, answers the start-up steps with a
// chosen dependency status, and serves remote values set by the test. Callbacks run at once on
// the calling thread unless holdCallbacks is set; then runHeld() releases them.
#include <functional>
#include <mutex>
#include <vector>

#include "platform/analytics/IAnalyticsService.h"
#include "platform/analytics/IRemoteConfigSource.h"

namespace platform {

class FakeAnalyticsService : public IAnalyticsService {
public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
        bool withParameters = false;
    };

    DependencyStatus status = DependencyStatus::Available;
    bool throwOnCheck = false;
    bool holdCallbacks = false;
    bool failReads = false;              // every typed read reports an error
    std::optional<RemoteValues> remote;  // what fetchAndActivate activates (nullopt: fetch fails)
    RemoteConfigSettings settings;

    void logEvent(const std::string& name) override { record({name, {}, false}); }
    void logEvent(const std::string& name, const std::vector<AnalyticsParameter>& p) override {
        record({name, p, true});
    }
    std::string loginEventName() const override { return "login"; }

    void checkAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void setConfigSettings(const RemoteConfigSettings& s, std::function<void()> done) override;
    void setDefaults(const std::map<std::string, std::string>&, std::function<void()> done) override {
        run(std::move(done));
    }
    void fetchAndActivate(std::function<void(bool)> done) override;

    std::optional<std::vector<std::string>> activeKeys() const override;
    std::optional<std::string> getString(const std::string& key) const override;
    std::optional<std::int64_t> getInt64(const std::string& key) const override;
    std::optional<bool> getBool(const std::string& key) const override;
    std::optional<double> getDouble(const std::string& key) const override;
    void shutdown() override {}

    void runHeld();
    std::vector<Event> events() const;
    std::vector<std::string> eventNames() const;

    // Values that were activated (by fetchAndActivate or set directly by a test).
    std::optional<RemoteValues> active;

private:
    void record(Event e);
    void run(std::function<void()> fn);

    mutable std::mutex mutex_;
    std::vector<Event> events_;
    std::vector<std::function<void()>> held_;
};

}  // namespace platform
