/*
 * Events and remote values take separate paths. logEvent builds a JSON line and appends it on the
 * calling thread, while the configuration steps are posted to worker_ and call back from there.
 * The worker writes settings_, defaults_ and active_ under mutex_; the typed getters read through
 * activeText, which takes the same lock and hands out a copy.
 */
#include "platform/analytics/LocalAnalyticsService.h"

#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/io/NumberText.h"
#include "engine/log/Log.h"

namespace platform {

const char* toText(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "Unknown";
}

LocalAnalyticsService::LocalAnalyticsService(std::string eventsPath,
                                             std::shared_ptr<IRemoteConfigSource> source)
    : events_(std::move(eventsPath)), source_(std::move(source)) {}

// An explicit shutdown may already have run; repeating it here makes sure the source is cancelled,
// which destroying worker_ alone would not do.
LocalAnalyticsService::~LocalAnalyticsService() {
    shutdown();
}

void LocalAnalyticsService::shutdown() {
    // Cancelled before the worker is stopped, so that a fetch in progress can give up early
    // instead of using up its time-out (60000 ms by default).
    if (source_) source_->cancel();
    worker_.stop();
}

void LocalAnalyticsService::logEvent(const std::string& name) {
    logEvent(name, {});
}

void LocalAnalyticsService::logEvent(const std::string& name,
                                     const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::json params = nlohmann::json::object();
    // Each value keeps its own JSON type, so the integer 5 is written as 5 and the text "5" as
    // "5". When two parameters share a name, the later one wins.
    for (const AnalyticsParameter& p : parameters)
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    events_.append({{"time", JsonLinesFile::utcTimestamp()}, {"name", name}, {"params", params}});
}

// There is nothing to check here, but the answer is still posted so that the callback comes from
// the worker thread like the others.
void LocalAnalyticsService::checkAndFixDependencies(std::function<void(DependencyStatus)> done) {
    worker_.post([done = std::move(done)] { done(DependencyStatus::Available); });
}

void LocalAnalyticsService::setConfigSettings(const RemoteConfigSettings& settings,
                                              std::function<void()> done) {
    worker_.post([this, settings, done = std::move(done)] {
        {
            // The inner block releases the lock before done() runs. The mutex is not recursive, so
            // a callback that reads a value would otherwise deadlock.
            std::lock_guard lock(mutex_);
            settings_ = settings;
        }
        done();
    });
}

void LocalAnalyticsService::setDefaults(const std::map<std::string, std::string>& defaults,
                                        std::function<void()> done) {
    worker_.post([this, defaults, done = std::move(done)] {
        {
            std::lock_guard lock(mutex_);
            // Replaces the whole set: a default from an earlier call that is missing from this map
            // is gone.
            defaults_ = defaults;
        }
        done();
    });
}

void LocalAnalyticsService::fetchAndActivate(std::function<void(bool)> done) {
    worker_.post([this, done = std::move(done)] {
        long timeoutMs = 0;
        {
            std::lock_guard lock(mutex_);
            // Copied out so that the lock is not held during the fetch; readers would otherwise
            // wait for the whole download.
            timeoutMs = static_cast<long>(settings_.fetchTimeoutMs);
        }
        std::optional<RemoteValues> fetched = source_ ? source_->fetch(timeoutMs) : std::nullopt;
        // A failed fetch leaves active_ as it was, so values from an earlier success stay in use.
        if (fetched) {
            std::lock_guard lock(mutex_);
            active_ = std::move(fetched);
        }
        // Still correct after the move above: a moved-from optional keeps its engaged state, only
        // the map inside it has been emptied.
        done(fetched.has_value());
    });
}

std::optional<std::vector<std::string>> LocalAnalyticsService::activeKeys() const {
    std::lock_guard lock(mutex_);
    // Defaults do not count here. A fetched "{}" gives an empty list, which differs from the
    // nullopt of never having activated anything.
    if (!active_) return std::nullopt;
    std::vector<std::string> keys;
    for (const auto& [k, v] : *active_) keys.push_back(k);
    return keys;
}

// The fallback works key by key: with active {a: "1"} and defaults {a: "0", b: "2"}, a reads "1"
// and b reads "2". An active empty text also hides the default. Takes mutex_ itself, so a caller
// must not hold it.
std::optional<std::string> LocalAnalyticsService::activeText(const std::string& key) const {
    std::lock_guard lock(mutex_);
    if (active_) {
        auto it = active_->find(key);
        if (it != active_->end()) return it->second;
    }
    auto d = defaults_.find(key);
    if (d != defaults_.end()) return d->second;
    return std::nullopt;
}

std::optional<std::string> LocalAnalyticsService::getString(const std::string& key) const {
    return activeText(key).value_or("");  // an absent value reads as empty text
}

std::optional<std::int64_t> LocalAnalyticsService::getInt64(const std::string& key) const {
    auto text = activeText(key);
    if (!text) return std::nullopt;
    std::int64_t v = 0;
    if (!engine::parseNumber(*text, v)) return std::nullopt;
    return v;
}

// Upper and lower case are equal, so "Yes" is true. An empty text that is present reads as false,
// while an absent key or a text such as "2" gives nullopt.
std::optional<bool> LocalAnalyticsService::getBool(const std::string& key) const {
    auto text = activeText(key);
    if (!text) return std::nullopt;
    std::string t;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which bytes above 127 can be where char is signed.
    for (char c : *text) t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (t == "true" || t == "1" || t == "yes" || t == "on") return true;
    if (t == "false" || t == "0" || t == "no" || t == "off" || t.empty()) return false;
    return std::nullopt;
}

std::optional<double> LocalAnalyticsService::getDouble(const std::string& key) const {
    auto text = activeText(key);
    if (!text) return std::nullopt;
    double v = 0;
    if (!engine::parseNumber(*text, v)) return std::nullopt;
    return v;
}

}  // namespace platform
