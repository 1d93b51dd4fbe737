#pragma once
// The desktop stand-in for the analytics and remote-configuration service: events become JSON
// lines in "<data>/analytics/events.jsonl"; remote values come from an IRemoteConfigSource.
// Asynchronous steps run on one worker thread and call back there.
#include <memory>
#include <mutex>
#include <optional>

#include "engine/time/WorkerThread.h"
#include "platform/JsonLinesFile.h"
#include "platform/analytics/IAnalyticsService.h"
#include "platform/analytics/IRemoteConfigSource.h"

namespace platform {

class LocalAnalyticsService : public IAnalyticsService {
public:
    // source may be null: nothing is ever activated.
    LocalAnalyticsService(std::string eventsPath, std::shared_ptr<IRemoteConfigSource> source);
    ~LocalAnalyticsService() override;

    void logEvent(const std::string& name) override;
    void logEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    std::string loginEventName() const override { return "login"; }

    void checkAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void setConfigSettings(const RemoteConfigSettings& settings, std::function<void()> done) override;
    void setDefaults(const std::map<std::string, std::string>& defaults, std::function<void()> done) override;
    void fetchAndActivate(std::function<void(bool)> done) override;

    std::optional<std::vector<std::string>> activeKeys() const override;
    std::optional<std::string> getString(const std::string& key) const override;
    std::optional<std::int64_t> getInt64(const std::string& key) const override;
    std::optional<bool> getBool(const std::string& key) const override;
    std::optional<double> getDouble(const std::string& key) const override;

    void shutdown() override;
    const std::string& eventsPath() const { return events_.path(); }

private:
    std::optional<std::string> activeText(const std::string& key) const;

    JsonLinesFile events_;
    std::shared_ptr<IRemoteConfigSource> source_;
    mutable std::mutex mutex_;  // guards the values below
    RemoteConfigSettings settings_;
    std::map<std::string, std::string> defaults_;
    std::optional<RemoteValues> active_;
    engine::WorkerThread worker_;  // last: stops before the rest goes
};

}  // namespace platform
